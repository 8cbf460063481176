// The runner against hostile servers (tests/hostile/server.js): a flood of events at the socket's rate, and
// a server that stops reading while it pings with large data. The runner's memory must stay bounded, its
// console must answer, and `quit` must end it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A child process with its standard input and its merged standard output and error on pipes.
class Child {
  public:
    explicit Child(std::vector<std::string> args) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Child() {
        if (toChild_ >= 0) close(toChild_);
        if (pid_ > 0 && !exited(3s)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(fromChild_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    void send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    /// The next line that starts with `prefix` (others are kept in output()), or none by the deadline.
    std::optional<std::string> lineStarting(const std::string& prefix, std::chrono::milliseconds timeout) {
        return nextLine([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, timeout);
    }
    std::optional<std::string> lineHolding(const std::string& part, std::chrono::milliseconds timeout) {
        return nextLine([&](const std::string& l) { return l.find(part) != std::string::npos; }, timeout);
    }
    /// True once the child has ended within `timeout` (it is reaped).
    bool exited(std::chrono::milliseconds timeout) {
        const auto end = Clock::now() + timeout;
        for (;;) {
            drainOutput(0);
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(5ms);
        }
    }
    int status() const { return status_; }
    const std::string& output() const { return seen_; }

  private:
    template <class Match>
    std::optional<std::string> nextLine(Match match, std::chrono::milliseconds timeout) {
        const auto end = Clock::now() + timeout;
        for (;;) {
            while (true) {
                const auto nl = pending_.find('\n');
                if (nl == std::string::npos) break;
                std::string line = pending_.substr(0, nl);
                pending_.erase(0, nl + 1);
                seen_ += line + "\n";
                if (match(line)) return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0 || !drainOutput(static_cast<int>(left.count()))) return std::nullopt;
        }
    }
    // Reads what is there (waiting up to `ms`); false at the end of the output.
    bool drainOutput(int ms) {
        pollfd p{fromChild_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return true;
        char buf[65536];
        const ssize_t n = read(fromChild_, buf, sizeof buf);
        if (n <= 0) return false;
        pending_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int status_ = -1;
    std::string pending_;
    std::string seen_;
};

// Resident memory of a process and its peak so far, in MB (/proc).
struct Memory {
    double rssMb = 0;
    double peakMb = 0;
};
Memory memoryOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Memory m;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) m.rssMb = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) m.peakMb = std::stod(line.substr(6)) / 1024;
    }
    return m;
}

// The peak resident memory a runner may reach against a hostile server; it runs at about 60 MB.
constexpr double kMemoryBoundMb = 200;

class HostileServerE2e : public ::testing::Test {
  protected:
    void startServer(const std::string& mode) {
        server = std::make_unique<Child>(
            std::vector<std::string>{"node", VENTRO_SOURCE_DIR "/tests/hostile/server.js", mode});
        const auto port = server->lineStarting("", 10s);
        ASSERT_TRUE(port) << server->output();
        url = "http://127.0.0.1:" + *port;
    }
    // The runner with its console socket on the hostile server, connected.
    void startRunner() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("ventro-hostile-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        runner = std::make_unique<Child>(std::vector<std::string>{VENTRO_BIN, "--data", dataDir.string(),
                                                                  "--server", url, "--allow-plain"});
        ASSERT_GT(runner->pid(), 0);
        runner->send("socket connect");
        runner->send("socket wait open");
        runner->send("socket");
        ASSERT_TRUE(runner->lineStarting("socket open", 10s)) << runner->output();
        ASSERT_TRUE(server->lineStarting("connection", 5s));
    }
    void TearDown() override {
        runner.reset();
        server.reset();
        std::filesystem::remove_all(dataDir);
    }
    struct Flood {
        Memory memory;
        double slowestAnswerMs = 0;
        int answers = 0;
    };
    // Asks the console for the socket's state five times a second while the server floods, for `length`.
    Flood floodFor(std::chrono::seconds length) {
        Flood flood;
        const auto start = Clock::now();
        while (Clock::now() - start < length) {
            const auto asked = Clock::now();
            runner->send("socket");
            const auto answer = runner->lineStarting("socket ", 5s);
            EXPECT_TRUE(answer) << "the console stopped answering";
            if (!answer) break;
            EXPECT_EQ(answer->rfind("socket open", 0), 0u) << *answer;
            flood.slowestAnswerMs =
                std::max(flood.slowestAnswerMs,
                         std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
            ++flood.answers;
            flood.memory = memoryOf(runner->pid());
            std::this_thread::sleep_for(200ms);  // the pace of the questions, not a wait for an outcome
        }
        return flood;
    }
    // `quit` ends the runner promptly.
    void quit() {
        runner->send("quit");
        ASSERT_TRUE(runner->exited(5s)) << "quit was not honoured\n" << runner->output().substr(0, 4000);
        EXPECT_EQ(runner->status(), 0);
    }

    std::unique_ptr<Child> server;
    std::unique_ptr<Child> runner;
    std::string url;
    std::filesystem::path dataDir;
};

}  // namespace

TEST_F(HostileServerE2e, AFloodAtTheSocketsRateLeavesMemoryBoundedAndTheConsoleAnswering) {
    startServer("flood");
    startRunner();
    const Flood flood = floodFor(20s);
    quit();
    const auto gone = server->lineStarting("gone ", 5s);
    ASSERT_TRUE(gone);
    std::printf(
        "flood of 20 s: %s; runner memory %.0f MB resident at the end, peak %.0f MB; console: %d "
        "answers, slowest %.0f ms\n",
        gone->c_str(), flood.memory.rssMb, flood.memory.peakMb, flood.answers, flood.slowestAnswerMs);
    EXPECT_LT(flood.memory.peakMb, kMemoryBoundMb);
    EXPECT_LT(flood.slowestAnswerMs, 1000);
}

TEST_F(HostileServerE2e, SigtermEndsTheRunnerDuringAFlood) {
    startServer("flood");
    startRunner();
    floodFor(3s);
    kill(runner->pid(), SIGTERM);
    ASSERT_TRUE(runner->exited(5s)) << "SIGTERM was not honoured";
    EXPECT_EQ(runner->status(), 0);
}

TEST_F(HostileServerE2e, AServerThatStopsReadingAndPingsWithLargeDataIsDropped) {
    startServer("deaf");
    startRunner();
    ASSERT_TRUE(runner->lineHolding("socket: closed: no ping from the server for 1000 ms", 10s))
        << runner->output().substr(0, 4000);
    const Memory memory = memoryOf(runner->pid());
    ASSERT_TRUE(server->lineStarting("gone ", 5s));
    EXPECT_NE(runner->output().find("socket: dropped a malformed frame (a ping with 1000000 bytes of data"),
              std::string::npos);
    std::printf("deaf server: runner memory %.0f MB resident, peak %.0f MB\n", memory.rssMb, memory.peakMb);
    EXPECT_LT(memory.peakMb, kMemoryBoundMb);
    runner->send("socket");
    ASSERT_TRUE(runner->lineStarting("socket closed", 5s));
    quit();
}

#pragma once
// Runs the stand-in game server (tests/standin, Node) for a test or a benchmark: started on a free loopback
// port, driven through its standard-input control channel, stopped with the object. Needs node on PATH and
// the npm packages installed by scripts/bootstrap.sh. Header-only so that benchmarks can use it too.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace ventro::test {

class StandinProcess {
  public:
    using Json = nlohmann::ordered_json;

    struct Options {
        bool tls = true;
        std::string scenario;  ///< scenario file, none by default
        std::vector<std::string>
            args;  ///< further command-line arguments (--ping-interval 100, --rooms, ...)
    };

    /// Folder of the stand-in's sources.
    static std::string standinDir() {
#if defined(VENTRO_SOURCE_DIR)
        return std::string(VENTRO_SOURCE_DIR) + "/tests/standin";
#else
        return (std::filesystem::path(VENTRO_ASSETS_DIR).parent_path() / "tests/standin").string();
#endif
    }

    /// Folder with ca.pem, server.pem/.key and other-ca.pem, made with openssl once per program.
    static const std::string& certsDir() {
        static const std::string dir = [] {
            std::string templ = (std::filesystem::temp_directory_path() / "standin-certs-XXXXXX").string();
            if (!mkdtemp(templ.data()))
                throw std::runtime_error("cannot make a folder for test certificates");
            const std::string cmd = "bash '" + standinDir() + "/make-certs.sh' '" + templ + "'";
            if (std::system(cmd.c_str()) != 0)
                throw std::runtime_error("make-certs.sh failed (is openssl installed?)");
            return templ;
        }();
        return dir;
    }

    explicit StandinProcess(Options options) : options_(std::move(options)) {
        start();
    }

    ~StandinProcess() {
        if (toChild_ >= 0) close(toChild_);  // the server leaves when its standard input ends
        if (pid_ > 0) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            int status = 0;
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        if (fromChild_ >= 0) close(fromChild_);
    }

    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    /// False (with error()) when the server did not come up.
    bool running() const {
        return port_ > 0;
    }
    const std::string& error() const {
        return error_;
    }
    int port() const {
        return port_;
    }
    /// wss:// (or ws://) URL on "localhost" of `path`, the Socket.IO endpoint by default.
    std::string socketUrl(const std::string& path = "/socket.io/?EIO=4&transport=websocket") const {
        return std::string(options_.tls ? "wss" : "ws") + "://localhost:" + std::to_string(port_) + path;
    }

    /// Sends one control command ({"op": ...}) and returns the server's answer; {"error": ...} on failure.
    Json control(const Json& command) {
        if (!running()) return {{"error", error_}};
        const std::string text = command.dump() + "\n";
        if (write(toChild_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            return {{"error", "cannot write to the stand-in server"}};
        std::string line;
        if (!readLine(line, std::chrono::seconds(5)))
            return {{"error", "no answer from the stand-in server"}};
        auto answer = Json::parse(line, nullptr, false);
        if (answer.is_discarded()) return {{"error", "unreadable answer: " + line}};
        return answer;
    }

    /// Everything the server has recorded so far.
    Json record() {
        return control({{"op", "record"}})["items"];
    }

    /// The text frames received, in order (Engine.IO packets such as "40", "3", "42[...]").
    std::vector<std::string> framesReceived() {
        std::vector<std::string> frames;
        for (const auto& item : record())
            if (item.value("kind", "") == "frame") frames.push_back(item["frame"].get<std::string>());
        return frames;
    }

  private:
    void start() {
        const std::string dir = standinDir();
        if (!std::filesystem::exists(dir + "/node_modules/socket.io")) {
            error_ = "tests/standin/node_modules is missing: run scripts/bootstrap.sh";
            return;
        }
        std::vector<std::string> args = {"node", dir + "/server.js", "--port", "0", "--exit-with-stdin"};
        if (options_.tls)
            args.insert(args.end(),
                        {"--tls", "--cert", certsDir() + "/server.pem", "--key", certsDir() + "/server.key"});
        if (!options_.scenario.empty()) args.insert(args.end(), {"--scenario", options_.scenario});
        args.insert(args.end(), options_.args.begin(), options_.args.end());

        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            error_ = "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
        if (rc != 0) {
            pid_ = -1;
            error_ = "cannot start node (is it on PATH?)";
            return;
        }
        std::string line;
        if (!readLine(line, std::chrono::seconds(15))) {
            error_ = "the stand-in server printed no port";
            return;
        }
        port_ = std::atoi(line.c_str());
        if (port_ <= 0) error_ = "the stand-in server printed \"" + line + "\" instead of its port";
    }

    bool readLine(std::string& line, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (auto nl = pending_.find('\n'); nl != std::string::npos) {
                line = pending_.substr(0, nl);
                pending_.erase(0, nl + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[65536];
            const ssize_t n = read(fromChild_, buf, sizeof buf);
            if (n <= 0) return false;
            pending_.append(buf, static_cast<std::size_t>(n));
        }
    }

    Options options_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
    int port_ = 0;
    std::string error_;
};

}  // namespace ventro::test

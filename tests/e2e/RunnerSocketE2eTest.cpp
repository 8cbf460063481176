// The runner `ventro` with --server against the stand-in game server: it connects at start, its console
// emits and waits, and what the server sends reaches its log.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "StandinProcess.h"

using ventro::test::StandinProcess;

namespace {

// The status is the raw value pclose returns, not the exit code: 0 for a normal exit with code 0,
// and on Linux 512 for exit code 2. It stays -1 when the pipe could not be opened, so a comparison
// with 0 fails then too.
struct RunnerRun {
    int status = -1;
    std::string output;  ///< standard output and standard error
};

// Runs the runner with `args` and the console commands `script`, until the script ends.
RunnerRun runVentro(const std::vector<std::string>& args, const std::string& script) {
    // Process id and test name keep parallel processes and different tests apart. Several runs
    // inside one test share the name, so the removal after each run is what gives the next one an
    // empty data directory.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ventro-e2e-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the runner opens it.
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = "'" VENTRO_BIN "' --data '" + (dir / "data").string() + "' --script '" +
                      (dir / "script.txt").string() + "' --until-script-end --seconds 20";
    for (const auto& a : args) cmd += " '" + a + "'";
    // Joins the log to the console output, so one string can be searched for lines of either kind.
    cmd += " 2>&1";
    RunnerRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    // Comes after reading to end of file: closing the pipe while the runner still writes could end
    // it by a broken pipe and change its status.
    run.status = pclose(pipe);
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

TEST(RunnerSocketE2e, ConnectsToTheServerGivenEmitsFromTheConsoleAndLogsWhatArrives) {
    StandinProcess server(
        {.tls = true, .scenario = VENTRO_SOURCE_DIR "/tests/standin/scenarios/demo.json", .args = {}});
    ASSERT_TRUE(server.running()) << server.error();
    // The script reads the socket state twice, once open and once after the wait for the close.
    // Its last emit lacks the closing brace and so must give the bad JSON error, yet status 0 is
    // expected: a failing command does not fail the run.
    const RunnerRun run = runVentro({"--server", "https://localhost:" + std::to_string(server.port()),
                                     "--ca-file", StandinProcess::certsDir() + "/ca.pem"},
                                    "socket connect\n"
                                    "socket wait open\n"
                                    "socket\n"
                                    "emit req {\"en\":\"SP\",\"data\":\"\"}\n"
                                    "emit req {\"en\":\"PING\",\"data\":{\"pwd\":\"hunter2\"}}\n"
                                    "socket listen nothing\n"
                                    "emit req {\"en\":\"BYE\",\"data\":\"\"}\n"
                                    "socket wait closed\n"
                                    "socket\n"
                                    "emit req {\"en\":\"SP\"\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // Each text is searched for on its own, so their order is not checked. The leading line break
    // in one entry ties it to the start of a line, which the log's "socket: closed" cannot match.
    for (const char* line : {
             "socket open sid ",
             "socket: received res {\"en\":\"WELCOME\",\"data\":\"\"}",
             "socket: received res {\"en\":\"SP\",\"data\":{\"uid\":\"1\",\"un\":\"Player ₹\"}}",
             "socket: received res {\"en\":\"PING\",\"data\":{\"pwd\":\"***\"}}",
             "socket: closed: the server disconnected the client",
             "\nsocket closed wss://localhost:",
             "error: emit: bad JSON: ",
         }) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("hunter2"), std::string::npos) << "a secret reached the log\n" << run.output;
    // Here the bytes on the wire count: 42 opens a Socket.IO event and a bare 40 is the connect to
    // the default namespace, so both are compared as whole frames.
    const auto frames = server.framesReceived();
    EXPECT_NE(std::find(frames.begin(), frames.end(), R"(42["req",{"en":"SP","data":""}])"), frames.end());
    EXPECT_NE(std::find(frames.begin(), frames.end(), "40"), frames.end());
}

TEST(RunnerSocketE2e, RefusesAnUntrustedServerPlainWithoutTheSwitchAndABadServerUrl) {
    StandinProcess tls({.tls = true, .scenario = {}, .args = {}});
    StandinProcess plain({.tls = false, .scenario = {}, .args = {}});
    ASSERT_TRUE(tls.running() && plain.running());
    const std::string tlsUrl = "https://localhost:" + std::to_string(tls.port());
    const std::string plainUrl = "http://localhost:" + std::to_string(plain.port());
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string expected;
    };
    // A connection that fails still ends with status 0, because the script runs to its end; only
    // the unusable URL scheme gives exit code 2, which the raw status holds as 2 << 8.
    for (const Case& c : std::vector<Case>{
             {{"--server", tlsUrl}, 0, "error: socket: still not open after 3 s"},  // the system CAs only
             {{"--server", tlsUrl, "--ca-file", StandinProcess::certsDir() + "/other-ca.pem"},
              0,
              "certificate verify failed"},
             {{"--server", plainUrl}, 0, "only wss:// is allowed"},
             {{"--server", plainUrl, "--allow-plain"}, 0, "socket: open, namespace session"},
             {{"--server", "ftp://localhost:1"}, 2 << 8, "has scheme \"ftp\""},
         }) {
        const RunnerRun run = runVentro(c.args, "socket connect\nsocket wait open 3\n");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.expected << "\n" << run.output;
    }
}

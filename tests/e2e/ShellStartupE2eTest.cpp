// The runner's start-up against the stand-in game server: the server-choice call over plain http on
// loopback and over TLS with the test CA, then the hand-over to the socket link or the maintenance screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "StandinProcess.h"

using ventro::test::StandinProcess;
using json = nlohmann::ordered_json;

namespace {

// Only MM changes with the argument, and flags and numbers alike are sent as strings. The ${host}
// and ${port} marks leave here unreplaced. RemoveAfter is the 90 that the maintenance test finds
// again in the countdown line.
json configAnswer(bool maintenance) {
    return {{"host", "${host}"},
            {"port", "${port}"},
            {"RemoveAfter", "90"},
            {"config",
             {{"STT", "30"},
              {"REFER_LINK", "https://example.in/refer"},
              {"DELAY_MESSAGE", "Please wait"},
              {"AV", "1"},
              {"AFDNV", "false"},
              {"MM", maintenance ? "true" : "false"},
              {"AV_PLAY", "1"},
              {"AFDNV_PLAY", "false"}}}};
}

class ShellStartupE2e : public ::testing::Test {
  protected:
    /// The stand-in answering "chooseServer" with `answer`, or playing its demo scenario.
    void startServer(bool tls, const std::optional<json>& answer) {
        // With an answer the file name stays empty and the scenario is sent through the control
        // call below, once the process is running; without one the demo file is given at launch.
        const std::string file = answer ? "" : StandinProcess::standinDir() + "/scenarios/demo.json";
        server = std::make_unique<StandinProcess>(StandinProcess::Options{tls, file, {}});
        if (!server->running()) GTEST_SKIP() << "stand-in server: " << server->error();
        if (answer) {
            ASSERT_FALSE(server->control({{"op", "scenario"}, {"scenario", {{"chooseServer", *answer}}}})
                             .contains("error"));
        }
    }

    /// Runs ventro with `settings` on a script of `commands` (by default: wait for start-up, then print the
    /// pop-up); its output.
    std::string runVentro(const std::string& settings, const std::string& commands = "wait 2\npopup\n") {
        // Cleared before the run rather than after it, so every run starts without stored data
        // while the files of the last one remain to be looked at.
        const std::filesystem::path dir = std::filesystem::path(VENTRO_E2E_DATA) /
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::filesystem::path script = dir / "script.txt";
        // The commands must end in a line break, as quit is appended directly: "popup" without one
        // would become "popupquit".
        std::ofstream(script) << commands << "quit\n";
        // The settings are the one part put in without quotes, so the shell splits them and one
        // string can carry several options. A path inside them needs its own quotes, as the CA
        // file in the TLS test has.
        const std::string command = std::string("'") + VENTRO_RUNNER + "' --data '" +
                                    (dir / "data").string() + "' --assets '" + VENTRO_ASSETS_DIR +
                                    "' --script '" + script.string() + "' --until-script-end " + settings +
                                    " 2>&1";
        std::string out;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return out;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        // Keeps the raw wait status: comparing it with 0 is enough for success, but an exit code
        // has to be taken out with WEXITSTATUS.
        exitStatus = ::pclose(pipe);
        return out;
    }

    std::string base(const char* scheme, const char* host) const {
        return std::string(scheme) + "://" + host + ":" + std::to_string(server->port()) + "/";
    }

    std::unique_ptr<StandinProcess> server;
    int exitStatus = -1;
};

TEST_F(ShellStartupE2e, OnPlainHttpToLoopbackStartUpReachesTheSocketLink) {
    startServer(false, std::nullopt);
    const std::string out = runVentro("--server " + base("http", "127.0.0.1") + " --allow-plain");
    EXPECT_EQ(exitStatus, 0) << out;
    EXPECT_NE(out.find("_________CHOOSE SERVER URL__________" + base("http", "127.0.0.1") +
                       "chooseServer?det=android&v=1"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(":" + std::to_string(server->port()) + "/socket.io/?EIO=4&transport=websocket"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("____SOCKET URL____wss://"), std::string::npos) << out;
    EXPECT_NE(out.find("_____Socket Create Method Socket URL_______"), std::string::npos) << out;
    EXPECT_NE(out.find("popup hidden"), std::string::npos) << out;
    // Read after the runner has ended, so a repeated call would be in the record as well. Entries
    // of other kinds are passed over, and exactly one HTTP request may remain.
    const json seen = server->record();
    int calls = 0;
    for (const json& item : seen) {
        if (item.value("kind", "") != "http") continue;
        ++calls;
        // An ordered_json object compares its members in sequence, so det has to come before v.
        EXPECT_EQ(item["query"], (json{{"det", "android"}, {"v", "1"}}));
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellStartupE2e, OverTlsWithTheTestCaAMaintenanceAnswerOpensTheMaintenanceScreen) {
    startServer(true, configAnswer(true));
    const std::string out = runVentro("--server-type dev --server " + base("https", "localhost") +
                                      " --ca-file '" + StandinProcess::certsDir() + "/ca.pem'");
    EXPECT_EQ(exitStatus, 0) << out;
    EXPECT_NE(out.find("maintenance countdown of 90 s started"), std::string::npos) << out;
    EXPECT_NE(out.find("maintenance screen opened"), std::string::npos) << out;
    // The maintenance answer must end start-up before the socket link; the plain test looks for
    // this same line as proof that the link was created.
    EXPECT_EQ(out.find("_____Socket Create Method Socket URL_______"), std::string::npos) << out;
}

TEST_F(ShellStartupE2e, PlainHttpToTheServerIsRefusedUnlessAllowed) {
    // The answer has maintenance off, so a call that did get through would lead on to the socket
    // link, and the checks below would notice it.
    startServer(false, configAnswer(false));
    const std::string out = runVentro("--server " + base("http", "127.0.0.1"));
    EXPECT_EQ(exitStatus, 0) << out;
    EXPECT_NE(out.find("________CHOOSE SERVER ERROR__________"), std::string::npos) << out;
    EXPECT_EQ(out.find("_____Socket Create Method Socket URL_______"), std::string::npos) << out;
    for (const json& item : server->record()) EXPECT_NE(item.value("kind", ""), "http");
}

TEST_F(ShellStartupE2e, StartedOfflineThePopUpShowsTheNetworkLostNoticeAndTheCallIsMadeAnyway) {
    startServer(false, std::nullopt);
    // The pop-up is printed twice, first while offline and then after the network is back and the
    // link exists, so the same notice has to appear two times.
    const std::string out =
        runVentro("--offline --base-url " + base("http", "127.0.0.1") + " --plain-http-loopback",
                  "frames 2\npopup\nnet on\nwait link created\npopup\n");
    EXPECT_EQ(exitStatus, 0) << out;
    const std::string notice =
        "popup shown\n"
        "popup header \"Alert\"\n"
        "popup message \"Restoring Network\"\n"
        "popup second line \"You are disconnected from the server\"\n"
        "popup buttons none\n"
        "popup PopUpType \"\"\n";
    // The console's lines alone: the log's own thread may write between them.
    std::string console;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line. Dropping
        // all other lines puts the six lines of the notice next to each other, as the search below
        // needs them.
        if (line.rfind("popup ", 0) == 0) console += line + "\n";
    }
    const std::size_t first = console.find(notice);
    ASSERT_NE(first, std::string::npos) << out;
    // Only its raiser closes it: with the network back and the link handed over it is still up.
    const std::size_t second = console.find(notice, first + notice.size());
    EXPECT_NE(second, std::string::npos) << out;
    EXPECT_NE(out.find("_____Socket Create Method Socket URL_______"), std::string::npos) << out;
}

TEST_F(ShellStartupE2e, BadStartUpSettingsAreRefusedBeforeAnythingRuns) {
    const struct {
        const char* settings;
        const char* message;
    } cases[] = {
        {"--server-type nowhere", "--server-type takes live, dev or local, not \"nowhere\""},
        {"--connection-type pigeon", "--connection-type takes choose-server or websocket, not \"pigeon\""},
        {"--ca-file /nonexistent/ca.pem", "--ca-file: no file \"/nonexistent/ca.pem\""},
    };
    for (const auto& c : cases) {
        const std::string out = runVentro(c.settings);
        // The exit code has meaning only after a normal exit, so a runner ended by a signal stops
        // the test here.
        ASSERT_TRUE(WIFEXITED(exitStatus)) << c.settings;
        EXPECT_EQ(WEXITSTATUS(exitStatus), 2) << c.settings;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // Without the splash scene in the output, the refusal came before the game began to load.
        EXPECT_EQ(out.find("scene \"Splash\" loaded"), std::string::npos) << out;
    }
}

}  // namespace

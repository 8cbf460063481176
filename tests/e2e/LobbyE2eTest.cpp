// The lobby end to end: the runner `ventro` on the real clock, driven by console scripts, against the
// stand-in game server over TLS playing tests/standin/scenarios/lobby.json: after the mobile-number sign-in
// the player reaches the game selection, opens the rummy lobby, chooses a variant and an entry, confirms
// and is seated; or enters a private table by its code. The stand-in's record shows what the client sent.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StandinProcess.h"

namespace {

using ventro::test::StandinProcess;
using Json = StandinProcess::Json;
namespace fs = std::filesystem;

class Lobby : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { standin_ = std::make_unique<StandinProcess>(StandinProcess::Options{}); }
    static void TearDownTestSuite() { standin_.reset(); }

    void SetUp() override {
        if (!standin_->running()) GTEST_SKIP() << "stand-in server: " << standin_->error();
        standin_->control({{"op", "scenario"}, {"file", StandinProcess::standinDir() + "/scenarios/lobby.json"}});
        standin_->control({{"op", "clear"}});
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data_ = fs::temp_directory_path() / ("ventro-lobby-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(data_);
    }

    /// Runs the runner on `script` until the script ends; returns its standard output.
    std::string run(const std::string& script) {
        const fs::path file = data_ / "script.txt";
        std::ofstream(file) << script;
        const std::string cmd = std::string(VENTRO_BIN) + " --data " + data_.string() + " --assets " + VENTRO_ASSETS_DIR +
                                " --base-url https://localhost:" + std::to_string(standin_->port()) + "/ --ca-file " +
                                StandinProcess::certsDir() + "/ca.pem --connection-type choose-server --script " +
                                file.string() + " --until-script-end 2>>" + (data_ / "stderr.txt").string();
        std::string out;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            EXPECT_EQ(pclose(p), 0) << out;
        }
        return out;
    }
    /// The request envelopes the stand-in received with that event name, in order.
    static std::vector<Json> requests(const std::string& en) {
        std::vector<Json> out;
        for (const Json& item : standin_->record()) {
            if (item.value("kind", "") != "event" || item.value("event", "") != "req") continue;
            Json envelope = item["args"].at(0);
            if (envelope.is_string()) envelope = Json::parse(envelope.get<std::string>());
            if (envelope.value("en", "") == en) out.push_back(envelope);
        }
        return out;
    }
    static bool has(const std::string& out, const std::string& line) {
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }
    std::string log() {
        std::string text;
        if (FILE* f = std::fopen((data_ / "stderr.txt").c_str(), "rb")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

    /// Start-up, then the mobile-number sign-in; ends on the main dashboard.
    static constexpr const char* kSignIn =
        "wait 10\n"
        "type InputLoginMobileNumber 9876543210\nendedit InputLoginMobileNumber\nclick Btn_Proceed\nwait 1\n"
        "type EnterOtp 123456\nclick Btn_Confirm\nwait 3\nscene\n";

    static inline std::unique_ptr<StandinProcess> standin_;
    fs::path data_;
};

TEST_F(Lobby, FromTheGameSelectionTheRummyLobbyJoinsAPointsTable) {
    const std::string out = run(std::string(kSignIn) +
                                "click Btn_QuikPlay\nwait 1\nclick Btn_BackRummyType\nwait 2\nscene\n"
                                "click Btn_Rummy\nwait 2\nscene\n"
                                "click Btn_QuikPlay\nwait 1\nclick Btn_PointRummy\nwait 1\n"
                                "click Btn_Plus\nwait 0.5\nclick Btn_PlayPointRummy\nwait 0.5\npopup\n"
                                "click Btn_Ok\nwait 4\nscene\n");
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;
    EXPECT_TRUE(has(out, "scene GameSelection")) << out;
    EXPECT_TRUE(has(out, "popup message \"Confirm to play <Color=orange> Points Rummy</Color>?\"")) << out;
    EXPECT_TRUE(has(out, "scene Rummy")) << out << log();
    ASSERT_EQ(requests("GPTC").size(), 1u);
    EXPECT_EQ(requests("GPTC")[0], Json::parse(R"({"en":"GPTC","data":{"mode":"practice","pCount":2}})"));
    ASSERT_EQ(requests("FTAJ").size(), 1u) << log();
    EXPECT_EQ(requests("FTAJ")[0], Json::parse(R"({"en":"FTAJ","data":{"mode":"practice","catid":"pt-2"}})"));
    // The table's round start reached the rummy table.
    EXPECT_NE(log().find("TimeManager.StartNewRoundTimer 10"), std::string::npos) << log();
}

TEST_F(Lobby, APrivateTableIsEnteredByItsCode) {
    const std::string out = run(std::string(kSignIn) +
                                "click Btn_PrivateTable\nwait 1\n"
                                "type InputField_EnterCodeJoinTable XK42\nendedit InputField_EnterCodeJoinTable\n"
                                "click Btn_JoinTable\nwait 4\nscene\n");
    ASSERT_EQ(requests("JOIN_PRIVATE_TABLE").size(), 1u) << out << log();
    EXPECT_EQ(requests("JOIN_PRIVATE_TABLE")[0],
              Json::parse(R"({"en":"JOIN_PRIVATE_TABLE","data":{"uid":"u-1001","code":"XK42"}})"));
    EXPECT_TRUE(has(out, "scene Rummy")) << out << log();
}

TEST_F(Lobby, AChessLevelIsConfirmedAndTheSearchLoadsTheChessTable) {
    const std::string out = run(std::string(kSignIn) +
                                "click Btn_QuikPlay\nwait 1\nclick Btn_BackRummyType\nwait 2\n"
                                "click Btn_Chess\nwait 3\nscene\n"
                                "click Btn_Antelope\nwait 0.5\npopup\nclick Btn_Ok\nwait 6\nscene\n");
    EXPECT_TRUE(has(out, "scene EightBallPoolDashboard")) << out << log();
    EXPECT_TRUE(has(out, "popup message \"Confirm entry to play <Color=cyan> Antelope</Color>?\"")) << out;
    ASSERT_EQ(requests("CBVL").size(), 1u);
    EXPECT_EQ(requests("CBVL")[0], Json::parse(R"({"en":"CBVL","data":{"uid":"u-1001","mode":"cash"}})"));
    ASSERT_EQ(requests("PC").size(), 1u) << log();
    EXPECT_EQ(requests("PC")[0],
              Json::parse(R"({"en":"PC","data":{"uid":"u-1001","leveltype":"antelope","bv":"100","mode":"cash","tbid":""}})"));
    EXPECT_TRUE(has(out, "scene Chess")) << out << log();
}

}  // namespace

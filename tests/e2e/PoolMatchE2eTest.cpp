// A cash pool match between two runners on one stand-in and its rooms service: Asha searches first and
// creates the room, Ravi joins it; both load the table, Asha breaks, Ravi's device replays the shot and
// reports its end, Asha's turn report ("TURNPASS") reaches Ravi, then Asha leaves ("BL") and the stand-in's
// "WD" naming Ravi shows the result on Ravi's device.

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "RunnerOnStandin.h"

using namespace ventro::test;

namespace {

std::string g_tokensDir;

class PoolMatch : public RunnerOnStandin {
  protected:
    PoolMatch() : RunnerOnStandin("pool-match.json") {}

    static void SetUpTestSuite() {
        g_tokensDir =
            (std::filesystem::temp_directory_path() / ("ventro-pool-match-" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(g_tokensDir);
        std::ofstream(g_tokensDir + "/tokens.json") << R"({"Asha":"tok-asha-e2e","Ravi":"tok-ravi-e2e"})";
        std::ofstream(g_tokensDir + "/Asha.token") << "tok-asha-e2e\n";
        std::ofstream(g_tokensDir + "/Ravi.token") << "tok-ravi-e2e\n";
        StandinProcess::Options o;
        o.args = {"--rooms-tokens", g_tokensDir + "/tokens.json"};
        standin_ = std::make_unique<StandinProcess>(o);
    }
    static void TearDownTestSuite() {
        standin_.reset();
        std::filesystem::remove_all(g_tokensDir);
    }

    /// The runner of `player`, with its own data directory and rooms token, on `script`; `status` is its
    /// exit.
    std::string runAs(const std::string& player, const std::string& script, int& status) {
        const std::filesystem::path dir = data_ / player;
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / "script.txt";
        std::ofstream(file) << script;
        const std::string port = std::to_string(standin_->port());
        const std::string cmd =
            std::string(VENTRO_BIN) + " --data " + dir.string() + " --assets " + VENTRO_ASSETS_DIR +
            " --base-url https://localhost:" + port + "/ --upload-host https://localhost:" + port +
            " --ca-file " + StandinProcess::certsDir() + "/ca.pem --connection-type choose-server" +
            " --rooms-url 'wss://localhost:" + port +
            "/socket.io/?EIO=4&transport=websocket' --rooms-token-file " + g_tokensDir + "/" + player +
            ".token --until-script-end --script " + file.string() + " 2>>" + (dir / "stderr.txt").string();
        std::string out;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            status = pclose(p);
        }
        return out;
    }
    std::string logOf(const std::string& player) const { return readFile(data_ / player / "stderr.txt"); }

    static std::string toCashTable(const std::string& mobile) {
        return "wait scene Login 30\ntype InputLoginMobileNumber " + mobile +
               "\nendedit InputLoginMobileNumber\nclick Btn_Proceed\n"
               "wait shown Canvas/MobileLoginVerification/Bg_EnterOTP\n"
               "type EnterOtp 123456\nclick Btn_Confirm\nwait scene RumyyDashboard 30\n"
               "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
               "click Btn_BackRummyType\nwait scene GameSelection 30\nclick Btn_8BallPool\n"
               "wait scene EightBallPoolDashboard 30\nclick Btn_TwoX_Diamond\nwait scene Pool 60\n";
    }
};

TEST_F(PoolMatch, TwoRunnersMeetBreakMirrorTheShotReportTheTurnAndEndWithTheResult) {
    const std::string asha =
        toCashTable("9876543210") +
        "pool wait turn\npool match\npool place -6.5 -0.7\npool aim-at 1\npool shoot 0.4\n"
        "pool wait rest 60\npool wait decided\npool match\npool table\n"
        "wait shown Canvas/HUD/Btn_More 10\nclick Btn_More\n"
        "wait shown Canvas/PlayingSettingPopUp\nclick Btn_Leave\n"
        "wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
        "click Btn_Ok\nwait sent BL\nwait scene EightBallPoolDashboard 30\nscene\n";
    const std::string ravi =
        toCashTable("9123456780") +
        "pool match\nwait sent BALLSTABLE 90\npool wait rest 60\npool match\npool table\n"
        "wait shown Canvas/WinningScreen 60\ntexts\n";
    std::string outAsha, outRavi;
    int statusAsha = -1, statusRavi = -1;
    std::thread first([&] { outAsha = runAs("Asha", asha, statusAsha); });
    // Asha's search creates the room; Ravi searches once it exists.
    const bool roomMade = within(90, [] {
        const Json list = standin_->control({{"op", "rooms.list"}});
        return list.contains("rooms") && !list["rooms"].empty();
    });
    std::thread second([&] { outRavi = runAs("Ravi", ravi, statusRavi); });
    first.join();
    second.join();
    // On the real clock a break does not repeat: one that decides the frame leaves nothing to hand over.
    if (logOf("Asha").find("pool: seat ") != std::string::npos &&
        logOf("Asha").find(" wins (") != std::string::npos)
        GTEST_SKIP() << "the break decided the frame";
    EXPECT_EQ(statusAsha, 0) << outAsha;
    EXPECT_EQ(statusRavi, 0) << outRavi;
    ASSERT_TRUE(roomMade) << outAsha << logOf("Asha");
    EXPECT_NE(outAsha.find("pool match: shooter, owner yes"), std::string::npos) << outAsha << logOf("Asha");
    EXPECT_NE(outRavi.find("pool match: viewer, owner no"), std::string::npos) << outRavi << logOf("Ravi");
    ASSERT_GE(requests("PLAYPOOL").size(), 2u);
    EXPECT_EQ(requests("PLAYPOOL")[0]["data"]["tbid"], requests("PLAYPOOL")[1]["data"]["tbid"]);
    EXPECT_FALSE(requests("BALLSTABLE").empty()) << outRavi << logOf("Ravi");
    EXPECT_GE(requests("TURNPASS").size(), 2u) << "the opening report and the one after the shot";
    // Both reports reached the viewer, which placed its balls from them.
    std::size_t matched = 0;
    for (std::size_t at = 0; (at = logOf("Ravi").find("PhotonPlayingManager.CheckAndMatchBallPositions",
                                                      at)) != std::string::npos;
         ++at)
        ++matched;
    EXPECT_GE(matched, 2u) << logOf("Ravi");
    EXPECT_NE(outRavi.find("Txt_TotalWinningChips: 190"), std::string::npos) << outRavi;
    EXPECT_TRUE(has(outAsha, "scene EightBallPoolDashboard")) << outAsha;
    EXPECT_EQ(logOf("Asha").find("tok-asha-e2e"), std::string::npos) << "the token is never logged";
}

}  // namespace

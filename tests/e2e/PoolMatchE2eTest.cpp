// A cash pool match between two runners on one stand-in and its rooms service: Asha searches first and
// creates the room, Ravi joins it; both load the table, Asha breaks, Ravi's device replays the shot and
// reports its end, Asha's turn report ("TURNPASS") reaches Ravi, then Asha leaves ("BL") and the stand-in's
// "WD" naming Ravi shows the result on Ravi's device. These tests lay the balls out with "pool put" so
// that a shot's outcome is known: a frame the rules decide, a turn that runs out, and Ravi's device losing
// its link, leaving the room and coming back to the running table.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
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
    bool logged(const std::string& player, const std::string& part) const {
        return logOf(player).find(part) != std::string::npos;
    }
    std::size_t timesLogged(const std::string& player, const std::string& part) const {
        const std::string text = logOf(player);
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    struct Both {
        std::string asha, ravi;
        int statusAsha = -1, statusRavi = -1;
        bool roomMade = false;
        std::atomic<bool> raviEnded{false};
    };
    /// Asha's runner on `asha`; once her search has made the room, Ravi's on `ravi`; `meanwhile` runs on
    /// the test's thread while both play, then both runners end.
    void playBoth(Both& b, const std::string& asha, const std::string& ravi,
                  const std::function<void()>& meanwhile = {}) {
        // The rooms of earlier tests go: their players' seats outlive them for the seats' time-to-live.
        standin_->control({{"op", "rooms.advance"}, {"ms", 24 * 3600 * 1000}});
        const auto aRoomInUse = [] {
            const Json list = standin_->control({{"op", "rooms.list"}});
            for (const Json& room : list.value("rooms", Json::array()))
                for (const Json& p : room.value("players", Json::array()))
                    if (p.value("active", false)) return true;
            return false;
        };
        EXPECT_FALSE(aRoomInUse()) << "a room of an earlier test is still in use";
        std::thread first([&] { b.asha = runAs("Asha", asha, b.statusAsha); });
        b.roomMade = within(90, aRoomInUse);
        std::thread second([&] {
            b.ravi = runAs("Ravi", ravi, b.statusRavi);
            b.raviEnded = true;
        });
        if (meanwhile && b.roomMade) meanwhile();
        first.join();
        second.join();
    }
    /// Asha's script ends on this event, once Ravi's runner has ended.
    static constexpr const char* kAshaEnds = "wait received FINALBALLSPOS 300\n";
    void endAshaAfterRavi(Both& b) {
        within(300, [&] { return b.raviEnded.load(); });
        pushTo("u-1001", "FINALBALLSPOS");
    }
    /// The stand-in's pool-match scenario with its requests changed by `edit` and these actions played
    /// when a client connects.
    static void scenarioWith(const std::function<void(Json&)>& edit, Json onConnect = Json::array()) {
        Json scenario = Json::parse(readFile(StandinProcess::standinDir() + "/scenarios/pool-match.json"));
        edit(scenario["requests"]);
        scenario["onConnect"] = std::move(onConnect);
        standin_->control({{"op", "scenario"}, {"scenario", scenario}});
    }
    /// Both devices are at the table: Asha's opening turn report reached Ravi's device.
    bool bothAtTheTable() {
        return within(180, [&] {
            return !requests("TURNPASS").empty() &&
                   logged("Ravi", "PhotonPlayingManager.CheckAndMatchBallPositions");
        });
    }
    /// An event handed to one player's device only (the end of a script that waits for it).
    static void pushTo(const std::string& uid, const std::string& en) {
        standin_->control({{"op", "push"}, {"uid", uid}, {"res", {{"en", en}, {"data", Json::object()}}}});
    }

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
        "pool wait turn\npool match\npool put 1 -7.9 2.8\npool place -6.9 1.83\npool aim-at 1\n"
        "pool shoot 0.3\n"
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
    // The break pots a lone ball at a corner pocket: the frame goes on.
    EXPECT_FALSE(logged("Asha", " wins (")) << logOf("Asha");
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

// Asha pots the 1 from the break (a lone ball at a corner pocket, the cue ball placed in line) and keeps
// the turn; she then pots the 8 before her group: the rules give the frame to Ravi, Asha's device sends
// "WD" naming him and both devices show the result.
TEST_F(PoolMatch, AFrameTheRulesDecideGoesOutAsWdAndBothDevicesShowTheResult) {
    const std::string asha =
        toCashTable("9876543210") +
        "pool wait turn\nwait sent TURNPASS 60\npool put 1 -7.9 2.8\npool place -6.9 1.83\npool aim-at 1\n"
        "pool shoot 0.3\npool wait rest 60\npool wait decided\nwait sent TURNPASS 60\npool wait turn\n"
        "pool table\npool put 8 -7.9 -4.8\npool put CueBall -6.9 -3.83\npool aim-at 8\npool shoot 0.3\n"
        "wait sent WD 60\nwait shown Canvas/WinningScreen 60\ntexts\n";
    const std::string ravi = toCashTable("9123456780") + "wait shown Canvas/WinningScreen 180\ntexts\n";
    Both b;
    playBoth(b, asha, ravi);
    ASSERT_TRUE(b.roomMade) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusAsha, 0) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusRavi, 0) << b.ravi << logOf("Ravi");
    EXPECT_NE(b.asha.find("potted 1"), std::string::npos) << "the 1 went down on the break\n" << b.asha;
    EXPECT_TRUE(logged("Asha", "pool: seat 1 wins (8 ")) << logOf("Asha");
    const auto wd = requests("WD");
    ASSERT_EQ(wd.size(), 1u) << "one result per table";
    EXPECT_EQ(wd[0]["data"]["uid"], "u-2002");
    EXPECT_NE(b.asha.find("Txt_TotalWinningChips: 190"), std::string::npos) << b.asha;
    EXPECT_NE(b.ravi.find("Txt_TotalWinningChips: 190"), std::string::npos) << b.ravi;
}

// Nobody shoots: when the turn timer runs out the stand-in's "TIMEOUT" names Asha on both devices; Asha's
// device passes the turn and Ravi's becomes the shooter.
TEST_F(PoolMatch, ATurnThatRunsOutPassesToTheOpponent) {
    scenarioWith([](Json& r) { r["TURNPASS"][0]["relayTurn"]["turnMs"] = 600000; });
    const std::string asha = toCashTable("9876543210") +
                             "pool wait turn\nwait sent TURNPASS 60\nwait received TIMEOUT 180\n"
                             "wait sent TURNPASS 30\npool match\n" +
                             kAshaEnds;
    const std::string ravi = toCashTable("9123456780") +
                             "wait received TURNPASS 180\nwait received TIMEOUT 180\n"
                             "wait received TURNPASS 30\npool wait turn\npool match\n";
    Both b;
    playBoth(b, asha, ravi, [&] {
        if (bothAtTheTable()) {
            EXPECT_GE(standin_->control({{"op", "turnTimer"}, {"ms", 0}}).value("timers", 0), 1);
        }
        endAshaAfterRavi(b);
    });
    ASSERT_TRUE(b.roomMade) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusAsha, 0) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusRavi, 0) << b.ravi << logOf("Ravi");
    EXPECT_TRUE(logged("Asha", "TimeOut Received And Pass Turn")) << logOf("Asha");
    const auto reports = requests("TURNPASS");
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[1]["data"]["tid"], "u-2002") << reports[1];
    EXPECT_NE(b.asha.find("pool match: viewer"), std::string::npos) << b.asha;
    EXPECT_NE(b.ravi.find("pool match: shooter"), std::string::npos) << b.ravi << logOf("Ravi");
}

// Ravi's link is cut while Asha has the turn: his rooms connection falls with it, Asha's device reports the
// absence once ("WUL") and shows that he is reconnecting; his device signs in again, is told of the running
// table ("RJT_GTI"), rejoins the room and sets the table from the snapshot behind the overlay. The
// server's answer to the absence then reports nothing (he is back); the turn runs out, Asha's device
// passes it and the turn report ends Ravi's rejoin: he shoots next and Asha's device hears he is back.
TEST_F(PoolMatch, AnOpponentWhoseLinkIsLostLeavesRejoinsTheRunningTableAndResumesOnTheNextTurn) {
    scenarioWith([](Json& r) {
        r["TURNPASS"][0]["relayTurn"]["turnMs"] = 600000;
        r["WUL"] = Json::array();  // the server answers the absence once the test says so
    });
    const std::string asha =
        toCashTable("9876543210") +
        "pool wait turn\nwait sent TURNPASS 60\nwait sent WUL 120\npool match\n"
        "wait received TIMEOUT 240\nwait sent TURNPASS 30\npool wait back\npool match\n" +
        kAshaEnds;
    // Ravi's script ends once his device has resumed (the test hands over the event it waits for).
    const std::string ravi = toCashTable("9123456780") +
                             "wait received TURNPASS 180\nwait sent RJT 120\nwait received TIMEOUT 180\n" +
                             kAshaEnds + "pool wait turn\npool match\n";
    std::size_t absenceReports = 0;
    Both b;
    playBoth(b, asha, ravi, [&] {
        struct AshaEnds {
            std::function<void()> f;
            ~AshaEnds() { f(); }
        } ends{[&] { endAshaAfterRavi(b); }};
        if (!bothAtTheTable()) return;
        const std::string tbid = requests("PLAYPOOL")[0]["data"].value("tbid", "");
        // Connected again, Ravi's device is asked to sign in ("DONE") and told of his running pool table.
        scenarioWith(
            [&](Json& r) {
                r["TURNPASS"][0]["relayTurn"]["turnMs"] = 600000;
                r["WUL"] = Json::array();
                for (Json& a : r["SP"])
                    if (a["when"].value("mobile_no", "") == "9123456780") {
                        a["res"]["data"]["tbid"] = tbid;
                        a["res"]["data"]["game"] = "pool";
                    }
            },
            Json::array({Json{{"res", Json{{"en", "DONE"}, {"data", ""}}}}}));
        standin_->control({{"op", "drop"}, {"uid", "u-2002"}});
        if (!within(120, [&] { return logged("Ravi", "pool rejoin: the table is set from the snapshot"); }))
            return;
        // Back in the room and on the table: the absence answer now reports nothing.
        // Each step is checked where it happens, so a failure names the step and the scripts end at once.
        const auto step = [&](const char* what, double seconds, const std::function<bool()>& done) {
            if (within(seconds, done)) return true;
            ADD_FAILURE() << "not reached: " << what;
            return false;
        };
        if (!step("an absence report", 60, [&] { return !requests("WUL").empty(); }) ||
            !step("the opponent back on the table", 60,
                  [&] { return timesLogged("Asha", "rooms: the opponent is on the table") >= 2; }))
            return;
        pushTo("u-1001", "WUL");
        if (!step("the absence answer reporting nothing", 30,
                  [&] { return logged("Asha", "reports nothing"); }))
            return;
        EXPECT_GE(standin_->control({{"op", "turnTimer"}, {"ms", 0}}).value("timers", 0), 1);
        if (!step("the rejoined shooter resumed", 120,
                  [&] { return logged("Ravi", "pool rejoin: resumed;"); }))
            return;
        absenceReports = requests("WUL").size();  // before Ravi's runner ends (a new absence)
        pushTo("u-2002", "FINALBALLSPOS");
    });
    ASSERT_TRUE(b.roomMade) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusAsha, 0) << b.asha << logOf("Asha");
    EXPECT_EQ(b.statusRavi, 0) << b.ravi << logOf("Ravi");
    EXPECT_EQ(absenceReports, 1u) << "one report per absence";
    EXPECT_NE(b.asha.find("away yes"), std::string::npos) << b.asha;
    EXPECT_TRUE(logged("Asha", "reports nothing")) << logOf("Asha");
    ASSERT_EQ(requests("RJT").size(), 1u) << logOf("Ravi");
    EXPECT_TRUE(logged("Ravi", "pool rejoin: resumed; u-2002 shoots")) << logOf("Ravi");
    EXPECT_NE(b.ravi.find("pool match: shooter"), std::string::npos) << b.ravi;
    EXPECT_NE(b.ravi.find("rejoin no"), std::string::npos) << b.ravi;
    // Asha's last look: Ravi on the table and no longer away (his device told hers it resumed).
    const std::size_t last = b.asha.rfind("pool match: viewer");
    ASSERT_NE(last, std::string::npos) << b.asha;
    EXPECT_NE(b.asha.substr(last, b.asha.find('\n', last) - last).find("on the table yes away no"),
              std::string::npos)
        << b.asha;
    EXPECT_TRUE(requests("WD").empty()) << "the frame goes on";
}

}  // namespace

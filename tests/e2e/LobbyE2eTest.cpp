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
#include <thread>
#include <vector>

#include "RunnerOnStandin.h"

namespace {

using ventro::test::StandinProcess;
using Json = StandinProcess::Json;
namespace fs = std::filesystem;

class Lobby : public ventro::test::RunnerOnStandin {
  protected:
    Lobby() : RunnerOnStandin("lobby.json") {}

    /// Start-up, then the mobile-number sign-in; ends on the main dashboard.
    static std::string signIn() { return std::string("wait scene Login 30\n") + kMobileSignIn; }
};

TEST_F(Lobby, FromTheGameSelectionTheRummyLobbyJoinsAPointsTable) {
    const std::string out =
        run(signIn() +
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
            "Btn_BackRummyType\nwait scene GameSelection 30\nscene\n"
            "click Btn_Rummy\nwait scene RumyyDashboard 30\nscene\n"
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick Btn_PointRummy\n"
            "wait shown "
            "Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp\n"
            "click Btn_Plus\nclick Btn_PlayPointRummy\nwait shown "
            "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\n"
            "click Btn_Ok\nwait sent FTAJ\nwait scene Rummy 30\nscene\n"
            // The stand-in starts the round 1.5 s after the join.
            "wait received RTS\nwait tst RoundTimerStarted\ntable\n");
    EXPECT_TRUE(has(out, "scene RumyyDashboard")) << out;
    EXPECT_TRUE(has(out, "scene GameSelection")) << out;
    EXPECT_TRUE(has(out, "popup message \"Confirm to play <Color=orange> Points Rummy</Color>?\"")) << out;
    EXPECT_TRUE(has(out, "scene Rummy")) << out << log();
    ASSERT_EQ(requests("GPTC").size(), 1u);
    EXPECT_EQ(requests("GPTC")[0], Json::parse(R"({"en":"GPTC","data":{"mode":"practice","pCount":2}})"));
    ASSERT_EQ(requests("FTAJ").size(), 1u) << log();
    EXPECT_EQ(requests("FTAJ")[0], Json::parse(R"({"en":"FTAJ","data":{"mode":"practice","catid":"pt-2"}})"));
    // The table's round start reached the rummy table: its countdown runs.
    EXPECT_NE(out.find("table countdown running"), std::string::npos) << out << log();
}

TEST_F(Lobby, APrivateTableIsEnteredByItsCode) {
    const std::string out =
        run(signIn() +
            "click Btn_PrivateTable\n"
            "wait shown Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/Viewport_PrivateTable\n"
            "type InputField_EnterCodeJoinTable XK42\nendedit InputField_EnterCodeJoinTable\n"
            "click Btn_JoinTable\nwait scene Rummy 30\nscene\n");
    ASSERT_EQ(requests("JOIN_PRIVATE_TABLE").size(), 1u) << out << log();
    EXPECT_EQ(requests("JOIN_PRIVATE_TABLE")[0],
              Json::parse(R"({"en":"JOIN_PRIVATE_TABLE","data":{"uid":"u-1001","code":"XK42"}})"));
    EXPECT_TRUE(has(out, "scene Rummy")) << out << log();
}

TEST_F(Lobby, AChessLevelIsConfirmedAndTheSearchLoadsTheChessTable) {
    const std::string out =
        run(signIn() +
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
            "Btn_BackRummyType\nwait scene GameSelection 30\n"
            "click Btn_Chess\nwait scene EightBallPoolDashboard 30\nscene\n"
            "click Btn_Antelope\nwait shown "
            "PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\nclick Btn_Ok\nwait scene "
            "Chess 30\nscene\n");
    EXPECT_TRUE(has(out, "scene EightBallPoolDashboard")) << out << log();
    EXPECT_TRUE(has(out, "popup message \"Confirm entry to play <Color=cyan> Antelope</Color>?\"")) << out;
    ASSERT_EQ(requests("CBVL").size(), 1u);
    EXPECT_EQ(requests("CBVL")[0], Json::parse(R"({"en":"CBVL","data":{"uid":"u-1001","mode":"cash"}})"));
    ASSERT_EQ(requests("PC").size(), 1u) << log();
    EXPECT_EQ(
        requests("PC")[0],
        Json::parse(
            R"({"en":"PC","data":{"uid":"u-1001","leveltype":"antelope","bv":"100","mode":"cash","tbid":""}})"));
    EXPECT_TRUE(has(out, "scene Chess")) << out << log();
}

// The game selection's "8ballpool" opens the dashboard on its pool side; its practice button loads the
// table, at rest with the cue ball in hand for the break.
TEST_F(Lobby, ThePracticeButtonOpensThePoolTableAtRest) {
    const std::string out =
        run(signIn() +
            "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
            "Btn_BackRummyType\nwait scene GameSelection 30\n"
            "click Btn_8BallPool\nwait scene EightBallPoolDashboard 30\n"
            "click Btn_Practice\nwait scene Pool 30\nscene\npool wait rest 10\npool table\n");
    EXPECT_TRUE(has(out, "scene Pool")) << out << log();
    EXPECT_TRUE(has(out, "ball CueBall at -5.500 6.040 -1.000 speed 0.000")) << out;
    EXPECT_TRUE(has(out, "ball 8 at 5.900 6.040 -1.000 speed 0.000")) << out;
    EXPECT_TRUE(has(out, "potted -")) << out;
    EXPECT_TRUE(has(out, "solids 1,2,3,4,5,6,7")) << out;
    EXPECT_TRUE(has(out, "turn 0 turnCount 1 shots 0 last - groups open")) << out;
    EXPECT_TRUE(has(out, "result - inhand")) << out;
    EXPECT_TRUE(has(out, "referee collected 0 rail 0 ballinhand rest")) << out;
    EXPECT_TRUE(has(out, "light MainDirectionalLight 0.8")) << out;
    EXPECT_TRUE(has(out, "light Center_SpotLight 50")) << out;
}

// A practice frame from the practice button, played through the console as the player: the cue ball
// placed by hand for the break, the aim turned by drags, the knob pulled and released; the referee
// decides each shot at rest and the turn comes back to the player.
std::string PracticeFrame(const std::string& game, const std::string& power = "1") {
    return "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
           "Btn_BackRummyType\nwait scene GameSelection 30\n"
           "click " +
           game +
           "\nwait scene EightBallPoolDashboard 30\n"
           "click Btn_Practice\nwait scene Pool 30\npool wait rest 10\n"
           "pool place -6.5 -0.7\npool aim-at 1\npool guide\npool shoot " +
           power + "\npool wait rest 60\npool table\n";
}

TEST_F(Lobby, AnEightBallPracticeFrameIsPlayedFromThePracticeButton) {
    const std::string out = run(signIn() + PracticeFrame("Btn_8BallPool"));
    EXPECT_NE(out.find("target 1 tag ball ring white_ring"), std::string::npos) << out << log();
    EXPECT_NE(out.find("cue line 3 "), std::string::npos) << "the full guide on a legal target" << out;
    EXPECT_NE(out.find("turn 0 turnCount 2 shots 1 last "), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

TEST_F(Lobby, ANineBallPracticeFrameIsPlayedFromThePracticeButton) {
    const std::string out = run(signIn() + PracticeFrame("Btn_9BallPool"));
    EXPECT_NE(out.find("target 1 tag ball ring white_ring"), std::string::npos) << out << log();
    EXPECT_NE(out.find("turn 0 turnCount 2 shots 1 last "), std::string::npos) << out;
    EXPECT_NE(out.find(" lowest "), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

// After the practice break the tutorial asks for the cue adjuster: tapped, it opens, the spin marker is
// dragged and released, and the spin is set for the next shot.
TEST_F(Lobby, ThePracticeTutorialLeadsToTheCueAdjusterAndItsSpin) {
    const std::string out = run(signIn() + PracticeFrame("Btn_8BallPool", "0.3") +
                                "wait shown Canvas/PracticeGameHandler/CueAdjusterTapIndicator 10\n"
                                "click Btn_CueAdjuster\nwait shown Canvas/CueAdjuster 10\n"
                                "pool spin 0 100\n");
    // On the real clock a break does not repeat exactly: one that decides the frame (the 8 potted on the
    // break) ends on the result screen, where no tutorial hint comes. A soft break seldom does.
    if (out.find("\nresult seat ") != std::string::npos) GTEST_SKIP() << "the break decided the frame";
    EXPECT_NE(out.find("pool: spin 0.000 "), std::string::npos) << out;
    EXPECT_NE(out.find(" adjuster closed"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

// A cash pool table left from the settings: the seat events come while the search waits (this runner has no
// rooms service, so the test hands them over as the server would), the leave is confirmed, "BL" goes out,
// and its answer for the player's own id clears the room and goes back to the pool dashboard.
TEST_F(Lobby, LeavingACashPoolTableGoesBackToTheDashboard) {
    const std::string script =
        signIn() +
        "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
        "Btn_BackRummyType\nwait scene GameSelection 30\nclick Btn_8BallPool\n"
        "wait scene EightBallPoolDashboard 30\nclick Btn_TwoX_Diamond\nwait scene Pool 60\n"
        "wait shown Canvas/HUD/Btn_More 10\nclick Btn_More\nwait shown Canvas/PlayingSettingPopUp\n"
        "click Btn_Leave\nwait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\n"
        "click Btn_Ok\nwait sent BL\nwait scene EightBallPoolDashboard 30\nscene\n";
    std::string out;
    std::thread runner([&] { out = run(script); });
    const bool searching = seatAtACashPoolTable();
    runner.join();
    ASSERT_TRUE(searching) << out << log();
    EXPECT_TRUE(has(out, "popup message \"Are you sure, you want to leave the game?\"")) << out;
    ASSERT_EQ(requests("BL").size(), 1u) << out << log();
    EXPECT_EQ(requests("BL")[0], Json::parse(R"({"en":"BL","data":{"uid":"u-1001"}})"));
    EXPECT_NE(log().find("pool: the player left the table; back to the dashboard"), std::string::npos)
        << log();
    EXPECT_TRUE(has(out, "scene EightBallPoolDashboard")) << out << log();
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST_F(Lobby, TheSettingsSwitchesAreReportedAndLogoutReturnsToTheSignIn) {
    const std::string panel = "Canvas/SettingScreen/Bg_Settings/";
    const std::string out = run(
        signIn() + "click Btn_Settings\nwait shown Canvas/SettingScreen\ntexts\n" + "click " + panel +
        "MusicBtns/Btn_ON\nwait sent MUSIC\n" + "click " + panel + "SoundBtns/Btn_Off\nwait sent SOUND\n" +
        "click " + panel + "NotificationBtns/Btn_Off\nwait sent NOTIF\n" + "click " + panel +
        "NotificationBtns/Btn_ON\n" + "click " + panel +
        "Volume/MusicBar_Bg\nclick Btn_CloseSettings\nwait hidden Canvas/SettingScreen\n" +
        "click Btn_Settings\nwait shown Canvas/SettingScreen\n" + "click " + panel +
        "LoggedBtns/Btn_Out\nwait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n" +
        "popup\nclick Btn_Ok\nwait scene Login 30\nscene\n");
    EXPECT_TRUE(has(out, "Canvas/SettingScreen/Bg_Settings/Txt_AppVersion: Version - 1")) << out;
    ASSERT_EQ(requests("MUSIC").size(), 1u) << out << log();
    EXPECT_EQ(requests("MUSIC")[0], Json::parse(R"({"en":"MUSIC","data":{"mu":0}})"));
    ASSERT_EQ(requests("SOUND").size(), 1u);
    EXPECT_EQ(requests("SOUND")[0], Json::parse(R"({"en":"SOUND","data":{"su":0}})"));
    ASSERT_EQ(requests("NOTIF").size(), 2u);
    EXPECT_EQ(requests("NOTIF")[0], Json::parse(R"({"en":"NOTIF","data":{"an":0}})"));
    EXPECT_EQ(requests("NOTIF")[1], Json::parse(R"({"en":"NOTIF","data":{"an":1}})"));
    EXPECT_TRUE(has(out, "popup message \"Are you sure you want to logout?\"")) << out;
    EXPECT_TRUE(has(out, "scene Login")) << out << log();
}

}  // namespace

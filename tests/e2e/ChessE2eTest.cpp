// The chess table end to end: the runner `ventro` on the real clock, driven by console scripts, against the
// stand-in game server over TLS playing tests/standin/scenarios/chess-white.json or chess-black.json. The
// player signs in, chooses a chess level, is seated and plays a scripted game to its time-out leave: every
// move kind, captures both ways, the opponent's moves, turn starts, chips updates and the events held while
// the table loaded. chess-result.json plays a scholar's mate to the result screen and its close back to the
// stake list; chess-rejoin.json names a running game at sign-in and rebuilds it from the snapshot; the back
// menu's leave goes back to the stake list. The stand-in's record shows what the client sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerOnStandin.h"

namespace {

using ventro::test::StandinProcess;
using Json = StandinProcess::Json;

/// Start-up, the mobile-number sign-in, the chess level and its confirmation: ends on the chess table.
constexpr const char* kToTheTable =
    "wait scene Login 30\n"
    "type InputLoginMobileNumber 9876543210\nendedit InputLoginMobileNumber\nclick Btn_Proceed\n"
    "wait shown Canvas/MobileLoginVerification/Bg_EnterOTP\n"
    "type EnterOtp 123456\nclick Btn_Confirm\nwait scene RumyyDashboard 30\n"
    "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
    "click Btn_BackRummyType\nwait scene GameSelection 30\n"
    "click Btn_Chess\nwait scene EightBallPoolDashboard 30\n"
    "click Btn_Antelope\nwait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\n"
    "click Btn_Ok\nwait scene Chess 30\nscene\n"
    // The board is laid out (its squares named) on the table's first frame.
    "wait object \"Canvas/ChessTable/BoxHandler/0 0\"\n";

/// The game's end: the board, the state, the time-out leave and its notice.
constexpr const char* kEnd = "chess wait left\nchess board\nchess state\npopup\n";

class ChessGame : public ventro::test::RunnerOnStandin {
  protected:
    explicit ChessGame(const char* scenario) : RunnerOnStandin(scenario) {}

    static std::vector<std::string> board(const std::string& out) {
        std::vector<std::string> rows;
        for (int r = 0; r < 8; ++r) {
            const std::string head = std::to_string(r) + " ";
            const auto at = out.rfind("\n" + head);
            rows.push_back(at == std::string::npos ? "" : out.substr(at + 1, 10));
        }
        return rows;
    }
    void expectTheGameEnded(const std::string& out) {
        // The scripted game's last position, on both devices alike.
        EXPECT_EQ(board(out),
                  (std::vector<std::string>{"0 rQb.kbnr", "1 ..p..pp.", "2 ....p...", "3 ...q....",
                                            "4 ..B.....", "5 .....N..", "6 .PPP.PpP", "7 RNBQ.RK."}))
            << out << log();
        EXPECT_TRUE(has(out, "popup header \"LeaveTable\"")) << out;
        // The message's line break prints as one.
        EXPECT_NE(out.find("popup message \"TimeOut!!!! \n You Loss The Game.\""), std::string::npos) << out;
        EXPECT_EQ(log().find("chess move not replayed"), std::string::npos) << log();
    }
};

class WhiteGame : public ChessGame {
  protected:
    WhiteGame() : ChessGame("chess-white.json") {}
};
class BlackGame : public ChessGame {
  protected:
    BlackGame() : ChessGame("chess-black.json") {}
};

TEST_F(WhiteGame, AScriptedGameAsWhiteEndsInTheTimeOutLeave) {
    const std::string out =
        run(std::string(kToTheTable) +
            "chess state\n"
            "chess move 6 4 4 4\nchess move 4 4 3 3\nchess move 7 6 5 5\nchess move 7 5 4 2\n"
            "chess move 7 4 7 6\nchess move 6 0 4 0\nchess move 4 0 3 0\nchess move 3 0 2 1\n"
            "chess move 2 1 1 0\nchess move 1 0 0 1\nframes 3\nclick Btn_Queen\n" +
            kEnd);
    EXPECT_TRUE(has(out, "scene Chess")) << out << log();
    EXPECT_TRUE(has(out, "colour: white")) << out;
    EXPECT_TRUE(has(out, "moved 1 0 to 0 1")) << out;
    EXPECT_TRUE(has(out, "captured: own 2, opponent's 4")) << out;
    const auto moves = requests("MOVE");
    ASSERT_EQ(moves.size(), 10u) << out << log();
    EXPECT_EQ(
        moves[0],
        Json::parse(
            R"({"en":"MOVE","data":{"uid":"u-1001","source":[6,4],"dest":[4,4],"tokenname":"White_Pown 4","promotion":false,"proToken":""}})"));
    EXPECT_EQ(
        moves[9],
        Json::parse(
            R"({"en":"MOVE","data":{"uid":"u-1001","source":[1,0],"dest":[0,1],"tokenname":"White_Pown 0","promotion":true,"proToken":"5"}})"));
    EXPECT_EQ(requests("GVM").size(), 10u);
    expectTheGameEnded(out);
}

TEST_F(BlackGame, AScriptedGameAsBlackEndsInTheTimeOutLeave) {
    const std::string out =
        run(std::string(kToTheTable) +
            "chess state\n"
            "chess move 1 3 3 3\nchess move 0 3 3 3\nchess move 1 4 2 4\nchess move 1 7 2 7\n"
            "chess move 2 7 3 7\nchess move 3 7 4 7\nchess move 1 1 3 1\nchess move 4 7 5 7\n"
            "chess move 5 7 6 6\n" +
            kEnd);
    EXPECT_TRUE(has(out, "colour: black")) << out << log();
    EXPECT_TRUE(has(out, "captured: own 4, opponent's 2")) << out;
    const auto moves = requests("MOVE");
    ASSERT_EQ(moves.size(), 9u) << out << log();
    EXPECT_EQ(
        moves[1],
        Json::parse(
            R"({"en":"MOVE","data":{"uid":"u-1001","source":[0,3],"dest":[3,3],"tokenname":"Black_Queen 0","promotion":false,"proToken":""}})"));
    expectTheGameEnded(out);
}

class ResultGame : public ChessGame {
  protected:
    ResultGame() : ChessGame("chess-result.json") {}
};
class RejoinGame : public ChessGame {
  protected:
    RejoinGame() : ChessGame("chess-rejoin.json") {}
};

TEST_F(ResultGame, AMateEndsInTheResultScreenAndItsCloseGoesBackToTheStakeList) {
    const std::string out =
        run(std::string(kToTheTable) +
            "chess move 6 4 4 4\nchess move 7 5 4 2\nchess move 7 3 3 7\nchess move 3 7 1 5\n"
            "wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\n"
            "chess wait result\nchess result\npopup\n"
            "click Btn_WinningClose\nwait scene EightBallPoolDashboard 30\nscene\n");
    EXPECT_TRUE(has(out, "popup header \"GameOver!!\"")) << out << log();
    EXPECT_TRUE(has(out, "popup message \"Checkmate! You won the game.\"")) << out;
    EXPECT_TRUE(has(out, "popup hidden")) << out;
    EXPECT_TRUE(has(out, "result screen: open")) << out;
    EXPECT_TRUE(has(out, "prize: 90 (cash)")) << out;
    EXPECT_TRUE(has(out, "you: You, 210.5 (cash)")) << out;
    EXPECT_TRUE(has(out, "opponent: Ravi, 10 (cash)")) << out;
    EXPECT_TRUE(has(out, "crown: you")) << out;
    EXPECT_TRUE(has(out, "you-win overlay: hidden")) << out;
    EXPECT_TRUE(has(out, "scene EightBallPoolDashboard")) << out;
    EXPECT_EQ(requests("MOVE").size(), 4u);
    const auto stakes = requests("CBVL");
    ASSERT_GE(stakes.size(), 2u) << out;
    EXPECT_EQ(stakes.back(), Json::parse(R"({"en":"CBVL","data":{"uid":"u-1001","mode":"cash"}})"));
}

TEST_F(ResultGame, TheBackMenusLeaveAsksThenGoesBackToTheStakeList) {
    const std::string out =
        run(std::string(kToTheTable) +
            "click Btn_More\nwait shown Canvas/ChessTable/BackMenu\nclick Btn_Leave\n"
            "wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\n"
            "click Btn_Ok\nwait scene EightBallPoolDashboard 30\nscene\n");
    EXPECT_TRUE(has(out, "popup header \"ExitGame\"")) << out << log();
    EXPECT_TRUE(has(out, "popup message \"Are you sure, you want to leave the game?\"")) << out;
    EXPECT_TRUE(has(out, "popup PopUpType \"ExitChess\"")) << out;
    EXPECT_TRUE(has(out, "scene EightBallPoolDashboard")) << out;
    const auto leave = requests("CBL");
    ASSERT_EQ(leave.size(), 1u) << out;
    EXPECT_EQ(leave[0], Json::parse(R"({"en":"CBL","data":{"uid":"u-1001","isLeave":false}})"));
}

TEST_F(RejoinGame, TheSignInRejoinsTheRunningGameAndPlayGoesOn) {
    const std::string out =
        run("wait scene Login 30\n"
            "type InputLoginMobileNumber 9876543210\nendedit InputLoginMobileNumber\nclick Btn_Proceed\n"
            "wait shown Canvas/MobileLoginVerification/Bg_EnterOTP\n"
            "type EnterOtp 123456\nclick Btn_Confirm\nwait scene Chess 30\nscene\n"
            "wait object \"Canvas/ChessTable/BoxHandler/0 0\"\nchess state\n"
            "chess move 6 3 4 3\nchess wait moves\nchess board\nchess state\n");
    EXPECT_TRUE(has(out, "scene Chess")) << out << log();
    EXPECT_TRUE(has(out, "colour: white")) << out;
    EXPECT_TRUE(has(out, "state: TurnPass")) << out;
    // The opponent's clock runs from the snapshot's 25 s.
    const auto clock = out.find("clock Ravi: 00 : 2");
    ASSERT_NE(clock, std::string::npos) << out;
    EXPECT_EQ(out.substr(out.find('\n', clock) - 6, 6), "(turn)") << out;
    EXPECT_TRUE(has(out, "moved 6 3 to 4 3")) << out;
    EXPECT_EQ(board(out), (std::vector<std::string>{"0 rnb.kbnr", "1 ppp.pppp", "2 ........", "3 q.......",
                                                    "4 ...P....", "5 ..N.....", "6 PPP..PPP", "7 R.BQKBNR"}))
        << out;
    EXPECT_TRUE(has(out, "captured: own 1, opponent's 1")) << out;
    const auto rejoin = requests("RJT");
    ASSERT_EQ(rejoin.size(), 1u);
    EXPECT_EQ(rejoin[0], Json::parse(R"({"en":"RJT","data":{"_id":"u-1001","gt":"chess"}})"));
    EXPECT_EQ(requests("MOVE").size(), 1u);
    EXPECT_EQ(log().find("chess rejoin:"), std::string::npos) << log();
}

TEST_F(WhiteGame, AMoveToASquareTheServerDoesNotListIsAnError) {
    const std::string out = run(std::string(kToTheTable) + "chess move 6 4 3 4\nchess board\n");
    EXPECT_TRUE(has(out, "error: chess: move: 3 4 is not among the destinations 4 4")) << out << log();
    EXPECT_TRUE(has(out, "destinations: 4 4")) << out;
    EXPECT_TRUE(requests("MOVE").empty());
}

}  // namespace

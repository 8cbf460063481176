// The profile's histories and the pool match's chat end to end: the runner `ventro` on the real clock,
// driven by console scripts, against the stand-in game server over TLS playing
// tests/standin/scenarios/lobby.json. From the rummy dashboard's profile the player opens the rummy and
// chess game histories and the three transaction lists (the withdrawals answer holds an amount that is not
// a number); in a cash pool match the player opens the chat, sends a preset message and an emoji, and sees
// the own echo and the opponent's bubble.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

class HistoriesAndChat : public ventro::test::RunnerOnStandin {
  protected:
    HistoriesAndChat() : RunnerOnStandin("lobby.json") {}
    static std::string signIn() { return std::string("wait scene Login 30\n") + kMobileSignIn; }
    static bool contains(const std::string& out, const std::string& part) {
        return out.find(part) != std::string::npos;
    }
};

TEST_F(HistoriesAndChat, TheProfileShowsBothGameHistoriesAndTheTransactionLists) {
    const std::string history = "Canvas/UserProfileScreen/GameHistory";
    const std::string out =
        run(signIn() +
            "click Btn_Profile\nwait shown Canvas/UserProfileScreen\n"
            "click Btn_RummyGameHistory\nwait shown " +
            history +
            "\n"
            "wait text " +
            history +
            "/Title_GameHistory Rummy\ntexts\n"
            "click Btn_CloseHistory\nwait hidden " +
            history +
            "\n"
            "click Btn_ChessGameHistory\nwait text " +
            history +
            "/Title_GameHistory Chess\n"
            "wait shown " +
            history + "\ntexts\nclick Btn_CloseHistory\nwait hidden " + history +
            "\n"
            "click Btn_AllTransactions\nwait shown Canvas/TransactionHistory\n"
            "wait text Canvas/TransactionHistory/Title_History All\ntexts\n"
            "click Btn_CloseTransactionHistory\nwait hidden Canvas/TransactionHistory\n"
            "click Btn_WithdrawalHistory\nwait text Canvas/TransactionHistory/Title_History Withdrawals\n"
            "texts\nclick Btn_DepositeHistory\nwait shown Canvas/TransactionHistory\n"
            "wait text Canvas/TransactionHistory/Title_History Deposit\ntexts\n");
    EXPECT_EQ(requests("GH").size(), 2u) << out << log();
    EXPECT_EQ(requests("GH").at(0), Json::parse(R"({"en":"GH","data":{"type":"Rummy"}})"));
    EXPECT_EQ(requests("GH").at(1), Json::parse(R"({"en":"GH","data":{"type":"Chess"}})"));
    EXPECT_EQ(requests("RT").size(), 3u) << out << log();
    EXPECT_EQ(requests("RT").at(1), Json::parse(R"({"en":"RT","data":{"filter":"withdraw"}})"));
    EXPECT_TRUE(contains(out, "Txt_GameStatus: Won (<Color=green>+40</Color>)")) << out;
    EXPECT_TRUE(contains(out, "Txt_GameStatus: Loss (<Color=red>-12.5</Color>)")) << out;
    EXPECT_TRUE(contains(out, "Txt_GameStatus: -")) << out;
    EXPECT_TRUE(contains(out, "Txt_Amount: <Color=red>-120.50</Color>")) << out;
    EXPECT_TRUE(contains(out, "Txt_Amount: <Color=green>500</Color>")) << out;
    // The withdrawals stop at the row whose amount is not a number; the screen stays closed for it.
    EXPECT_TRUE(contains(log(), "______Transaction History Error_______ row 1: the amount \"N/A\"")) << log();
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

// A cash match is found the way the lobby's leave test finds it: the stand-in's search answers are handed
// over once the search starts.
TEST_F(HistoriesAndChat, AChatMessageAndAnEmojiAreEchoedToBothPlayers) {
    const std::string script =
        signIn() +
        "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\nclick "
        "Btn_BackRummyType\nwait scene GameSelection 30\nclick Btn_8BallPool\n"
        "wait scene EightBallPoolDashboard 30\nclick Btn_TwoX_Diamond\nwait scene Pool 60\n"
        "wait shown Canvas/HUD/Btn_Chat 10\nclick Btn_Chat\nwait shown Canvas/PlayingChat\n"
        "click PreMsg\nwait shown Canvas/User1MSgToShow\nwait shown Canvas/User2MSgToShow\n"
        "wait hidden Canvas/PlayingChat\ntexts\nwait hidden Canvas/User1MSgToShow 5\n"
        "click Btn_Chat\nwait shown Canvas/PlayingChat\nclick Imoji\n"
        "wait shown Canvas/Bg_User1EmojiToShow\nwait shown Canvas/Bg_User2EmojiToShow\n"
        "wait hidden Canvas/Bg_User2EmojiToShow 5\n";
    std::string out;
    std::thread runner([&] { out = run(script); });
    const bool searching = seatAtACashPoolTable();
    runner.join();
    ASSERT_TRUE(searching) << out << log();
    ASSERT_EQ(requests("GACM").size(), 2u) << out << log();
    ASSERT_EQ(requests("SMIT").size(), 1u) << out << log();
    EXPECT_EQ(requests("SMIT")[0], Json::parse(R"({"en":"SMIT","data":{"t_id":"pt-77","text":"Awsm!!"}})"));
    ASSERT_EQ(requests("SEMOJI").size(), 1u) << out << log();
    EXPECT_EQ(requests("SEMOJI")[0], Json::parse(R"({"en":"SEMOJI","data":{"t_id":"pt-77","eid":0}})"));
    EXPECT_TRUE(contains(out, "Canvas/User1MSgToShow/Text: Awsm!!")) << out;
    EXPECT_TRUE(contains(out, "Canvas/User2MSgToShow/Text: Thats great!!")) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

}  // namespace

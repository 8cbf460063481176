// The chess result on the real scene, on the manual clock: the "GameOver!!" alert's wording by type, seat
// and winner, the win, loss and draw screens' timelines in cash and practice to the tenth of a second, a
// close during the chips animation, and results the screen cannot show.

#include "ChessSceneFixture.h"
#include "chess/WinningChess.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextureSprite.h"
#include "engine/audio/AudioSource.h"
#include "lobby/LobbyView.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"

using namespace chesstest;

namespace {

// Adds seat numbers and balances to the chess table, sends results as the server would, and reads
// the screen at set times after them. Times in the tests are seconds since the last result.
class ChessResult : public ChessScene {
  protected:
    /// The local player's seat number (the opponent has the other).
    int ownSeat = 0;

    void signedIn() override {
        // The base version has to run first, because it creates the two seats that are changed
        // below.
        ChessScene::signedIn();
        auto& seats = VentroController::Inst->_ChessUserData;
        seats[0].UserSeatIndex = ownSeat;
        seats[0].Index = ownSeat;
        seats[1].UserSeatIndex = 1 - ownSeat;
        seats[1].Index = 1 - ownSeat;
        // 60 and 70 differ from the 150 and 80 the results carry, so a shown balance tells which
        // source it came from.
        seats[0].UserCash = 60;
        seats[1].UserCash = 70;
    }

    WinningChess& screen() { return *WinningChess::Inst; }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }

    /// A "CWD"; t0 is when it arrived.
    void result(const std::string& data) {
        // The data goes in as raw text, so a test can leave out keys or spoil them.
        receive(R"({"en":"CWD","data":)" + data + "}");
        // at() runs only the time still missing to its mark: at(2.9) and then at(3.05) runs 0.15 s
        // more. Marks after one result therefore have to rise, and a new result starts again from
        // zero.
        t0 = now();
    }
    /// Runs to `t` seconds after the result.
    void at(double t) { runFor(t0 + t - now()); }

    // Builds the player list without the braces of the object around it. The key is a parameter
    // because wins carry the list as "user" and draws as "users". The local player comes first.
    static std::string players(const std::string& key, double ownCash, double otherCash) {
        auto n = [](double v) { return lobby::NumberText(v); };
        return "\"" + key + R"(":[{"userId":"u-1","name":"Asha","pp":"3","cash":")" + n(ownCash) +
               R"(","chips":"900"},{"userId":"u-2","name":"Ravi","pp":"1","cash":")" + n(otherCash) +
               R"(","chips":"800"}])";
    }
    // The 150 and 80 are balances after the payout. With the default prize of 50 a local win
    // starts from 100, and an opponent's win from 30 on the other side.
    static std::string win(int type, const std::string& winner, const std::string& mode, double chips = 50) {
        return R"({"type":")" + std::to_string(type) + R"(","winner":")" + winner + R"(","chips":")" +
               lobby::NumberText(chips) + R"(","mode":")" + mode + "\"," + players("user", 150, 80) + "}";
    }

    // This hides the inherited open(name) inside the tests here. openTable still reaches that one,
    // since its call is resolved in the base class.
    bool open() { return screen().IsOpen(); }
    // Null when either the object or its animator is missing, so callers that follow the pointer
    // rely on the scene having both.
    engine::Animator* animator(const std::string& path) {
        engine::SceneObject* o = find(path);
        return o ? o->getComponent<engine::Animator>() : nullptr;
    }
    std::string crownState(const char* seat) {
        engine::Animator* a = animator(std::string(seat) + "/WinnigCrownAnim");
        return a ? a->currentState() : "<none>";
    }
    bool coinPlaying() {
        const auto* coin = screen().getComponent<engine::AudioSource>();
        return coin && coin->isPlaying();
    }
    std::string userBalance() { return textOf("Txt_WinningUserChips"); }
    std::string opponentBalance() { return textOf("Txt_WinningOpponentChips"); }

    double t0 = 0;
};

class SeatOneResult : public ChessResult {
  protected:
    // Set in the constructor, so the number is in place before signedIn reads it.
    SeatOneResult() { ownSeat = 1; }
};

}  // namespace

TEST_F(ChessResult, TheAlertWordsEveryTypeForThePlayerOnSeatZero) {
    openTable();
    struct Case {
        int type;
        const char* winner;
        const char* text;
    };
    // For types 0 and 1 the text depends on the local seat number; for 6 and 7 it depends on
    // "winner". Type 9 still brings up the alert, but with an empty message.
    const Case cases[] = {
        {0, "u-2", "Checkmate! You won the game."},  // seat 0 mates, whatever "winner" says
        {1, "u-1", "Checkmate! You lose the game."},        {2, "", "Game draw by stalemate!!"},
        {3, "", "Game draw by 3 fold repetition!!"},        {4, "", "Game draw by insufficient materials!!"},
        {5, "", "Game draw by no progress for 50 moves!!"}, {6, "u-1", "TimeOut ! You won the game."},
        {6, "u-2", "TimeOut! You loss the game."},          {7, "u-1", "Opponent left,You won The game."},
        {7, "u-2", "You left,Opponent won the game."},      {9, "u-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A leftover value, so that the empty one expected below proves the alert resets it.
        popUp().PopUpType = "Exit";
        // Type and winner are enough for the alert; the missing "chips" and "mode" only matter to
        // the result screen. The clock never runs in this test, so that screen's turn does not
        // come.
        result(R"({"type":")" + std::to_string(c.type) + R"(","winner":")" + c.winner + "\"}");
        EXPECT_TRUE(popUp().IsShown());
        EXPECT_EQ(popUp().HeaderText(), "GameOver!!");
        EXPECT_EQ(popUp().MessageText(), c.text);
        EXPECT_TRUE(popUp().OkShown());
        EXPECT_FALSE(popUp().CancelShown());
        EXPECT_EQ(popUp().PopUpType, "");
        EXPECT_EQ(popUp().PanelMsgText(), "");
        EXPECT_FALSE(popUp().RippleShown());
        // The reason line takes the same text; a type outside 0..7 leaves it.
        lobby::SetText(find("Txt_WinReson"), "before");
        // Called directly, which tests the reason line without waiting for the screen.
        screen().SetWinReson(c.type, c.winner);
        EXPECT_EQ(textOf("Txt_WinReson"), c.type > 7 ? std::string("before") : std::string(c.text));
    }
}

TEST_F(SeatOneResult, SeatOneWinsTypeOneAndAPlayerWithoutASeatLosesEveryMate) {
    openTable();
    // The mirror image of seat 0: type 1 is now the win and type 0 the loss, although "winner"
    // names the opponent and then the local player.
    result(R"({"type":"1","winner":"u-2"})");
    EXPECT_EQ(popUp().MessageText(), "Checkmate! You won the game.");
    result(R"({"type":"0","winner":"u-1"})");
    EXPECT_EQ(popUp().MessageText(), "Checkmate! You lose the game.");
    // No seat belongs to the local player any more, so neither mate type can match and both read
    // as lost.
    VentroController::Inst->_ChessUserData[0].UserId = "someone-else";
    for (const char* type : {"0", "1"}) {
        result(std::string(R"({"type":")") + type + R"(","winner":"u-1"})");
        EXPECT_EQ(popUp().MessageText(), "Checkmate! You lose the game.") << type;
    }
}

TEST_F(ChessResult, ALocalCashWinFollowsItsTimeline) {
    openTable();
    result(win(0, "u-1", "cash"));
    // OK closes the alert; the screen still comes 3 s after the event.
    ASSERT_EQ(click("Btn_Ok"), "");
    EXPECT_FALSE(popUp().IsShown());
    // A second, unrelated alert shows that the step at 3 s closes whatever alert is up at that
    // moment.
    popUp().ShowAlert("something else");
    at(2.9);
    EXPECT_TRUE(popUp().IsShown());
    // In these checks scale 0 means hidden and 1 shown; the objects stay in the scene.
    EXPECT_EQ(scaleOf("WinningAnimationScreen"), 0);
    at(3.05);
    EXPECT_FALSE(popUp().IsShown());
    EXPECT_EQ(scaleOf("WinningAnimationScreen"), 1);
    EXPECT_TRUE(animator("YouWin")->getBool("win"));
    // The winner's animation comes first and the result screen itself opens two seconds later.
    EXPECT_FALSE(open());
    EXPECT_EQ(textOf("Txt_TotalWinningChips"), "50");
    EXPECT_EQ(textOf("Txt_WinningUserName"), "You");
    EXPECT_EQ(textOf("Txt_WinningOpponentName"), "Ravi");
    EXPECT_EQ(userBalance(), "100");  // 150 less the prize of 50
    EXPECT_EQ(opponentBalance(), "80");
    EXPECT_EQ(scaleOf("cashIcon_winningcenter"), 1);
    EXPECT_EQ(scaleOf("chipsIcon_winningcenter"), 0);
    EXPECT_EQ(scaleOf("cashIcon_winningUser"), 1);
    EXPECT_EQ(scaleOf("chipsIcon_winningOpp"), 0);
    // The sprite names are the "pp" values of the two players in the message.
    EXPECT_EQ(spriteOf(find("UserProfile_Winning")), "3");
    EXPECT_EQ(spriteOf(find("OpponentProfile_Winning")), "1");
    at(4.95);
    EXPECT_FALSE(open());
    at(5.05);
    EXPECT_TRUE(open());
    EXPECT_EQ(scaleOf("WinningAnimationScreen"), 0);
    EXPECT_TRUE(animator("YouWin")->getBool("win"));  // until someone stops it
    at(6.45);
    // Each step is checked just before and just after its time, here the crown at 6.5 s, 1.5 s
    // after the screen opens.
    EXPECT_EQ(crownState("Winning_User"), "Default");
    at(6.55);
    EXPECT_EQ(crownState("Winning_User"), "WinningCrownAnim");
    EXPECT_EQ(crownState("Winning_Opponent"), "Default");
    at(7.95);
    EXPECT_FALSE(coinPlaying());
    EXPECT_EQ(scaleOf("WinningChipsAnim"), 0);
    at(8.05);
    EXPECT_TRUE(coinPlaying());
    EXPECT_EQ(scaleOf("WinningChipsAnim"), 1);
    EXPECT_EQ(animator("WinningChipsAnim")->currentState(), "WinningChipsAnim");
    // Half a turn sends the chips towards the local player; the opponent's win uses the same
    // animation at 0 degrees.
    EXPECT_NEAR(find("WinningChipsAnim")->transform().localEulerAngles().y, 180, 0.01);
    at(9.15);
    EXPECT_TRUE(coinPlaying());
    // The balance waits until the chips have landed: the coin sound ends by 9.25 s and the 50 is
    // added by 9.35 s, which turns 100 into 150.
    EXPECT_EQ(userBalance(), "100");
    at(9.25);
    EXPECT_FALSE(coinPlaying());
    at(9.35);
    EXPECT_EQ(userBalance(), "150");
    EXPECT_EQ(opponentBalance(), "80");
    // Long after the last step the screen is still there, so it does not close by itself.
    at(15);
    EXPECT_TRUE(open());
}

TEST_F(ChessResult, AnOpponentsCashWinAndLeftWinsTurnTheChipsTheOtherWay) {
    openTable();
    result(win(6, "u-2", "cash"));
    at(3.05);
    // The winner's animation is skipped when the opponent wins. The screen therefore opens at
    // about 3.2 s instead of 5, and every later step comes about 1.8 s earlier than in a local
    // win.
    EXPECT_EQ(scaleOf("WinningAnimationScreen"), 0);
    EXPECT_EQ(userBalance(), "150");
    // The prize is taken off the winner's side only: 80 less 50 is 30, while the local 150 stays
    // as sent.
    EXPECT_EQ(opponentBalance(), "30");
    at(3.15);
    EXPECT_FALSE(open());
    at(3.25);
    EXPECT_TRUE(open());
    at(4.65);
    EXPECT_EQ(crownState("Winning_Opponent"), "Default");
    at(4.75);
    EXPECT_EQ(crownState("Winning_Opponent"), "WinningCrownAnim");
    EXPECT_EQ(crownState("Winning_User"), "Default");
    at(6.25);
    EXPECT_TRUE(coinPlaying());
    EXPECT_NEAR(find("WinningChipsAnim")->transform().localEulerAngles().y, 0, 0.01);
    at(7.45);
    EXPECT_EQ(opponentBalance(), "30");
    at(7.55);
    EXPECT_EQ(opponentBalance(), "80");
    EXPECT_EQ(userBalance(), "150");
}

TEST_F(ChessResult, ReasonLineOfALeftWinAndGameSoundsOffKeepTheCoinQuiet) {
    openTable();
    // Turned off before the result arrives, so the coin sound is never allowed to start.
    AudioManager::Inst->isPlayingSoundOn = false;
    lobby::SetText(find("Txt_WinReson"), "kept");
    std::string data = win(7, "u-1", "cash");
    // Position 1 is just after the opening brace, so the new key becomes the first one in the
    // object.
    data.insert(1, R"("isLeft":"true",)");
    result(data);
    at(3.05);
    EXPECT_EQ(textOf("Txt_WinReson"), "Opponent Has Left the Room, You Won The Game.");
    at(8.05);
    // Only the sound is dropped; the chips still fly.
    EXPECT_FALSE(coinPlaying());
    EXPECT_EQ(scaleOf("WinningChipsAnim"), 1);
    // "isLeft" false empties the line; one that is no boolean leaves it.
    for (const char* left : {R"("false")", R"("maybe")"}) {
        // Put back for each value, since the result before it has already changed the line.
        lobby::SetText(find("Txt_WinReson"), "kept");
        std::string d = win(6, "u-2", "cash");
        d.insert(1, std::string(R"("isLeft":)") + left + ",");
        result(d);
        at(3.05);
        EXPECT_EQ(textOf("Txt_WinReson"), std::string(left) == R"("false")" ? "" : "kept") << left;
    }
}

TEST_F(ChessResult, APracticeWinShowsZeroBalancesAndStopsAfterTheCrown) {
    // Has to come before openTable, because the mode is copied into the game record during
    // sign-in.
    mode = GameMode::Practice;
    openTable();
    result(win(0, "u-1", "practice"));
    at(3.05);
    // The message does carry 150 and 80, but practice shows 0 for both.
    EXPECT_EQ(userBalance(), "0");
    EXPECT_EQ(opponentBalance(), "0");
    EXPECT_EQ(scaleOf("chipsIcon_winningUser"), 1);
    EXPECT_EQ(scaleOf("cashIcon_winningUser"), 0);
    EXPECT_EQ(scaleOf("chipsIcon_winningOpp"), 1);
    EXPECT_EQ(scaleOf("chipsIcon_winningcenter"), 1);
    EXPECT_EQ(scaleOf("cashIcon_winningcenter"), 0);
    at(6.55);
    EXPECT_EQ(crownState("Winning_User"), "WinningCrownAnim");
    // Looks every tenth of a second, because the coin sounds for little more than a second and one
    // late check could miss it. In a cash win it would start at 8 s.
    for (double t = 6.6; t < 12; t += 0.1) {
        at(t);
        ASSERT_FALSE(coinPlaying()) << t;
    }
    EXPECT_EQ(scaleOf("WinningChipsAnim"), 0);
    EXPECT_EQ(userBalance(), "0");
}

TEST_F(ChessResult, ACashDrawAddsEachShareAndAPracticeDrawOnlyOpens) {
    openTable();
    // "chips" is each player's share here, not the whole prize.
    result(R"({"type":"2","winner":"","chips":"25","mode":"cash",)" + players("users", 150, 80) + "}");
    at(2.95);
    EXPECT_FALSE(open());
    at(3.05);
    EXPECT_TRUE(open());
    EXPECT_EQ(textOf("Txt_WinReson"), "It is a draw, prize will be divided equally.");
    // Both start without their share: 150 less 25 is 125, and 80 less 25 is 55.
    EXPECT_EQ(userBalance(), "125");
    EXPECT_EQ(opponentBalance(), "55");
    EXPECT_EQ(scaleOf("Txt_WinningUserChipsAnimObj"), 0);
    at(3.95);
    EXPECT_EQ(scaleOf("Txt_WinningUserChipsAnimObj"), 0);
    at(4.05);
    EXPECT_EQ(scaleOf("Txt_WinningUserChipsAnimObj"), 1);
    // The share appears one second after the screen opens and is added to both balances a second
    // later, at 5 s.
    EXPECT_EQ(textOf("Txt_WinningUserChipsAnimObj"), "+25");
    EXPECT_EQ(textOf("Txt_WinningOpponentChipsAnimObj"), "+25");
    EXPECT_EQ(animator("Txt_WinningUserChipsAnimObj")->currentState(), "AddMoneyChess");
    EXPECT_EQ(animator("Txt_WinningOpponentChipsAnimObj")->currentState(), "AddMoneyOppChess");
    at(4.95);
    EXPECT_EQ(userBalance(), "125");
    at(5.05);
    EXPECT_EQ(userBalance(), "150");
    EXPECT_EQ(opponentBalance(), "80");
    // A draw crowns nobody.
    EXPECT_EQ(crownState("Winning_User"), "Default");

    // Without closing the first screen, the open() check below would pass even if the second
    // result opened nothing.
    screen().CloseWinningScreen();
    // The table is already up, so changing the fixture's own mode would no longer have an effect.
    VentroController::Inst->_gameMode = GameMode::Practice;
    result(R"({"type":"5","winner":"","chips":"25","mode":"practice",)" + players("users", 150, 80) + "}");
    at(3.05);
    EXPECT_TRUE(open());
    EXPECT_EQ(textOf("Txt_WinReson"), "Game Draw");
    EXPECT_EQ(userBalance(), "0");
    // Well past the 4 s at which a cash draw shows the shares.
    at(6);
    EXPECT_EQ(scaleOf("Txt_WinningUserChipsAnimObj"), 0);
}

TEST_F(ChessResult, WithoutPlayersTheSeatRecordsShowUnchangedAmounts) {
    openTable();
    // An empty "users" list is accepted, unlike a missing one, and the seat records step in.
    result(R"({"type":"3","winner":"","chips":"25","mode":"cash","users":[]})");
    at(3.05);
    EXPECT_TRUE(open());
    EXPECT_EQ(textOf("Txt_WinningUserName"), "You");
    EXPECT_EQ(textOf("Txt_WinningOpponentName"), "Ravi");
    // The records' 60 and 70 are shown as they are, without taking off the share of 25.
    EXPECT_EQ(userBalance(), "60");
    EXPECT_EQ(opponentBalance(), "70");
}

TEST_F(ChessResult, ResultsTheScreenCannotShowCloseTheAlertAndOpenNothing) {
    openTable();
    // Each entry spoils one thing the result screen needs but keeps a type and a winner, so the
    // alert still appears.
    const std::string bad[] = {
        R"({"type":"0","winner":"u-1","chips":"50","mode":"cash"})",           // no "user"
        R"({"type":"1","winner":"u-2","mode":"cash","user":[]})",              // no "chips"
        R"({"type":"6","winner":"u-2","chips":"50","user":[]})",               // no "mode"
        R"({"type":"7","winner":"u-1","chips":"x","mode":"cash","user":[]})",  // "chips" no number
        R"({"type":"0","winner":"u-1","chips":"5","mode":"cash","user":[{"userId":"u-1","cash":"lots"}]})",
        R"({"type":"2","winner":"","chips":"5","mode":"cash"})",               // a draw without "users"
        R"({"type":"9","winner":"u-1","chips":"5","mode":"cash","user":[]})",  // no such type
    };
    for (const std::string& data : bad) {
        SCOPED_TRACE(data);
        result(data);
        EXPECT_TRUE(popUp().IsShown());
        // The alert is closed at 3 s even though no screen follows, so the player is not left with
        // it.
        at(3.05);
        EXPECT_FALSE(popUp().IsShown());
        // Later than every opening time, including the 5 s of a local win.
        at(8);
        EXPECT_FALSE(open());
        EXPECT_EQ(scaleOf("WinningAnimationScreen"), 0);
    }
    EXPECT_TRUE(logged("chess result screen not opened: no \"user\" list"));
    EXPECT_TRUE(logged("chess draw screen not opened: no \"users\" list"));
    // No type, or no winner: no alert either.
    popUp().CloseErrorPopUp();
    result(R"({"winner":"u-1"})");
    result(R"({"type":"0"})");
    EXPECT_FALSE(popUp().IsShown());
}

TEST_F(ChessResult, ClosingDuringTheChipsAnimationStopsTheRestAndAsksForTheStakeList) {
    openTable();
    // A picture to lose: without it, the null expected after closing would prove nothing.
    GlobalClass::Inst->_opponentProfile = std::make_shared<const engine::TextureSprite>(nullptr);
    result(win(0, "u-1", "cash"));
    // Between the start of the chips at 8 s and the balance update at about 9.3 s.
    at(8.5);
    ASSERT_EQ(userBalance(), "100");
    ASSERT_EQ(click("Btn_WinningClose"), "");
    // The request carries the mode of the match just played, and nothing else was sent since the
    // table opened.
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"});
    EXPECT_TRUE(VentroController::Inst->_ChessUserData.empty());
    EXPECT_FALSE(VentroController::Inst->isOpponentFind);
    EXPECT_FALSE(GS::Inst->IsUserProfileLoadedOnMatchMaking);
    EXPECT_EQ(GlobalClass::Inst->_opponentProfile, nullptr);
    // Past the time of the update: the balance stays at 100, so closing cancelled the steps still
    // waiting.
    at(12);
    EXPECT_EQ(userBalance(), "100");
}

TEST_F(ChessResult, TheCachedAvatarsComeBeforeTheBundlesAndNoneEmptiesTheImage) {
    bundle = "login";  // a bundle without the avatar sprites
    openTable();
    // A sprite without a texture is enough, because the check below compares only which object the
    // image holds.
    auto picture = std::make_shared<const engine::TextureSprite>(nullptr);
    GlobalClass::Inst->_userProfile = picture;
    result(win(0, "u-1", "cash"));
    at(3.05);
    const engine::Image* avatar = find("UserProfile_Winning")->getComponent<engine::Image>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->picture().get() == picture.get());
    // The opponent has neither a cached picture nor a sprite in this bundle, so the image ends up
    // empty instead of keeping an old avatar.
    EXPECT_EQ(spriteOf(find("OpponentProfile_Winning")), "");
}

TEST_F(ChessResult, ThePoolReportersOnlyNoteTheCallWithoutAPoolTable) {
    openTable();
    // Both calls have to return normally on a chess table, leaving a log line and sending nothing.
    screen().ShareWinningData(0);
    screen().CheckOpponentAndDecideWinner(Json::object());
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(logged("no pool table to report seat 0 as winner to"));
    EXPECT_TRUE(logged("no pool table to report the local player as winner to"));
}

// Between two deals: the countdown's ticks, texts, menu lock, close of the result screen, restart and
// cancel; the round reset by kind of table; the seats' points and cash badges; the held balance updates;
// the check for enough players for the next deal.

#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/ui/Button.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"

namespace tabletest {
namespace {

// The waits are measured from a fixed start time, so the length of earlier waits does not add up
// over a long test. The seat helpers go through seatShowing(), which reads the running table and
// throws when no view shows the seat, so join a table before using them.
class TableCountdown : public TableScene {
  protected:
    /// Runs until `seconds` after `since`.
    void until(double since, double seconds) { runFor(since + seconds - now()); }
    std::string timerText() { return textOf("StartTimerText"); }
    bool menuUsable() {
        auto* b = find("Btn_Menu")->getComponent<engine::Button>();
        return b->interactable();
    }
    WinningRummy& result() { return *WinningRummy::Inst; }
    // A scale stands for visibility in these tests: 1 is shown and 0 is hidden, while the object
    // itself stays in the scene.
    float labelScale(int si) { return seatShowing(si).Lable_UserStatus->transform().localScale().x; }
    std::string badgeOf(int si) { return seatShowing(si).BadgeText(); }
    /// The badge's text whether or not the badge shows.
    std::string badgeTextOf(int si) { return seatShowing(si).BadgeTextElement()->text(); }
    float badgeScale(int si) { return seatShowing(si).Bg_UserPoint_Chips->transform().localScale().x; }
};

// Ticks fall at 0.1 s, 1.1 s, 2.1 s and so on, so the checks at n + 0.15 s read the text just
// after a tick. The close is not tied to a tick: it comes at 10 - 2 = 8 s and is bracketed by
// checks at 7.95 s and 8.05 s.
TEST_F(TableCountdown, TicksEverySecondLocksTheMenuAndClosesTheResultTwoSecondsBeforeTheEnd) {
    joinWith(4, 0, {1});
    ui().timerStartInstruction = "New game begins in";
    // The result screen and the pop-up are both opened before the start, so that the close at 8 s
    // has something to hide.
    result().ManageWinningScreen(1);
    ErrorPopUp::ShowOneButtonPopUp("Note", "a message", "");
    ASSERT_TRUE(ErrorPopUp::Inst->IsShown());
    const double t0 = now();
    // The number arrives as a string that itself contains quotes, and it must still be read as 10.
    event("RTS", R"({"timer":"\"10\""})");
    EXPECT_TRUE(model().IsTimerRunning);
    // A start swaps the two timer displays of the result screen, and a cancel swaps them back. The
    // counter holds "-" until the first tick writes a number.
    EXPECT_EQ(result().TempTimerScale(), 0);
    EXPECT_EQ(result().RoundTimerScale(), 1);
    EXPECT_EQ(result().CenterText(), "-");
    until(t0, 0.05);
    EXPECT_EQ(timerText(), "");  // the first tick comes 0.1 s after the start
    until(t0, 0.15);
    EXPECT_EQ(timerText(), "New game begins in 10 second(s)");
    EXPECT_EQ(result().CenterText(), "10");
    EXPECT_EQ(scaleOf("StartTimerBg"), 1);
    // The tick at 5.1 s shows 10 - 5 = 5, the last value at which the menu is still usable.
    until(t0, 5.15);
    EXPECT_EQ(timerText(), "New game begins in 5 second(s)");
    EXPECT_TRUE(menuUsable());
    EXPECT_FALSE(model().IsTimeLessThanOne);
    until(t0, 6.15);
    EXPECT_EQ(timerText(), "New game begins in 4 second(s)");
    EXPECT_FALSE(menuUsable());  // locked at the tick that shows 4
    // This flag turns true together with the menu lock, with 4 seconds left and not below one.
    EXPECT_TRUE(model().IsTimeLessThanOne);
    until(t0, 7.95);
    EXPECT_EQ(result().ScreenScale(), 1);
    EXPECT_TRUE(ErrorPopUp::Inst->IsShown());
    until(t0, 8.05);
    EXPECT_EQ(result().ScreenScale(), 0);
    EXPECT_FALSE(ErrorPopUp::Inst->IsShown());
    until(t0, 9.15);
    EXPECT_EQ(timerText(), "New game begins in 1 second(s)");
    EXPECT_EQ(result().CenterText(), "1");
    // The tick that reaches 0 hides the panel at once: 0 never shows in the table's text.
    until(t0, 10.15);
    EXPECT_EQ(timerText(), "");
    EXPECT_EQ(scaleOf("StartTimerBg"), 0);
    EXPECT_EQ(result().CenterText(), "-");
    EXPECT_FALSE(model().IsTimerRunning);
    // Waiting more than two further seconds proves that the repeating tick itself has stopped, not
    // merely that its text is hidden.
    until(t0, 12.5);
    EXPECT_EQ(timerText(), "");
    EXPECT_FALSE(TimeManager::Inst->isInvoking(TimeManager::kTick));
}

TEST_F(TableCountdown, AShortCountdownLocksAtOnceAndAFractionShowsInTheTextButNotTheCounter) {
    joinWith(4, 0, {1});
    result().ManageWinningScreen(1);
    double t0 = now();
    TimeManager::Inst->StartNewRoundTimer(3);
    // A start value of 3 is already under the lock limit of 4, so the very first tick locks the
    // menu.
    until(t0, 0.15);
    EXPECT_EQ(timerText(), "New Game Start In 3 second(s)");
    EXPECT_FALSE(menuUsable());
    // The close is due at 3 - 2 = 1 s, before the second tick at 1.1 s.
    until(t0, 0.95);
    EXPECT_EQ(result().ScreenScale(), 1);
    until(t0, 1.05);
    EXPECT_EQ(result().ScreenScale(), 0);

    t0 = now();
    // This start comes while the countdown from 3 is still running and the menu is locked, so it
    // covers a restart as well.
    TimeManager::Inst->StartNewRoundTimer(5.5f);
    EXPECT_TRUE(menuUsable());  // the start resets the table
    until(t0, 0.15);
    EXPECT_EQ(timerText(), "New Game Start In 5.5 second(s)");
    // The counter cuts the fraction off and does not round: 5.5 gives 5 here, and 1.5 gives 1
    // further down.
    EXPECT_EQ(result().CenterText(), "5");
    until(t0, 4.15);
    EXPECT_EQ(timerText(), "New Game Start In 1.5 second(s)");
    EXPECT_EQ(result().CenterText(), "1");
    // The tick that shows 0.5 goes below 0 and ends the countdown in the same tick.
    until(t0, 5.15);
    // From 5.5 the ticks hold 5.5, 4.5, 3.5, 2.5, 1.5 and, at 5.1 s, 0.5, which is the last. A
    // whole start value behaves differently: from 10, the text with 1 stands for a full second
    // until the tick at 10.1 s ends the countdown.
    EXPECT_EQ(timerText(), "");
    EXPECT_EQ(result().CenterText(), "-");
    EXPECT_FALSE(model().IsTimerRunning);
}

TEST_F(TableCountdown, ARestartTicksOnceFromTheNewValueAndACancelLeavesTheCloseScheduled) {
    joinWith(4, 0, {1});
    const double t0 = now();
    event("RTS", R"({"timer":"10"})");
    until(t0, 2.5);
    event("RTS", R"({"timer":"5"})");
    until(t0, 2.65);
    EXPECT_EQ(timerText(), "New Game Start In 5 second(s)");
    until(t0, 3.55);  // the old tick time 3.1 passed without a tick
    EXPECT_EQ(timerText(), "New Game Start In 5 second(s)");
    until(t0, 3.65);
    EXPECT_EQ(timerText(), "New Game Start In 4 second(s)");
    until(t0, 5.55);  // the new close, at 5 - 2 s after the restart
    EXPECT_EQ(result().ScreenScale(), 0);

    // The screen is opened after the restart's close at 5.5 s has passed, so only the first
    // start's close at 8 s is left to hide it.
    result().ManageWinningScreen(1);
    TimeManager::Inst->CancelTimer("test");
    EXPECT_EQ(timerText(), "");
    EXPECT_EQ(scaleOf("StartTimerBg"), 0);
    EXPECT_EQ(result().TempTimerScale(), 1);
    EXPECT_EQ(result().RoundTimerScale(), 0);
    EXPECT_FALSE(model().IsTimerRunning);
    until(t0, 7.95);
    EXPECT_EQ(timerText(), "");  // no tick after the cancel
    EXPECT_EQ(result().ScreenScale(), 1);
    until(t0, 8.05);  // the first start's close still comes
    EXPECT_EQ(result().ScreenScale(), 0);
}

// One row holds the state set before a start and what is expected after it. A label that does not
// survive is expected at scale 0.
struct ResetCase {
    const char* name;
    TypeOfRummy kind;
    const char* newGameType;
    UserStatus before;
    UserStatus after;
    bool eliminatedStays;  // the "Eliminated" label survives
    bool droppedStays;     // the "DROPPED" label survives
    float scoreBox;        // -1: unchanged
};

// Points and raise tables clear the player's status and both labels. A pool table's new round
// keeps "Eliminated", a deals table's new game clears it, and a pool table with no announced start
// keeps status and labels. A player who stood up stays so, and the score box is hidden.
TEST_F(TableCountdown, TheStartResetsTheTableByKindAndByHowTheNextDealStarts) {
    const ResetCase cases[] = {
        {"points", TypeOfRummy::POINTS_RUMMY, "", UserStatus::Playing, UserStatus::None, false, false, -1},
        {"points, stood up", TypeOfRummy::POINTS_RUMMY, "", UserStatus::StandUp, UserStatus::StandUp, false,
         false, 0},
        {"raise", TypeOfRummy::RAISE_RUMMY, "newround", UserStatus::Drop, UserStatus::None, false, false, -1},
        {"pool, new round", TypeOfRummy::POOL_RUMMY, "newround", UserStatus::Drop, UserStatus::None, true,
         false, -1},
        {"deals, new game", TypeOfRummy::DEALS_RUMMY, "newgame", UserStatus::Drop, UserStatus::None, false,
         false, -1},
        {"pool, nothing yet", TypeOfRummy::POOL_RUMMY, "", UserStatus::Drop, UserStatus::Drop, true, true,
         -1},
    };
    joinWith(4, 0, {1, 2});
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        model()._TypeOfRummy = c.kind;
        table().newGameTypeString = c.newGameType;
        table()._UserStatus = c.before;
        table()._GameState = GameState::TurnPass;
        // Seats 1 and 2 each carry one of the two labels, so a row can tell which kind the reset
        // removes.
        seatShowing(1).ShowStatusLable(1, "Eliminated");
        seatShowing(2).ShowStatusLable(1, "DROPPED");
        ui().ShowTotalScore(1, "test");
        ui().ShowDropView(1);
        ui().EnablePlayingBtn(false);
        // The alert is given 60 s, so it cannot run out by itself before the check; only the reset
        // can hide it.
        ui().StartAlertMsg("something", 200, 60, true);
        frames(1);
        TimeManager::Inst->StartNewRoundTimer(10);
        EXPECT_EQ(table()._UserStatus, c.after);
        EXPECT_EQ(labelScale(1), c.eliminatedStays ? 1 : 0);
        EXPECT_EQ(labelScale(2), c.droppedStays ? 1 : 0);
        // The box was shown just before the start, so "unchanged" means a scale of 1.
        EXPECT_EQ(scaleOf("YourScoreBg"), c.scoreBox < 0 ? 1 : c.scoreBox);
        // The alert, the Drop view and the menu are reset in every row, also in the one that keeps
        // status and labels.
        EXPECT_EQ(scaleOf("AlertMsgBg"), 0);
        EXPECT_EQ(scaleOf("DropViewBg"), 0);
        EXPECT_TRUE(menuUsable());
        // The countdown is stopped here so that it does not run on into the next row's setup.
        TimeManager::Inst->CancelTimer();
    }
}

TEST_F(TableCountdown, RoundResultsShowEachSeatsPointsAndAGameResultClearsThem) {
    joinWith(4, 0, {1, 2}, R"({"gt":"Deal","deals":"3","tie":"false"})");
    // The list holds an empty record and a player who is not at the table, and "o-1" stands at
    // index 2 although that player sits at seat 1. Matching by position instead of by "uid" would
    // give seat 2 the 80.5 points.
    const char* round = R"({"tst":"roundWinnerDeclared","pi":[{"uid":"u-1","dps":"20","tdps":"45"},{},)"
                        R"({"uid":"o-1","dps":"0","tdps":"80.5"},{"uid":"o-9","dps":"7","tdps":"7"}]})";
    // Seat 2 has no record in the message. Its badge is hidden first, so an unwanted update would
    // make it visible.
    seatShowing(2).Bg_UserPoint_Chips->transform().setLocalScale({0, 0, 0});
    table().UpdatePointsOfUser(Json::parse(round));
    EXPECT_EQ(badgeOf(0), "45 PTS");  // deals: the total points
    EXPECT_EQ(badgeOf(1), "80.5 PTS");
    EXPECT_EQ(badgeScale(1), 1);
    EXPECT_EQ(badgeScale(2), 0);  // no record: unchanged

    model()._TypeOfRummy = TypeOfRummy::POOL_RUMMY;
    table().UpdatePointsOfUser(Json::parse(round));
    EXPECT_EQ(badgeOf(0), "20 PTS");  // pool: the deal's points
    EXPECT_EQ(badgeOf(1), "0 PTS");
    // A record that does not read is skipped with a line; the others still count.
    table().UpdatePointsOfUser(Json::parse(
        R"({"tst":"roundWinnerDeclared","pi":[{"uid":"u-1","dps":"many"},{"uid":"o-1","dps":"33"}]})"));
    EXPECT_EQ(badgeOf(0), "20 PTS");
    EXPECT_EQ(badgeOf(1), "33 PTS");
    EXPECT_TRUE(logged("a round result record is skipped: \"dps\" is no number"));

    model()._TableData.BootValue = 25;
    // The table name contains no "25", so the header check below cannot be met by the name.
    model()._TableData.TableName = "101 Pool";
    // The list is empty, yet every seat's text goes to 0: the clearing does not depend on records.
    table().UpdatePointsOfUser(Json::parse(R"({"tst":"winnerDeclared","pi":[]})"));
    EXPECT_EQ(badgeOf(0), "0 PTS");
    EXPECT_EQ(badgeOf(1), "0 PTS");
    EXPECT_EQ(badgeTextOf(2), "0 PTS");
    EXPECT_EQ(badgeScale(2), 0);  // its visibility is left
    EXPECT_NE(ui().HeaderLine().find("25"), std::string::npos) << ui().HeaderLine();
}

TEST_F(TableCountdown, PlayingCashShowsOnlyOnPointsTablesAndBalanceUpdatesWaitForTheChips) {
    joinWith(4, 0, {1, 2});
    struct Case {
        const char* data;
        int seat;
        const char* badge;
    } cases[] = {
        {R"({"si":1,"uid":"o-1","upc":"1250","reason":"x"})", 1, "1,250.00"},
        {R"({"si":"2","uid":"\"o-2\"","upc":"1234567.5"})", 2, "12,34,567.50"},
        {R"({"si":2,"uid":"o-1","upc":"9"})", 1, "1,250.00"},  // seat and user do not match: unchanged
        {R"({"si":1,"uid":"o-1","upc":"lots"})", 1, "1,250.00"},
    };
    // The rows run in order on one table. The last two are refused and expect the 1,250.00 that
    // the first row wrote. The second shows that a seat sent as text and a quoted user id are
    // accepted, and that digits are grouped as 12,34,567.50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        event("UPC", c.data);
        EXPECT_EQ(badgeTextOf(c.seat), c.badge);
    }
    EXPECT_TRUE(logged("\"UPC\" ignored: \"upc\" is no number"));

    // The same event that changed the badge on a points table leaves it alone once the table is a
    // pool table.
    model()._TypeOfRummy = TypeOfRummy::POOL_RUMMY;
    event("UPC", R"({"si":1,"uid":"o-1","upc":"5"})");
    EXPECT_EQ(badgeTextOf(1), "1,250.00");

    const std::string before = badgeTextOf(1);
    // These balance updates are only queued, in order of arrival, and the badge keeps its text.
    event("UTC", R"({"uid":"o-1","si":1,"chips":"70","totalCash":"8"})");
    event("UTC", R"({"uid":"u-1","si":0,"chips":"10","totalCash":"2"})");
    ASSERT_EQ(table().UTCList.size(), 2u);
    EXPECT_EQ(table().UTCList[0]["uid"], "o-1");
    EXPECT_EQ(badgeTextOf(1), before);
}

// With one other player the table has 2 of the 3 it needs. QuikPlay waits even during a started
// round, a private table waits only when its status is empty or "winnerDeclared", and mode None
// does not wait.
TEST_F(TableCountdown, TooFewPlayersForTheNextDealBringTheWaitingAlertAndStopTheCountdown) {
    struct Case {
        RummyPlayingMode mode;
        const char* status;
        bool waits;
    } cases[] = {
        {RummyPlayingMode::QuikPlay, "RoundStarted", true},
        {RummyPlayingMode::PrivateTable, "RoundStarted", false},
        {RummyPlayingMode::PrivateTable, "winnerDeclared", true},
        {RummyPlayingMode::PrivateTable, "", true},
        {RummyPlayingMode::None, "", false},
    };
    joinWith(4, 0, {1}, R"({"minS":3})");
    model()._TableData.TableCareatorId = "u-1";
    model()._TableData.PrivateTableInviteCode = "PX7";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The alert and invite code of the row before are removed, so that what is seen afterwards
        // comes from this row's check.
        ui().HideAlertmsg();
        table().HideInviteButtton();
        // Each row needs a running countdown, because the check must stop it when the table waits
        // and leave it running otherwise.
        TimeManager::Inst->StartNewRoundTimer(10);
        GS::Inst->_rummyPlayingMode = c.mode;
        model()._TableData.TableStatus = c.status;
        table().CheckPlayerForNextRound();
        frames(1);
        EXPECT_EQ(ui().AlertText(), c.waits ? "Waiting for other players to join." : "");
        EXPECT_EQ(model().IsTimerRunning, !c.waits);
        // Only a waiting private table shows the invite code; QuikPlay waits without one.
        const bool code = c.waits && c.mode == RummyPlayingMode::PrivateTable;
        EXPECT_EQ(scaleOf("Bg_UserInviteCode"), code ? 1 : 0);
        if (code) {
            EXPECT_EQ(textOf("UserInviteCode"), "PX7");
        }
    }
    // Enough players: nothing.
    model()._TableData.AvailablePlayer = 3;
    ui().HideAlertmsg();
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::QuikPlay;
    // Three available players just meet the minimum of three, so equality counts as enough and no
    // alert appears.
    table().CheckPlayerForNextRound();
    frames(1);
    EXPECT_EQ(ui().AlertText(), "");
}

// The first alert would end at 2 s and the second, started at 1 s for 3 s, ends at 4 s. The check
// at 2.5 s lies between the two ends, and the one at 4.5 s after both.
TEST_F(TableCountdown, AnEarlierAlertsCloseLeavesALaterAlertShowing) {
    joinWith(4, 0, {1, 2, 3});
    const double t0 = now();
    ui().StartAlertMsg("first", 200, 2, true);
    until(t0, 1);
    ui().StartAlertMsg("second", 200, 3, true);
    until(t0, 2.5);  // the first alert's time is up
    EXPECT_TRUE(ui().AlertShown());
    EXPECT_EQ(ui().AlertText(), "second");
    until(t0, 4.5);  // and the second's
    EXPECT_FALSE(ui().AlertShown());
}

}  // namespace
}  // namespace tabletest

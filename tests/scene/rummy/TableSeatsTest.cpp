// The rummy table's start and seats: the ring turned so the player sits first, seating from "pi" and
// "RMJT", the seat tags, the glows, the invite panel, the alerts, the turn ring and the leave roads.

#include "TableFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/TimeManager.h"
#include "shell/GlobalClass.h"
#include "shell/SoundManager.h"

using namespace tabletest;

namespace {

// Adds helpers that set up the ring and the cards directly, so that a test can go through many
// arrangements at one table without a new join for each.
class TableSeats : public TableScene {
  protected:
    /// Turns the ring for `seats` seats with the player at `mySeat`: the child of "Users" each server seat
    /// shows, in child order, "-" for children out of the ring.
    std::string turnRing(int seats, int mySeat) {
        // Seat count and own seat are written straight into the model, and the player list is
        // emptied so that no one is seated. For 4 seats with the player at seat 2 the result is
        // "23-0-1": ring place k shows server seat (2 + k) % 4, on children 1, 2, 4 and 6.
        model()._TableData.MaximumSeatOnTable = seats;
        model()._MyData.seatIndex = mySeat;
        model().AllUserOnTableData = Json::array();
        // This call chooses the children that form the ring and fills `playerList`. The next one
        // numbers them from the player's own seat, so the order of the two matters.
        table().SetAndShowOnTable();
        table().SetOtherPlayerSitPositionBasedOnMySeatInsex();
        std::string out;
        for (int k = 0; k < 6; ++k) {
            RummyPlayer* v = find("Users/" + std::to_string(k + 1))->getComponent<RummyPlayer>();
            bool inRing = false;
            // Membership is tested by pointer in `playerList`, not by the index on the child: the
            // same six children serve every case, and a number on a child does not tell whether it
            // is in the ring.
            for (const auto& h : table().playerList) inRing = inRing || h.get() == v;
            out += inRing ? std::to_string(v->playerSitedWithIndex) : "-";
        }
        return out;
    }
    engine::SceneObject* glow(const char* name) { return find(name); }
    // Sets the suit and number the glow rule is tested with; the object's name stays as it was.
    void setCard(const char* object, const char* suit, int number) {
        CardController* c = find(object)->getComponent<CardController>();
        c->type = suit;
        c->number = number;
    }
    engine::Image* ringImage(int si) { return seatShowing(si).Timer->getComponent<engine::Image>(); }
};

TEST_F(TableSeats, TheRingPutsThePlayerFirstForEverySeatCountAndOwnSeat) {
    // One join loads the scene. After that `turnRing` rearranges the same table for each case.
    joinWith(6, 0, {});
    struct Case {
        int seats, mySeat;
        const char* children;  // the server seat each of the six children shows
    };
    // Two seats use children 1 and 4, four seats use 1, 2, 4 and 6, so the players sit opposite
    // each other. An own seat outside the ring, such as -1, 4 of 4 or 9 of 6, gives the same order
    // as seat 0 instead of a wrong turn or a bad index.
    const Case cases[] = {
        {2, 0, "0--1--"},  {2, 1, "1--0--"}, {4, 0, "01-2-3"}, {4, 2, "23-0-1"},
        {4, 3, "30-1-2"},  {6, 0, "012345"}, {6, 5, "501234"}, {6, 3, "345012"},
        {4, -1, "01-2-3"}, {4, 4, "01-2-3"}, {6, 9, "012345"}, {2, -1, "0--1--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnRing(c.seats, c.mySeat), c.children) << c.seats << " " << c.mySeat;
    // Children out of a two-seat ring are hidden; a four-seat ring shows its own four.
    turnRing(2, 0);
    // Hidden means scale 0 here; the object stays in the scene and can be found and shown again by
    // a later ring.
    EXPECT_EQ(scaleOf("Users/2"), 0);
    EXPECT_EQ(scaleOf("Users/6"), 0);
    // Child 2 was hidden a moment ago by the two-seat ring, so a new ring has to restore the scale
    // of its children as well as hide the rest.
    turnRing(4, 0);
    EXPECT_EQ(scaleOf("Users/2"), 1);
    EXPECT_EQ(scaleOf("Users/3"), 0);
    // There is no ring for five seats. The list ends up empty rather than keeping the four
    // children from before, and `isAllSeatAllow` must be false for it: "every seat is taken" would
    // otherwise hold for no seats at all.
    model()._TableData.MaximumSeatOnTable = 5;
    table().SetAndShowOnTable();
    EXPECT_TRUE(table().playerList.empty());
    EXPECT_FALSE(table().isAllSeatAllow());
}

TEST_F(TableSeats, TheTableInfoSeatsEveryPlayerAndALaterSeatJoins) {
    joinWith(4, 2, {0, 3});
    // Each entry reads as ring place, server seat and player name, with "-" for an empty seat.
    // With the player at seat 2 of 4, the places show seats 2, 3, 0 and 1.
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:-");
    RummyPlayer& me = seatShowing(2);
    EXPECT_EQ(me.object().name(), "1");
    EXPECT_EQ(me.Txt_UserChips->text(), "1500");  // practice: "Chips"
    EXPECT_EQ(me.UserProfile->spriteName(), "4");
    // `BadgeText` reports what can be seen, while the text element below it is filled all the
    // same. Both are checked, because a badge that is merely hidden still needs the right text
    // once it is shown.
    EXPECT_EQ(me.BadgeText(), "");  // points tables keep the badge hidden
    EXPECT_EQ(me.BadgeTextElement()->text(), "1,200");
    EXPECT_EQ(scaleOf("Users/1"), 1);
    EXPECT_EQ(table()._UserStatus, UserStatus::Playing);
    EXPECT_EQ(scaleOf("YourScoreBg"), 1);
    EXPECT_EQ(ui().AlertText(), "Waiting for other players to join.");

    // A seat that is taken stays; an unknown seat changes nothing; the fourth player fills the table.
    event("RMJT", engine::writeJson(seatEntry(3, "x-9")));
    // Seat 7 does not exist in a ring of four, so the entry finds no child and the waiting alert
    // stays up.
    event("RMJT", engine::writeJson(seatEntry(7, "x-7")));
    EXPECT_EQ(seatShowing(3)._PlayerData.userId, "o-3");
    EXPECT_TRUE(ui().AlertShown());
    // Seat 1 is the last free one. "ap" goes into the available player count, and "pp" is
    // deliberately not a number.
    event("RMJT", engine::writeJson(seatEntry(1, "o-1", R"({"ap":4,"pp":"seven"})")));
    EXPECT_EQ(ring(), "0:2:P-u-1 1:3:P-o-3 2:0:P-o-0 3:1:P-o-1");
    EXPECT_EQ(model()._TableData.AvailablePlayer, 4);
    // A picture that is no number shows the default avatar; the seat is taken all the same.
    EXPECT_EQ(seatShowing(1).UserProfile->spriteName(), "DefaultProfile_User");
    EXPECT_FALSE(ui().AlertShown());  // every seat taken, the player playing
    EXPECT_TRUE(table().isAllSeatAllow());
}

TEST_F(TableSeats, ABadSeatEntryStaysEmptyAndSkipsTheAlertCheck) {
    // No other player joins, so seat 1 is free and the waiting alert is up before the bad entries
    // arrive.
    joinWith(2, 0, {});
    EXPECT_TRUE(ui().AlertShown());
    // "upc" fails to parse, and the whole entry is given up before the seat is taken. In a
    // two-seat table a good entry here would fill the ring and take the alert down, so the alert
    // still showing also proves that the later step was skipped.
    event("RMJT", engine::writeJson(seatEntry(1, "o-1", R"({"upc":"much"})")));
    EXPECT_EQ(seatShowing(1)._SeatStatus, SeatStatus::Empty);
    EXPECT_TRUE(logged("a seat entry is dropped: \"upc\" is no number"));
    event("RMJT", R"({"uid":"o-1"})");
    EXPECT_TRUE(logged("a seat entry is dropped: \"si\" is missing"));
    EXPECT_TRUE(ui().AlertShown());
}

TEST_F(TableSeats, EachSeatStatusGivesItsTagAndThePlayersStanding) {
    joinWith(6, 0, {1, 2, 3});
    struct Case {
        const char* status;
        const char* label;
        UserStatus mine;
    };
    // The order counts: "other" expects `StandUp` because the case before it set that standing and
    // an unknown status leaves it alone. Moved elsewhere in the list, it would need another
    // expected value.
    const Case cases[] = {
        {"declare", "DECLARED", UserStatus::Declare}, {"finish", "", UserStatus::Finish},
        {"playing", "", UserStatus::Playing},         {"watch", "", UserStatus::Watching},
        {"drop", "DROPPED", UserStatus::Drop},        {"standup", "", UserStatus::StandUp},
        {"other", "", UserStatus::StandUp},  // unknown: the standing stays
    };
    for (const Case& c : cases) {
        RummyPlayer& other = seatShowing(1);
        other._PlayerData.userStatus = c.status;
        // `SetUserTag` takes the status from the seat's player data. The other seat goes first,
        // then the own one; the standing compared at the end of the loop is the own seat's.
        table().SetUserTag(other);
        EXPECT_EQ(other.StatusText(), c.label) << c.status;
        RummyPlayer& me = seatShowing(0);
        me._PlayerData.userStatus = c.status;
        table().SetUserTag(me);
        EXPECT_EQ(me.StatusText(), c.label) << c.status;
        EXPECT_EQ(table()._UserStatus, c.mine) << c.status;
    }
    // The watcher's alert stays; the drop view, hidden buttons and glows off come with the own drop.
    RummyPlayer& me = seatShowing(0);
    // The button and both glows are switched on first, so that the own drop has something to turn
    // off. Without this the checks for hidden ones would hold before the call too.
    ui().ShowDropBtn(1);
    find("OpenCardGlow")->setActive(true);
    find("CloseCardGlow")->setActive(true);
    me._PlayerData.userStatus = "drop";
    table().SetUserTag(me);
    EXPECT_EQ(scaleOf("DropViewBg"), 1);
    EXPECT_EQ(scaleOf("CardDisableBg"), 1);
    EXPECT_EQ(ui().VisibleButtons(), "");
    EXPECT_FALSE(find("OpenCardGlow")->activeSelf());
    EXPECT_FALSE(find("CloseCardGlow")->activeSelf());
    me._PlayerData.userStatus = "watch";
    table().SetUserTag(me);
    EXPECT_EQ(scaleOf("YourScoreBg"), 0);
    // Far longer than an ordinary alert needs to close by itself, so the text still being there
    // shows that the watching alert has no such end.
    runFor(100);
    EXPECT_EQ(ui().AlertText(), PlayingUIRummy::kWatchingMode);
    // Seats 4 and 5 complete the ring of six. For a playing user the last seat to fill takes the
    // alert down; here the own standing is watching, so it must not.
    event("RMJT", engine::writeJson(seatEntry(4, "o-4")));
    event("RMJT", engine::writeJson(seatEntry(5, "o-5")));
    EXPECT_TRUE(table().isAllSeatAllow());
    EXPECT_TRUE(ui().AlertShown());  // a watcher keeps the watching alert
}

TEST_F(TableSeats, TheOpenGlowCountsJokersByTheWildRuleAndTheFirstPick) {
    joinWith(2, 0, {1});
    // The wild card gives the number 7 for all suits: both "f" 7 and "c" 7 count as jokers in the
    // cases below.
    setCard("WildCard", "k", 7);
    struct Case {
        const char* suit;
        int number;
        bool discards, firstPick, shown;
    };
    const Case cases[] = {
        {"f", 3, true, false, true},    // discards on the deck
        {"f", 3, false, false, false},  // nothing to take: unchanged (off)
        {"f", 7, false, true, true},    // a wild card at the first pick
        {"c", 7, true, false, false},   // a wild card later: never
        {"j", 0, false, false, false},  // a printed joker later: never
        {"j", 0, false, true, true},
    };
    for (const Case& c : cases) {
        // Off before each case, because a call with nothing to take leaves the glow as it was. A
        // glow left on by the case before would otherwise be read as this one's result.
        find("OpenCardGlow")->setActive(false);
        setCard("OpenCard", c.suit, c.number);
        // One discarded card stands for a pile that can be taken from. "c" 7 has such a pile and
        // still gets no glow, since a joker can be picked up only at the first pick.
        CardManager::Inst->DiscardedCardList =
            c.discards ? std::vector<std::string>{"f-3-1"} : std::vector<std::string>{};
        model().canPickFirstCard = c.firstPick;
        table().ShowOpenGlow(true);
        EXPECT_EQ(find("OpenCardGlow")->activeSelf(), c.shown) << c.suit << c.number;
    }
    // A printed-joker indicator makes no natural card wild.
    setCard("WildCard", "j", 7);
    setCard("OpenCard", "f", 7);
    CardManager::Inst->DiscardedCardList = {"f-7-1"};
    model().canPickFirstCard = false;
    table().ShowOpenGlow(true);
    EXPECT_TRUE(find("OpenCardGlow")->activeSelf());
    table().ShowOpenGlow(false);
    EXPECT_FALSE(find("OpenCardGlow")->activeSelf());
    table().ShowCloseGlow(true);
    // The finish glow is set by hand so that `DisableAllGlow` has to reach it as well as the close
    // glow.
    find("FinishCardGlow")->setActive(true);
    table().DisableAllGlow();
    EXPECT_FALSE(find("CloseCardGlow")->activeSelf());
    EXPECT_FALSE(find("FinishCardGlow")->activeSelf());
}

TEST_F(TableSeats, APrivateTableShowsItsCodeOnlyToItsCreator) {
    // "_ip" makes the table private, "tjid" is the code and "tci" the creator's user id. As "tci"
    // is the player's own id, the join already shows the panel.
    joinWith(4, 0, {}, R"({"_ip":"1","tjid":"XK42","tci":"u-1"})");
    EXPECT_EQ(GS::Inst->_rummyPlayingMode, RummyPlayingMode::PrivateTable);
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 1);
    EXPECT_EQ(textOf("UserInviteCode"), "XK42");
    // The creator and the playing mode are now spoiled one at a time, with the other one right, so
    // each condition is shown to hide the panel by itself.
    model()._TableData.TableCareatorId = "o-9";
    table().SetUserInviteCode("XK42");
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 0);
    model()._TableData.TableCareatorId = "u-1";
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::QuikPlay;
    table().SetUserInviteCode("XK42");
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 0);
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::PrivateTable;
    // Both conditions hold again and the panel comes back, which gives the hide call below
    // something to close.
    table().SetUserInviteCode("XK42");
    table().HideInviteButtton();
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 0);
}

TEST_F(TableSeats, AlertsFitTheirTextAndCloseByThemselvesExceptTheWatchingOne) {
    joinWith(2, 0, {}, R"({"tst":"RoundStarted"})");
    EXPECT_FALSE(ui().AlertShown());  // a round under way: no waiting alert
    // The third argument is the time in seconds. The first alert would stay for 60, but the second
    // takes its place in the same strip and ends after 3.
    ui().StartAlertMsg("Waiting for other players to join.", 200, 60, true);
    ui().StartAlertMsg("Please wait for your turn", 200, 3, true);
    EXPECT_EQ(ui().AlertText(), "Please wait for your turn");
    // The strip's width follows the text: 25 characters at 9 each plus 20 give 245, while the
    // height stays at 35.
    EXPECT_EQ(find("AlertMsgBg")->getComponent<engine::RectTransform>()->size().x, 25 * 9 + 20);
    EXPECT_EQ(find("AlertMsgBg")->getComponent<engine::RectTransform>()->size().y, 35);
    runFor(3.1);
    EXPECT_FALSE(ui().AlertShown());  // the first routine to end hides the strip
    ui().StartAlertMsg(PlayingUIRummy::kWatchingMode, 200, 200, false);
    // Even with one second to run, the watching text is still there after two. It takes the
    // explicit `HideAlertmsg` to close it, which clears the text too.
    ui().StartAlertMsg(PlayingUIRummy::kWatchingMode, 200, 1, true);
    runFor(2);
    EXPECT_TRUE(ui().AlertShown());
    ui().HideAlertmsg();
    EXPECT_FALSE(ui().AlertShown());
    EXPECT_EQ(ui().AlertText(), "");
}

TEST_F(TableSeats, TheTurnRingTurnsRedInItsLastQuarterAndWarnsOnlyOnTheOwnTurn) {
    joinWith(2, 0, {1});
    // The ring's fill is the time left divided by this length. The last quarter of 30 seconds
    // starts at 7.5 left, so the two runs below stop on either side of it: 7.6 left after 22.4
    // seconds, then 7.4 after 0.2 more.
    model().UserTurnTimer = 30;
    engine::AudioSource* warning = SoundManager::Inst->asTimeOuAudio.get();
    for (bool mine : {false, true}) {
        RummyPlayer& seat = seatShowing(mine ? 0 : 1);
        table().IsMyTurn = mine;
        warning->stop();
        // The warning is recognised by the clip on the shared audio source. Clearing it before
        // each start keeps a clip from an earlier pass from counting.
        warning->setClip(nullptr);
        seat.StartTurnTimer(30);
        EXPECT_EQ(seat._TimeState, TimerState::Running);
        // The other seat of a two-seat ring is child 4, not child 2.
        EXPECT_EQ(scaleOf(mine ? "Users/1/Bg_Timer" : "Users/4/Bg_Timer"), 1);
        runFor(22.4);
        engine::Image* ring = seat.Timer->getComponent<engine::Image>();
        EXPECT_EQ(ring->color().g, 1) << "green before the last quarter";
        EXPECT_NEAR(ring->fillAmount(), 7.6 / 30, 0.01);
        EXPECT_FALSE(warning->clip());
        runFor(0.2);
        EXPECT_EQ(ring->color().r, 1) << "red in the last quarter";
        EXPECT_EQ(static_cast<bool>(warning->clip()), mine);
        if (mine) {
            EXPECT_EQ(warning->clip()->name, "timesUp");
        }
        // Cleared again while the ring is still running, so a second warning in the remaining 7.4
        // seconds would put the clip back and be seen.
        warning->setClip(nullptr);
        runFor(10);
        EXPECT_FALSE(warning->clip()) << "once per start";
        EXPECT_EQ(ring->fillAmount(), 0);  // empty and red until stopped
        // Stopping is a separate step: a ring that has run out stays empty and red by itself. The
        // stop fills it again and ends the counting.
        seat.StopFirstTurnTimer();
        EXPECT_EQ(seat._TimeState, TimerState::Stop);
        EXPECT_EQ(ring->fillAmount(), 1);
        EXPECT_FALSE(seat.Ring()->Timer_flag);
    }
}

TEST_F(TableSeats, RingStartsOfARejoinADeclareAndNoTurnLengthStayInRange) {
    joinWith(2, 0, {1});
    RummyPlayer& seat = seatShowing(1);
    model().UserTurnTimer = 30;
    // 45 of 30 seconds would be a fill of 1.5; it is held at 1.
    seat.StartTurnTimer(45);  // a rejoin with a longer turn: full, not hidden
    frames(1);
    EXPECT_EQ(seat.Timer->transform().localScale().x, 1);
    EXPECT_NEAR(seat.Timer->getComponent<engine::Image>()->fillAmount(), 1, 0.01);
    seat.StartTurnTimer(-3);  // negative: empty and red
    frames(1);
    EXPECT_EQ(seat.Timer->getComponent<engine::Image>()->fillAmount(), 0);
    EXPECT_EQ(seat.Timer->getComponent<engine::Image>()->color().r, 1);
    model().UserTurnTimer = 0;  // no turn length: empty, no division by zero
    seat.StartTurnTimer(10);
    frames(1);
    EXPECT_EQ(seat.Timer->getComponent<engine::Image>()->fillAmount(), 0);
    // The turn length is still 0 here, yet the ring is full: the declare ring is measured against
    // its own 12 seconds, not against `UserTurnTimer`.
    seat.StartDeclareTimer(12);
    frames(1);
    EXPECT_EQ(seat._TimeState, TimerState::DeclareTimeRunning);
    EXPECT_NEAR(seat.Timer->getComponent<engine::Image>()->fillAmount(), 1, 0.01);
    EXPECT_EQ(seat.TimerGlow->transform().localScale().x, 0);
    // Unlike `StopFirstTurnTimer`, which also ends the counting, this sets the state to `Stop` and
    // hides the ring but leaves its `Timer_flag` on.
    seat.ResetTimerForNewPlaying();
    EXPECT_EQ(seat._TimeState, TimerState::Stop);
    EXPECT_TRUE(seat.Ring()->Timer_flag);  // hidden, still counting
    EXPECT_EQ(seat.Bg_Timer->transform().localScale().x, 0);
}

TEST_F(TableSeats, APlayerWhoLeavesEmptiesTheSeatWithItsLabel) {
    joinWith(4, 0, {1, 2, 3}, R"({"gt":"Pool","pt":"101"})");
    struct Case {
        const char* flag;
        RummyPlayingMode mode;
        UserStatus mine;
        const char* newGame;
        const char* label;
    };
    // The label depends on more than the flag. "LEFT" needs a table that is not private and a
    // player who has not stood up; "Eliminated" comes on a private table too, but not once a new
    // game is under way. In every case the seat itself is emptied in the same way.
    const Case cases[] = {
        {"left", RummyPlayingMode::QuikPlay, UserStatus::Playing, "", "LEFT"},
        {"left", RummyPlayingMode::PrivateTable, UserStatus::Playing, "", ""},
        {"lostPool", RummyPlayingMode::PrivateTable, UserStatus::Playing, "", "Eliminated"},
        {"lostPool", RummyPlayingMode::QuikPlay, UserStatus::Playing, "newgame", ""},
        {"left", RummyPlayingMode::QuikPlay, UserStatus::StandUp, "", ""},
    };
    for (const Case& c : cases) {
        RummyPlayer& seat = seatShowing(2);
        // `UserLeft` empties the seat, so each case marks it as taken again and clears the label
        // the previous one may have left.
        seat._SeatStatus = SeatStatus::Allowed;
        seat.ShowStatusLable(0, "");
        GS::Inst->_rummyPlayingMode = c.mode;
        table()._UserStatus = c.mine;
        table().newGameTypeString = c.newGame;
        seat.UserLeft(c.flag, "");
        EXPECT_EQ(seat._SeatStatus, SeatStatus::Empty);
        EXPECT_EQ(seat.object().transform().localScale().x, 0);
        EXPECT_EQ(seat._PlayerData.userId, "");
        EXPECT_EQ(seat.Txt_UserName->text(), "");
        EXPECT_EQ(seat.UserProfile->spriteName(), "DefaultProfile_User");
        EXPECT_EQ(seat.StatusText(), c.label) << c.flag << " " << static_cast<int>(c.mode);
    }
    // A new pool round hides every label but "Eliminated".
    seatShowing(1).ShowStatusLable(1, "DROPPED");
    seatShowing(2).ShowStatusLable(1, "Eliminated");
    // "Eliminated" has to outlast the round, since that player is out for the whole pool game.
    // `ResetUser` at the end is the stronger call and removes this label too.
    table().ManageLableForPool();
    EXPECT_EQ(seatShowing(1).StatusText(), "");
    EXPECT_EQ(seatShowing(2).StatusText(), "Eliminated");
    table().ResetUser();
    EXPECT_EQ(seatShowing(2).StatusText(), "");
}

TEST_F(TableSeats, LeaveRoadsForOthersTheSwitchAndTheOwnLeave) {
    // Three players are seated and "minS" is 3, so a single leave takes the table below its
    // minimum.
    joinWith(4, 0, {1, 2}, R"({"minS":3})");
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::QuikPlay;
    event("LT", R"({"leave":0,"si":1,"uid":"o-1","ap":2,"flag":"left","tst":"x"})");
    EXPECT_EQ(seatShowing(1)._SeatStatus, SeatStatus::Allowed);
    EXPECT_EQ(model()._TableData.TableStatus, "");  // "leave" 0: nothing at all
    // The strip is cleared and a countdown started, so that the alert and the stopped timer seen
    // after the leave can come from nothing but the leave.
    ui().HideAlertmsg();
    TimeManager::Inst->StartNewRoundTimer(10);
    event("LT", R"({"leave":1,"si":1,"uid":"o-1","ap":2,"flag":"left","tst":"RoundTimerStarted"})");
    EXPECT_EQ(seatShowing(1)._SeatStatus, SeatStatus::Empty);
    EXPECT_EQ(model()._TableData.AvailablePlayer, 2);
    EXPECT_EQ(ui().AlertText(), "Waiting for other players to join.");  // fewer than the minimum
    EXPECT_FALSE(model().IsTimerRunning);
    // A private table offers its code again.
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::PrivateTable;
    model()._TableData.TableCareatorId = "u-1";
    model()._TableData.PrivateTableInviteCode = "PX1";
    // The same fields come as strings here and as numbers above; both forms and both event names
    // must be read alike.
    event("RMLT", R"({"leave":"1","si":"2","uid":"o-2","ap":"1","flag":"left","tst":"winnerDeclared"})");
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 1);
    EXPECT_EQ(textOf("UserInviteCode"), "PX1");
    // A leave with a bad value changes nothing.
    event("LT", R"({"leave":1,"si":"one","uid":"u-1","ap":1,"flag":"left","tst":""})");
    EXPECT_EQ(GlobalClass::GetCurrentScene(), "Rummy");
    // The player's own switch keeps the table; the own leave goes back to the dashboard.
    event("LT", R"({"leave":1,"si":0,"uid":"u-1","ap":0,"flag":"switch","tst":""})");
    EXPECT_EQ(seatShowing(0)._SeatStatus, SeatStatus::Empty);
    runFor(1);
    EXPECT_EQ(GlobalClass::GetCurrentScene(), "Rummy");
    event("RMLT", R"({"leave":1,"si":0,"uid":"u-1","ap":0,"flag":"left","tst":""})");
    // The scene change takes several frames, so the test polls for the dashboard for up to five
    // seconds.
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "RumyyDashboard"; }, 5)) << dumpLog();
}

}  // namespace

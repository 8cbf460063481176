// The rummy table rows: the join and the rejoin, the round start, and the events held while the table
// scene loads.

#include "TableFixture.h"
#include "engine/ui/Text.h"
#include "lobby/VentroController.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/GlobalClass.h"

using namespace tabletest;

namespace {

// `tableData` starts from a complete table and lays `changes` over it, so a test names just the
// keys it cares about. The result is JSON text, the form in which `receive` takes a message.
std::string message(const char* en, const std::string& changes) {
    return engine::writeJson(Json{{"en", en}, {"data", tableData(changes)}});
}

// "bv" and "firstPick" arrive as strings that carry their own quotes, and must still read as 10
// and true. The player "u-1" stands second in "pi" but has "si" 4, so the own seat has to be found
// by user id; taking the first entry would give 0.
const std::string kPointsJoin = message(
    "RMGTI",
    R"({"_id":"rt-1","bv":"\"10\"","firstPick":"\"true\"","mode":"cash","pi":[{"uid":"u-2","si":0},{"uid":"u-1","si":4}]})");

class TableBranches : public TableScene {
  protected:
    std::string header() { return textOf("RummyTypeTxt"); }
    std::string badgeOf(int si) { return seatShowing(si).BadgeText(); }
};

TEST_F(TableBranches, AJoinBeforeTheTableStoresTheTableAndModeThenLoadsTheRummyScene) {
    // Queued before the join, so the join itself has to empty the list. Were it to append instead,
    // the size check below would give 3 and "old-table" would turn up in the log.
    model().RemainingEventList.push_back(Json::parse(R"({"en":"RMJT","data":{"si":2,"uid":"old-table"}})"));
    receive(kPointsJoin);
    EXPECT_EQ(model()._TableData.TableId, "rt-1");
    EXPECT_EQ(model()._TableData.TableName, "Points Rummy");
    EXPECT_EQ(model()._MyData.seatIndex, 4);
    EXPECT_TRUE(model().canPickFirstCard);
    EXPECT_EQ(model()._GameMode, GameMode::Cash);
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Cash);
    EXPECT_EQ(model().TableInfoJson["data"]["_id"], "rt-1");
    // An event held from an earlier table never reaches the new one; those that follow the join do, in order.
    event("SMC", R"({"cards":["f-1-1"]})");
    // Sent before any frame runs, while the scene is still loading, so it has to wait in the list
    // with "SMC".
    event("RMLT", R"({"leave":0})");
    event("DC", R"({"dCards":[]})");
    EXPECT_EQ(model().RemainingEventList.size(), 2u);  // "DC" answers the table's own request: dropped
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Rummy"; }));
    frames(2);
    EXPECT_FALSE(logged("old-table"));
    // The one-card deal is refused by its handler. That refusal in the log is the proof that the
    // held event was replayed and not just cleared.
    EXPECT_TRUE(logged(R"("SMC" dropped: the deal has 1 cards, not 13)")) << dumpLog();
    EXPECT_TRUE(model().RemainingEventList.empty());

    // At the table a new join rebuilds it at once (this bare one stops at its first missing key).
    receive(kPointsJoin);
    // The same message takes another road once the table exists: no scene load, but a rebuild on
    // the spot. The log line shows how far that rebuild came.
    EXPECT_TRUE(logged("rejoin: the table's rebuild stopped: \"stdP\" is missing")) << dumpLog();
}

TEST_F(TableBranches, EveryTableEventIsHeldInArrivalOrderWhileTheSceneLoads) {
    receive(message(
        "RMGTI",
        R"({"ms":2,"pi":[{"uid":"u-1","si":0,"un":"Me","pp":"1","Chips":"5","upc":"5","s":"playing","dps":"0"}]})"));
    const char* events[] = {"RMJT", "SMC", "RMUTS", "PFOD", "PFCD", "DSCRD", "SDC", "FNS",  "DECL", "INDECL",
                            "TUT",  "DRC", "LT",    "RMLT", "UPC",  "UTC",   "CBV", "RMWD", "RTS"};
    // One payload serves all nineteen events. "leave" 0 keeps the two leave events from doing
    // anything, "finalPrize" feeds the winning text checked at the end, and the deal, finish and
    // declaration are refused with a log line that marks their place.
    for (const char* en : events) event(en, R"({"leave":0,"finalPrize":"9"})");
    ASSERT_EQ(model().RemainingEventList.size(), std::size(events));
    for (std::size_t i = 0; i < std::size(events); ++i)
        EXPECT_EQ(model().RemainingEventList[i]["en"], events[i]);
    // Waits for the controller itself rather than the scene name, since the held events are
    // replayed at the table's start. The two frames after it give the replay time to run.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(PlayingController::Inst); }));
    frames(2);
    EXPECT_TRUE(model().RemainingEventList.empty());
    // Replayed in arrival order: the deal before the turn, the finish before the declaration.
    const std::string all = dumpLog();
    // Positions in the dumped log stand for order in time: the earlier event must have the smaller
    // offset.
    EXPECT_LT(all.find("\"SMC\" dropped"), all.find("a turn start is dropped"));
    EXPECT_LT(all.find("\"FNS\" dropped"), all.find("\"DECL\" dropped"));
    EXPECT_LT(all.find("CollectBootValue"), all.find("WinningRummy.OnReceiveWinningData"));
    EXPECT_EQ(textOf("Txt_WinAmount"), "Win Amount : 9");
}

TEST_F(TableBranches, TheModeChangesOnlyForPracticeOrCashAndTheRejoinsModeCountsToo) {
    model()._GameMode = GameMode::Practice;
    // "tournament" is neither of the two known modes, so the mode stays while the rest of the join
    // is stored. "firstPick" is a plain boolean here, against the quoted string in `kPointsJoin`.
    receive(message("RMGTI", R"({"_id":"rt-2","firstPick":false,"mode":"tournament"})"));
    EXPECT_EQ(model()._GameMode, GameMode::Practice);
    EXPECT_EQ(model()._TableData.TableId, "rt-2");
    receive(message("RJTR", R"({"_id":"rt-3","mode":"cash","pi":[{"uid":"u-1","si":1}]})"));
    EXPECT_EQ(model()._GameMode, GameMode::Cash);
    EXPECT_EQ(model()._TableData.TableId, "rt-3");
    EXPECT_EQ(model()._MyData.seatIndex, 1);
}

TEST_F(TableBranches, AFailingJoinLeavesThePreviousTableWholeAndLoadsNothing) {
    receive(message("RMGTI", R"({"_id":"rt-4","pi":[{"uid":"u-1","si":1}]})"));
    // A join that succeeds clears this list, so the entry's survival shows that the failing one
    // stopped before it touched the queue.
    model().RemainingEventList.push_back(Json::parse(R"({"en":"RMJT","data":{}})"));
    // "maybe" is the one bad value. The id, the mode and the seat around it are valid and differ
    // from those of "rt-4", so a join that stored values as it read them would be caught by one of
    // the checks below.
    receive(
        message("RMGTI", R"({"_id":"rt-5","firstPick":"maybe","mode":"cash","pi":[{"uid":"u-1","si":3}]})"));
    EXPECT_EQ(model()._TableData.TableId, "rt-4");
    EXPECT_EQ(model()._MyData.seatIndex, 1);
    EXPECT_EQ(model()._GameMode, GameMode::Practice);
    EXPECT_EQ(model().TableInfoJson["data"]["_id"], "rt-4");
    EXPECT_EQ(model().RemainingEventList.size(), 1u);
    Json noId = tableData("{}");
    // `tableData` supplies an "_id" by itself, so the key has to be erased to get a message
    // without one.
    noId.erase("_id");
    receive(engine::writeJson(Json{{"en", "RJTR"}, {"data", noId}}));
    EXPECT_EQ(model()._TableData.TableId, "rt-4");
    EXPECT_TRUE(logged("\"RJTR\" dropped: \"_id\" is missing"));
}

TEST_F(TableBranches, ARoundStartBeforeTheTableIsQueuedAndReplayedWhenItStarts) {
    // No join comes first here: the event is held simply because there is no table yet to take it.
    event("RTS", R"({"timer":"5"})");
    EXPECT_EQ(model().RemainingEventList.size(), 1u);
    ASSERT_EQ(engine().loadSceneNow("Rummy"), "");
    frames(2);
    EXPECT_EQ(model()._TableData.TableStatus, "RoundTimerStarted");
    EXPECT_TRUE(model().IsTimerRunning);
    // The replayed event does its whole work: it sets the status, starts the countdown and shows
    // it, and keeps the invite panel hidden.
    EXPECT_EQ(WinningRummy::Inst->RoundTimerScale(), 1);
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 0);
    EXPECT_TRUE(model().RemainingEventList.empty());
}

TEST_F(TableBranches, DealsRoundStartShowsRoundOneForRoundZeroAndTheBadges) {
    // Four seats, the player at seat 0 and one other at seat 1. The later arguments of `joinWith`
    // are the other taken seats and the changes to the table data.
    joinWith(4, 0, {1}, R"({"gt":"Deal","deals":"3","tie":"false"})");
    table().newGameTypeString = "newgame";
    // Both seats carry the "DROPPED" label, but the standing belongs to the player alone. This
    // lets the round start show that it clears the one and leaves the other.
    table()._UserStatus = UserStatus::Drop;
    seatShowing(0).ShowStatusLable(1, "DROPPED");
    seatShowing(1).ShowStatusLable(1, "DROPPED");
    // Round "0" is stored as "1", and the header puts it before the number of deals, hence "1/3".
    // "tdps" becomes the badge text of both seats.
    event("RTS", R"({"tdps":"80","round":"0","tie":"false"})");
    EXPECT_EQ(model()._TableData.PlayingTableRound, "1");
    EXPECT_EQ(model()._TableData.TableName, "Best of 3 Deals ");
    EXPECT_EQ(header(), "Best of 3 Deals  - 1/3");
    EXPECT_EQ(badgeOf(0), "80 PTS");
    EXPECT_EQ(badgeOf(1), "80 PTS");
    // The player who dropped plays again; the other seat keeps its label.
    EXPECT_EQ(table()._UserStatus, UserStatus::Playing);
    EXPECT_EQ(seatShowing(0).StatusText(), "");
    EXPECT_EQ(seatShowing(1).StatusText(), "DROPPED");
    EXPECT_FALSE(model().IsTimerRunning);  // no timer: no countdown

    GS::Inst->_rummyPlayingMode = RummyPlayingMode::PrivateTable;
    // With "tie" true the header leaves the "n/3" form: round 2 still reads "TieBreaker Deal 1".
    // The prefix comes from the playing mode set just above.
    event("RTS", R"({"tdps":"0","round":"2","tie":"true"})");
    EXPECT_EQ(header(), "PrivateTable-TieBreaker Deal 1");
    EXPECT_TRUE(model().isDealTieBreaker);
    EXPECT_EQ(badgeOf(0), "80 PTS");  // tdps 0 leaves the badges
}

TEST_F(TableBranches, PoolRoundStartNamesTheRoundAndRaiseCopiesTheStakes) {
    joinWith(4, 0, {1}, R"({"gt":"Pool","pt":"101"})");
    table().newGameTypeString = "newgame";
    // Without "tdps" a pool table's badge reads "0 PTS", and "timer" alone is enough to start the
    // countdown.
    event("RTS", R"({"round":"3","timer":"10"})");
    EXPECT_EQ(header(), "101 Pool Rummy - 3");
    EXPECT_EQ(badgeOf(1), "0 PTS");
    EXPECT_TRUE(model().IsTimerRunning);

    // Changing the kind by hand sends the next round start down the raise branch without a second
    // join. The old pool header stays on screen, which makes it visible that round 9 is not
    // written.
    model()._TypeOfRummy = TypeOfRummy::RAISE_RUMMY;
    event("RTS", R"({"bv":"20","next":"40.1","maxbv":"160","round":"9"})");
    EXPECT_EQ(model()._TableData.BootValue, 20);
    // Compared with the double literal 40.1, so the value must be kept as a double; a float would
    // be rounded differently and fail.
    EXPECT_EQ(model()._TableData.RaiseNextValue, 40.1);
    EXPECT_EQ(model()._TableData.RaiseMaxValue, 160);
    EXPECT_EQ(textOf("NextPtValue"), "40.1");
    EXPECT_EQ(header(), "101 Pool Rummy - 3");  // raise tables have no round header
}

}  // namespace

// The rummy table rows: the join and the rejoin, and the round start.

#include "../lobby/LobbySceneFixture.h"
#include "engine/ui/Text.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/UserController.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/GlobalClass.h"

using namespace lobbytest;

namespace {

/// A table object with every key the table record reads, `changes` merged over it.
std::string table(const std::string& changes) {
    Json t = Json::parse(
        R"({"_id":"rt-0","minS":2,"ms":6,"bv":"10","gt":"Classic","next":"0","maxbv":"0","raise":"0",)"
        R"("tjid":"T-1","deck":"2","round":"0","ap":1,"tst":"","tci":"","_ip":"0","firstPick":true,"pi":[]})");
    t.update(Json::parse(changes));
    return engine::writeJson(t);
}

/// The message of event `en` with that table.
std::string message(const char* en, const std::string& changes) {
    return std::string(R"({"en":")") + en + R"(","data":)" + table(changes) + "}";
}

const std::string kPointsJoin = message(
    "RMGTI",
    R"({"_id":"rt-1","bv":"\"10\"","firstPick":"\"true\"","mode":"cash","pi":[{"uid":"u-2","si":0},{"uid":"u-1","si":4}]})");

class TableBranches : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
    RummyPlayingManager& rummy() { return *RummyPlayingManager::Inst; }

    /// Joins a table of this kind and waits for the rummy scene.
    void joinTable(const std::string& data) {
        receive(message("RMGTI", data));
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(PlayingController::Inst); })) << dumpLog();
        frames(1);
    }
    /// Seats views for the player and another, both allowed, with badge and status label.
    void addSeats() {
        for (const char* id : {"u-1", "u-2"}) {
            engine::SceneObject* seat =
                engine().createObject(std::string("Seat_") + id, &PlayingController::Inst->object());
            engine::SceneObject* badge = engine().createObject("Bg_UserPoint_Chips", seat);
            badge->transform().setLocalScale({0, 0, 0});
            engine().createObject("Txt_Points", badge)->addComponent<engine::Text>();
            engine().createObject("Txt_StatusLable", seat)->addComponent<engine::Text>()->setText("Drop");
            auto* view = seat->addComponent<RummyPlayer>();
            view->_SeatStatus = SeatStatus::Allowed;
            view->_PlayerData.userId = id;
            PlayingController::Inst->playerList.emplace_back(view);
        }
    }
    std::string badgeOf(const char* id) {
        engine::SceneObject* seat = find(std::string("Seat_") + id);
        engine::SceneObject* badge = seat ? seat->findChild("Bg_UserPoint_Chips") : nullptr;
        if (!badge || badge->transform().localScale().x <= 0) return "<hidden>";
        auto* t = badge->child(0) ? badge->child(0)->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::string header() { return textOf("Txt_RummyType"); }
};

TEST_F(TableBranches, AJoinBeforeTheTableStoresTheTableAndModeThenLoadsTheRummyScene) {
    rummy().RemainingEventList.push_back(Json::parse(R"({"en":"RMJT","data":{"si":2,"uid":"old-table"}})"));
    receive(kPointsJoin);
    EXPECT_EQ(rummy()._TableData.TableId, "rt-1");
    EXPECT_EQ(rummy()._TableData.TableName, "Points Rummy");
    EXPECT_EQ(rummy()._MyData.seatIndex, 4);
    EXPECT_TRUE(rummy().canPickFirstCard);
    EXPECT_EQ(rummy()._GameMode, GameMode::Cash);
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Cash);
    EXPECT_EQ(rummy().TableInfoJson["data"]["_id"], "rt-1");
    // An event held from an earlier table never reaches the new one; one that follows the join does.
    receive(R"({"en":"RMJT","data":{"si":1,"uid":"u-2"}})");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Rummy"; }));
    frames(2);
    EXPECT_FALSE(logged("old-table"));
    EXPECT_TRUE(logged(R"(PlayingController.SetAndSitPlayerOnTable {"si":1,"uid":"u-2"})"));
    EXPECT_TRUE(rummy().RemainingEventList.empty());

    // At the table a new join seats the player at once.
    receive(kPointsJoin);
    EXPECT_TRUE(logged("PlayingController.SitUserOnExistingTable"));
}

TEST_F(TableBranches, TheModeChangesOnlyForPracticeOrCashAndTheRejoinKeepsIt) {
    rummy()._GameMode = GameMode::Practice;
    receive(message("RMGTI", R"({"_id":"rt-2","firstPick":false,"mode":"tournament"})"));
    EXPECT_EQ(rummy()._GameMode, GameMode::Practice);
    EXPECT_EQ(rummy()._TableData.TableId, "rt-2");
    receive(message("RJTR", R"({"_id":"rt-3","mode":"cash","pi":[{"uid":"u-1","si":1}]})"));
    EXPECT_EQ(rummy()._GameMode, GameMode::Practice);
    EXPECT_EQ(rummy()._TableData.TableId, "rt-3");
    EXPECT_EQ(rummy()._MyData.seatIndex, 1);
}

TEST_F(TableBranches, AFailingJoinIsDroppedKeepingWhatWasAlreadySet) {
    receive(message("RMGTI", R"({"_id":"rt-5","firstPick":"maybe","mode":"cash"})"));
    EXPECT_EQ(rummy()._TableData.TableId, "rt-5");
    EXPECT_EQ(rummy()._GameMode, GameMode::Practice);  // the mode step was not reached
    runFor(1);
    EXPECT_EQ(GlobalClass::GetCurrentScene(), "GameSelection");
    Json noId = Json::parse(table("{}"));
    noId.erase("_id");
    receive(R"({"en":"RMGTI","data":)" + engine::writeJson(noId) + "}");  // no table id
    runFor(1);
    EXPECT_EQ(GlobalClass::GetCurrentScene(), "GameSelection");
}

TEST_F(TableBranches, ARoundStartBeforeTheTableIsQueuedAndReplayedWhenItStarts) {
    receive(R"({"en":"RTS","data":{"timer":"5"}})");
    EXPECT_EQ(rummy().RemainingEventList.size(), 1u);
    ASSERT_EQ(engine().loadSceneNow("Rummy"), "");
    frames(2);
    EXPECT_EQ(rummy()._TableData.TableStatus, "RoundTimerStarted");
    EXPECT_EQ(TimeManager::Inst->lastRoundSeconds, 5);
    EXPECT_EQ(WinningRummy::Inst->roundTimerScale, 1);
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 0);
    EXPECT_TRUE(rummy().RemainingEventList.empty());
}

TEST_F(TableBranches, DealsRoundStartShowsRoundOneForRoundZeroAndTheBadges) {
    joinTable(
        R"({"_id":"rt-6","gt":"Deal","deals":"3","tie":"false","mode":"practice","pi":[{"uid":"u-1","si":0}]})");
    addSeats();
    PlayingController::Inst->newGameTypeString = "newgame";
    PlayingController::Inst->_UserStatus = UserStatus::Drop;
    receive(R"({"en":"RTS","data":{"tdps":"80","round":"0","tie":"false"}})");
    EXPECT_EQ(rummy()._TableData.PlayingTableRound, 1);
    EXPECT_EQ(rummy()._TableData.TableName, "Best of 3 Deals ");
    EXPECT_EQ(header(), "Best of 3 Deals  - 1/3");
    EXPECT_EQ(badgeOf("u-1"), "80 PTS");
    EXPECT_EQ(badgeOf("u-2"), "80 PTS");
    // The player who dropped plays again; the other seat keeps its label.
    EXPECT_EQ(PlayingController::Inst->_UserStatus, UserStatus::Playing);
    EXPECT_EQ(textOf("Txt_StatusLable"), "");
    // No timer: no round timer, the invite box stays.
    EXPECT_EQ(TimeManager::Inst->lastRoundSeconds, -1);
    EXPECT_EQ(scaleOf("Bg_UserInviteCode"), 1);

    GS::Inst->_rummyPlayingMode = RummyPlayingMode::PrivateTable;
    receive(R"({"en":"RTS","data":{"tdps":"0","round":"2","tie":"true"}})");
    EXPECT_EQ(header(), "PrivateTable-TieBreaker Deal 1");
    EXPECT_TRUE(rummy().isDealTieBreaker);
    EXPECT_EQ(badgeOf("u-1"), "80 PTS");  // tdps 0 leaves the badges
}

TEST_F(TableBranches, PoolRoundStartNamesTheRoundAndRaiseCopiesTheStakes) {
    joinTable(R"({"_id":"rt-7","gt":"Pool","pt":"101"})");
    addSeats();
    PlayingController::Inst->newGameTypeString = "newgame";
    receive(R"({"en":"RTS","data":{"round":"3","timer":"10"}})");
    EXPECT_EQ(header(), "101 Pool Rummy - 3");
    EXPECT_EQ(badgeOf("u-2"), "0 PTS");
    EXPECT_EQ(TimeManager::Inst->lastRoundSeconds, 10);

    rummy()._TypeOfRummy = TypeOfRummy::RAISE_RUMMY;
    receive(R"({"en":"RTS","data":{"bv":"20","next":"40","maxbv":"160","round":"9"}})");
    EXPECT_EQ(rummy()._TableData.BootValue, 20);
    EXPECT_EQ(rummy()._TableData.RaiseNextValue, 40);
    EXPECT_EQ(rummy()._TableData.RaiseMaxValue, 160);
    EXPECT_EQ(header(), "101 Pool Rummy - 3");  // raise tables have no round header
}

}  // namespace

// The realtime room of a cash pool match: matchmaking and "PLAYPOOL", the ready step, WaitAndStartGame, the
// opponent's absence, pause and resume, and the receiver's rules for the room events.

#include <cstring>

#include "CashRoomFixture.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/GamePlayController.h"
#include "pool/UserController.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"

using namespace pooltest;
using engine::Json;
using engine::RoomValue;

namespace {

// The opponent's room must exist before the device searches, which makes the device the joiner:
// IsRoomOwner stays false, and PLAYPOOL carries the table id 555000111 that Room() put into the
// opponent's room instead of an id of the device's own.
TEST_F(CashRoom, TheJoinerFindsTheCreatorsRoomAnnouncesTheTableAndBothAreReady) {
    openCash();
    connectDevice();
    connectOpponent();
    ASSERT_TRUE(opponent->joinRandomOrCreateRoom(Filter(), Room()));
    // Without this wait the device could search before the room exists and create a second one.
    ASSERT_TRUE(runUntil([this] { return opponent->currentRoom() != nullptr; }, 2));

    rooms().StartRandomGame();
    ASSERT_TRUE(runUntil([this] { return rooms().startedGame; }, 2)) << dumpLog();
    EXPECT_FALSE(rooms().IsRoomOwner);
    EXPECT_TRUE(rooms().IsfoundPlayer);
    const Json* play = lastSent("PLAYPOOL");
    ASSERT_TRUE(play) << "no PLAYPOOL";
    // The comparison is on text, so the order of the keys counts too. Stake and table id travel as
    // strings here, although the room's properties hold them as a double and a 32-bit integer.
    EXPECT_EQ(engine::writeJson((*play)["data"]),
              R"({"uid":"u-1","bv":"10","tbid":"555000111","leveltype":"Bronze","pooltype":"8ballpool"})");
    // The result of this wait is left unchecked: if fewer than two events arrive, the comparison
    // of the codes fails and prints the ones that did.
    runUntil([this] { return got.size() >= 2; }, 1);
    ASSERT_EQ(codesGot(), (std::vector<int>{0, 1}));
    const auto* ids = got[0].content.get<RoomValue::TextArray>();
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (RoomValue::TextArray{"u-1", "Asha"}));
    // Five more frames give a repeated send the chance to show up.
    frames(5);
    EXPECT_EQ(got.size(), 2u) << "events 0 and 1 go once per room";

    // The bare client answers nothing by itself, so the test raises both events. Only
    // isOpponentReady is waited for; the id and name are read right after it and must be in place
    // by then.
    opponent->raiseEvent(0, RoomValue(RoomValue::TextArray{"u-2", "Ravi"}));
    opponent->raiseEvent(1, RoomValue());
    ASSERT_TRUE(runUntil([this] { return rooms().isOpponentReady; }, 1));
    EXPECT_EQ(rooms().receivedUserId, "u-2");
    EXPECT_EQ(rooms().receivedUserName, "Ravi");
}

// The broker holds no room at first, so the same StartRandomGame call ends in a room of the
// device's own. The test then checks that room's options and tries to enter it with filters that
// are off by one property.
TEST_F(CashRoom, WithNoMatchingRoomTheDeviceCreatesOneAndAnotherStakeNeverJoinsIt) {
    openCash();
    connectDevice();
    rooms().StartRandomGame();
    ASSERT_TRUE(runUntil([this] { return rooms().IsRoomOwner; }, 2)) << dumpLog();
    // The list is kept in a local because r and the property pointers below refer into it.
    const auto all = broker.rooms();
    ASSERT_EQ(all.size(), 1u);
    const engine::RoomInfo& r = all[0];
    EXPECT_EQ(r.maxPlayers, 2);
    EXPECT_EQ(r.playerTtlMs, 120000);
    EXPECT_EQ(r.emptyRoomTtlMs, 0);
    EXPECT_EQ(r.lobbyKeys, (std::vector<std::string>{"tbl", "isAvailable", "tableId", "pooltype", "bootvalue",
                                                     "leveltype"}));
    const auto* id = r.properties.find("tableId")->get<std::int32_t>();
    ASSERT_TRUE(id) << "the table id is a 32-bit integer";
    // The id has nine digits: 100000000 is allowed, 999999999 is not.
    EXPECT_GE(*id, 100000000);
    EXPECT_LT(*id, 999999999);
    ASSERT_TRUE(r.properties.find("bootvalue")->get<double>());
    ASSERT_TRUE(lastSent("PLAYPOOL"));
    // The request must name the same table as the room, since a joiner reads the id from the
    // room's properties.
    EXPECT_EQ(engine::fieldText((*lastSent("PLAYPOOL"))["data"], "tbid").value_or(""), std::to_string(*id));
    EXPECT_FALSE(rooms().startedGame) << "the creator waits for the second player";

    // Another stake, level or type never shares the room.
    connectOpponent();
    // Each filter differs from the room in one property: stake 20 for 10, level Silver for Bronze,
    // type 9ballpool for 8ballpool. A key left out of the matching would let one of them in.
    for (const auto& f : {Filter(20), Filter(10, "Silver"), Filter(10, "Bronze", "9ballpool")}) {
        bool failed = false;
        // The handler holds a reference to this pass's flag, so it is removed before the pass
        // ends.
        opponent->randomJoinFailed.add(nullptr, "t", [&failed](const std::string&) { failed = true; });
        opponent->joinRandomRoom(f);
        ASSERT_TRUE(runUntil([&failed] { return failed; }, 1));
        opponent->randomJoinFailed.remove(nullptr, "t");
    }
    // The unchanged filter does get in, which shows that the refusals above came from the
    // differing values and not from a closed or full room. Only this join starts the creator's
    // game.
    opponent->joinRandomRoom(Filter());
    ASSERT_TRUE(runUntil([this] { return rooms().startedGame; }, 2));
    EXPECT_TRUE(rooms().imReady);
    runUntil([this] { return got.size() >= 2; }, 1);
    EXPECT_EQ(codesGot(), (std::vector<int>{0, 1}));
}

// No opponent is connected and isOpponentReady is false, so a coroutine that waited for it would
// never reach the Pool scene. Of the two marks checked at the end, only imReady shows a reset, as
// the other was false from the start.
TEST_F(CashRoom, WaitAndStartGameLoadsThePoolTableOneFrameLaterWithoutTheOpponentsReady) {
    openCash();
    rooms().imReady = true;
    rooms().isOpponentReady = false;
    VentroController::Inst->startCoroutine(rooms().WaitAndStartGame(), "WaitAndStartGame");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Pool"; }, 1));
    EXPECT_FALSE(rooms().imReady);
    EXPECT_FALSE(rooms().isOpponentReady);
}

TEST_F(CashRoom, AnOpponentWhoLeavesIsReportedOnceUntilItIsBackOnTheTable) {
    openCash();
    // A failed ASSERT inside startMatch only returns from that helper; this wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(startMatch());
    ASSERT_EQ(engine().loadSceneNow("Pool"), "");
    frames(2);
    // Emptying the list leaves only what the absence itself sends for the comparison with "WUL".
    sent().clear();

    broker.disconnectUser("Ravi");
    ASSERT_TRUE(runUntil([this] { return rooms().WhenOpponentLeft; }, 2)) << dumpLog();
    EXPECT_FALSE(rooms().OpponentInPlaying);
    EXPECT_TRUE(rooms().UserLeftSend);
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"WUL"}));

    // Back: event 19 clears the report; the next absence is reported again.
    rooms().OnEvent({roomevent::kInPlaying, RoomValue(), "Ravi"});
    EXPECT_TRUE(rooms().OpponentInPlaying);
    EXPECT_FALSE(rooms().UserLeftSend);
    // Coming back takes two events here: the previous one restores OpponentInPlaying and clears
    // UserLeftSend, and WhenOpponentLeft is checked as cleared after this one.
    rooms().OnEvent({roomevent::kResumedAfterRejoin, RoomValue(), "Ravi"});
    EXPECT_FALSE(rooms().WhenOpponentLeft);
}

TEST_F(CashRoom, PauseClosesTheLinkOnATableOnlyAndResumeOnAndroidClearsThePauseMark) {
    openCash();
    int closes = 0;
    // The close action is replaced by a counter, so each closing of the link can be counted.
    HandOver::CloseSocketLink = [&closes] { ++closes; };
    rooms().OnApplicationPause(true);
    EXPECT_EQ(closes, 0) << "a dashboard keeps the link";
    // The pause mark is written on a dashboard too; only the closing depends on the scene.
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::APP_PAUSE), "T");
    // One pause in each of three table scenes takes the count from 0 to 3, so the rule covers the
    // other games' tables as well as pool.
    for (const char* scene : {"Pool", "Chess", "Rummy"}) {
        ASSERT_EQ(engine().loadSceneNow(scene), "");
        frames(1);
        rooms().OnApplicationPause(true);
    }
    EXPECT_EQ(closes, 3);
    engine::Device::setPlatform(engine::Platform::Android);
    rooms().OnApplicationPause(false);
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::APP_PAUSE), "F");
    engine::Device::setPlatform(engine::Platform::Editor);
    rooms().OnApplicationPause(false);
    // The mark was "F" after the Android resume, so this "T" can only come from the resume on the
    // Editor platform.
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::APP_PAUSE), "T");
}

// These tests need no connection: openCashTable sets inMaster by hand, and event() passes room
// events straight to the receiver with "Ravi" as the sender.
class CashTable : public CashRoom {
  protected:
    void SetUp() override { openCashTable(); }
    engine::Vec3 cuePos() { return CueBall::Inst->transform().position(); }
    void event(std::uint8_t code, RoomValue content = {}) {
        rooms().OnEvent({code, std::move(content), "Ravi"});
    }
};

TEST_F(CashTable, TheReceiverIgnoresEverythingWhileNotInMasterAndViewerCodesOnTheShooter) {
    rooms().inMaster = false;
    event(roomevent::kSetYourTurn, RoomValue(false));
    EXPECT_FALSE(rooms().isServer);

    rooms().inMaster = true;
    // isServer true makes this device the shooter. The four codes below are meant for a viewer, so
    // they change nothing, yet they are ignored rather than counted in EventsDropped.
    rooms().isServer = true;
    const engine::Vec3 before = cuePos();
    event(roomevent::kBallDrag, RoomValue(engine::Vec3(1, 6, 1)));
    event(roomevent::kDecideBall, RoomValue(std::int32_t{3}));
    event(roomevent::kBallOnHand);
    event(roomevent::kTimerAnim, RoomValue(1.5f));
    EXPECT_EQ(cuePos(), before);
    EXPECT_FALSE(GamePlayController::Inst->IsBallDecided);
    EXPECT_EQ(rooms().EventsDropped, 0);
}

TEST_F(CashTable, MalformedContentsAreDroppedWithALineAndNeverIndexPastTheBallList) {
    // The device is the viewer here, so the viewer codes are not ignored by role and their
    // contents get checked.
    rooms().isServer = false;
    const auto& balls = GamePlayController::Inst->AllBallList;
    struct Case {
        std::uint8_t code;
        RoomValue content;
    };
    // The contents have the wrong type, length or range. A snapshot needs three vectors per ball,
    // so with 16 balls it has 48: the cases send 47, one short, and 3, enough for a single ball.
    // The index 99 lies past the list.
    const std::vector<Case> bad = {
        {roomevent::kSetMyTurn, RoomValue(std::int32_t{1})},
        {roomevent::kIds, RoomValue(RoomValue::TextArray{"only-one"})},
        {roomevent::kBallValues, RoomValue(RoomValue::Vec3Array(3 * balls.size() - 1))},
        {roomevent::kBallValues, RoomValue(RoomValue::Vec3Array(3))},
        {roomevent::kFinalBallValues, RoomValue(true)},
        {roomevent::kStickRotation, RoomValue(engine::Vec3())},
        {roomevent::kPullStick, RoomValue(RoomValue::Array{RoomValue(engine::Vec3())})},
        {roomevent::kDecideBall, RoomValue(std::int32_t{99})},
    };
    for (const Case& c : bad) event(c.code, c.content);
    EXPECT_EQ(rooms().EventsDropped, static_cast<int>(bad.size()));
    // A refused snapshot must not leave a part of itself in the replay queue.
    EXPECT_TRUE(GamePlayController::Inst->multiplayerDataArray.empty());
    EXPECT_TRUE(logged("room event 5 from Ravi dropped"));
    EXPECT_FALSE(rooms().isServer);
}

// The event names take the sender's view. kSetMyTurn makes the receiver the viewer, with isServer
// false and current_Turn 1; kSetYourTurn makes it the shooter, with isServer true and current_Turn
// 0.
TEST_F(CashTable, EventTwoGivesTheViewerTheHandOnTheCueBallThatItCannotDrag) {
    UserController::Inst->turnCount = 3;
    event(roomevent::kSetMyTurn, RoomValue(true));
    EXPECT_FALSE(rooms().isServer);
    EXPECT_EQ(UserController::Inst->current_Turn, 1);
    ASSERT_TRUE(CueBallMoveHandler::Inst);
    EXPECT_TRUE(CueBallMoveHandler::Inst->TouchEnabled());
    CueBallMoveHandler::Inst->DragBegin();
    EXPECT_FALSE(CueBallMoveHandler::Inst->IsBallDragging) << "the viewer's touches are refused";

    event(roomevent::kSetYourTurn, RoomValue(false));
    EXPECT_TRUE(rooms().isServer);
    EXPECT_TRUE(HandOver::MyTurnSet());
    EXPECT_EQ(UserController::Inst->current_Turn, 0);
}

// Each relay but the last misses one condition: u-1 is the player, u-9 is nobody in the match, and
// u-2, the id openCash stored for the opponent, first arrives while the device is the viewer.
TEST_F(CashTable, BallStableCountsOnlyOnTheShooterAndOnlyForTheOpponentsId) {
    rooms().isServer = true;
    receive(R"({"en":"BALLSTABLE","data":{"uid":"u-1"}})");
    EXPECT_FALSE(rooms().opponentBallsStoped) << "the player's own id";
    receive(R"({"en":"BALLSTABLE","data":{"uid":"u-9"}})");
    EXPECT_FALSE(rooms().opponentBallsStoped);
    rooms().isServer = false;
    receive(R"({"en":"BALLSTABLE","data":{"uid":"u-2"}})");
    EXPECT_FALSE(rooms().opponentBallsStoped) << "a relay on the viewer does nothing";
    rooms().isServer = true;
    receive(R"({"en":"BALLSTABLE","data":{"uid":"u-2"}})");
    EXPECT_TRUE(rooms().opponentBallsStoped);
    EXPECT_TRUE(logged("TurnManagement When Opponent Ball Stoped And Turn Pass"));
}

}  // namespace

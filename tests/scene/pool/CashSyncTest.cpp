// The shot-end synchronisation of a cash match on one device: the viewer's replay and stop report, the
// shooter's hand-over with its missed-ball check, the turn report "TURNPASS", the opponent's absence, the
// match-start handshake, and the table matched to a report.

#include <algorithm>
#include <cstring>

#include "CashRoomFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/UserController.h"

using namespace pooltest;
using engine::Json;
using engine::RoomValue;
using engine::Vec3;

namespace {

// Every test starts on the open table with inMaster set by hand. There is no opponent client: its
// side is played by event() for room events and receive() for server messages.
class CashSync : public CashRoom {
  protected:
    void SetUp() override { openCashTable(); }
    GamePlayController& gp() { return *GamePlayController::Inst; }
    /// The table as it stands, with the cue ball moved by `dz` and every body still.
    RoomValue::Vec3Array snapshot(float dz) {
        // Three vectors per ball in list order, the position and two zero ones, so 16 balls give
        // 48. Index 0 is the cue ball. The positions are read at the time of the call, so dz
        // counts from where the cue ball is now, not from where the shot began.
        RoomValue::Vec3Array s;
        for (std::size_t i = 0; i < gp().AllBallList.size(); ++i) {
            Vec3 p = gp().AllBallList[i]->transform().position();
            if (i == 0) p.z += dz;
            s.insert(s.end(), {p, Vec3(), Vec3()});
        }
        return s;
    }
    void event(std::uint8_t code, RoomValue content = {}) {
        rooms().OnEvent({code, std::move(content), "Ravi"});
    }
    int count(const std::vector<std::string>& names, const std::string& n) {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
};

// An empty replay queue is not the end of a shot, since more snapshots may follow. The viewer may
// send BALLSTABLE only after it has replayed the final table, as the shooter's hand-over depends
// on that report.
TEST_F(CashSync, TheViewerReportsTheShotEndOnlyAfterReplayingTheShootersFinalTable) {
    rooms().isServer = false;
    const Vec3 start = CueBall::Inst->transform().position();
    // A long shot: the replay starts at the tenth snapshot and runs dry before the shooter's table rests.
    for (int i = 1; i <= 12; ++i) event(roomevent::kBallValues, RoomValue(snapshot(-0.05f * i)));
    ASSERT_TRUE(gp().startMovement);
    ASSERT_TRUE(runUntil([this] { return !gp().startMovement; }, 5));
    // Thirty idle frames after the queue ran dry would show a report sent too early.
    frames(30);
    EXPECT_EQ(count(sentNames(), "BALLSTABLE"), 0) << "the replay ran dry before the final table came";

    // The offset makes up for the way already replayed, so that the final table has the cue ball
    // at start.z - 0.8 in any case. If the replay left it at start.z - 0.6, the offset is -0.2.
    const RoomValue::Vec3Array last = snapshot(-0.8f - (CueBall::Inst->transform().position().z - start.z));
    event(roomevent::kFinalBallValues, RoomValue(last));
    ASSERT_TRUE(runUntil([this] { return lastSent("BALLSTABLE") != nullptr; }, 5)) << dumpLog();
    std::vector<std::string> names = sentNames();
    // The order is part of the check: the final positions and the three ball lists go out before
    // BALLSTABLE.
    EXPECT_EQ(names, (std::vector<std::string>{"FINALBALLSPOS", "POTEDBALL", "STRIPSBALL", "SOLIDBALL",
                                               "BALLSTABLE"}));
    EXPECT_NEAR(CueBall::Inst->transform().position().z, start.z - 0.8f, 1e-3f)
        << "the report carries the table after the shot";

    // A short shot: three snapshots and the final one start the replay by themselves.
    for (int i = 1; i <= 3; ++i) event(roomevent::kBallValues, RoomValue(snapshot(0.05f)));
    // Three snapshots are fewer than the ten that start a replay, so without the final table a
    // short shot would never be shown.
    EXPECT_FALSE(gp().startMovement);
    event(roomevent::kFinalBallValues, RoomValue(snapshot(0.1f)));
    EXPECT_TRUE(gp().startMovement);
    // sentNames emptied the list above, so this BALLSTABLE belongs to the second shot.
    ASSERT_TRUE(runUntil([this] { return lastSent("BALLSTABLE") != nullptr; }, 5));
}

// IsCueBallMovable is set to false beforehand, so the "true" in the hand-over's log line can only
// come from the missed-ball check. Were the hand-over first, the opponent would get the turn
// without the ball in hand.
TEST_F(CashSync, TheShootersMissedBallCheckRunsBeforeTheHandOverSoTheBallInHandTravelsWithIt) {
    rooms().isServer = true;
    UserController::Inst->turnCount = 3;
    UserController::Inst->IsHitCue = true;  // a shot that touched nothing
    gp().IsCueBallMovable = false;
    rooms().OnOpponentBallStoped();
    EXPECT_TRUE(logged("RadivezIvarevUravere.TellOponentSetYourTurn true")) << dumpLog();
    EXPECT_FALSE(rooms().isServer);
    const Json* report = lastSent("TURNPASS");
    ASSERT_TRUE(report);
    // tid names the player who has the next turn, here the opponent.
    EXPECT_EQ(engine::fieldText((*report)["data"], "tid").value_or(""), "u-2");
}

TEST_F(CashSync, TheTurnReportCarriesItsKeysInOrderAndPositionsThatReadBackExactly) {
    // These values use about all the digits a float has, so a text form with fewer digits would
    // read back as a different number.
    CueBall::Inst->transform().setPosition({0.1234567f, 6.08f, -3.3333333f});
    gp().ShareTableDataToOurServer("u-1", "test");
    const Json* report = lastSent("TURNPASS");
    ASSERT_TRUE(report);
    // Through the wire text and back.
    const Json data = engine::parseJson(engine::writeJson((*report)["data"])).value();
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"tid", "isballdecided", "finalballposlist", "potedballList",
                                              "solidballList", "stripesballList", "availableballList",
                                              "solidballuserid", "stripesballuserid"}));
    ASSERT_EQ(data["finalballposlist"].size(), 16u);
    EXPECT_EQ(data["isballdecided"], false);
    for (std::size_t i = 0; i < 16; ++i) {
        const Json& e = data["finalballposlist"][i];
        const Vec3 p = gp().AllBallList[i]->transform().position();
        EXPECT_EQ(e["ballName"], gp().AllBallList[i]->name());
        const float x = static_cast<float>(e["x"].get<double>());
        const float z = static_cast<float>(e["z"].get<double>());
        // The bits are compared, without any tolerance: a difference in the last place would
        // already leave the two devices with different tables.
        EXPECT_EQ(std::memcmp(&x, &p.x, sizeof x), 0) << e["ballName"];
        EXPECT_EQ(std::memcmp(&z, &p.z, sizeof z), 0) << e["ballName"];
    }
}

// The count must be exactly one: TurnManagement passes the turn and reports it, and becoming the
// viewer must not lead to a second report.
TEST_F(CashSync, AfterATimeOutPassTheDeviceIsTheViewerAndReportsOnce) {
    rooms().isServer = true;
    rooms().opponentBallsStoped = true;
    UserController::Inst->IsTimeOut = true;
    gp().TurnManagement("TimeOut Received And Pass Turn");
    EXPECT_FALSE(rooms().isServer);
    EXPECT_EQ(count(sentNames(), "TURNPASS"), 1);
}

// Both halves use the same marks, an absent opponent and a cue ball that was hit, and differ in
// isServer. With five frames as viewer nothing is sent; as shooter the report follows within two.
TEST_F(CashSync, WithTheOpponentGoneOnlyTheShooterSettlesItsTurnAlone) {
    rooms().WhenOpponentLeft = true;
    gp().IsTurnTaken = true;
    UserController::Inst->IsHitCue = true;
    rooms().isServer = false;
    frames(5);
    EXPECT_EQ(count(sentNames(), "TURNPASS"), 0) << "the viewer waits for the server's time-out";

    rooms().isServer = true;
    // The mark is set again so that this half does not depend on what the viewer's frames left in
    // it.
    gp().IsTurnTaken = true;
    frames(2);
    const Json* report = lastSent("TURNPASS");
    ASSERT_TRUE(report) << dumpLog();
    EXPECT_EQ(engine::fieldText((*report)["data"], "tid").value_or(""), "u-2")
        << "nothing potted: the turn passes";
    EXPECT_FALSE(rooms().isServer);
    // The cleared mark keeps the following frames from settling the same turn again.
    EXPECT_FALSE(gp().IsTurnTaken);
}

// Opening the table already set IamInPlaying, so the opponent's announcement is the one condition
// missing. Two seconds without it bring no report; within 1.1 seconds after it the owner becomes
// the shooter and reports its own id, u-1, as the next to play.
TEST_F(CashSync, TheRoomOwnerBreaksOnceBothAreOnTheTable) {
    EXPECT_TRUE(rooms().IamInPlaying);
    rooms().IsRoomOwner = true;
    runFor(2);
    EXPECT_EQ(count(sentNames(), "TURNPASS"), 0) << "the opponent has not announced itself";
    event(roomevent::kInPlaying);
    runFor(1.1);
    EXPECT_TRUE(rooms().isServer);
    EXPECT_TRUE(rooms().opponentBallsStoped);
    const Json* report = lastSent("TURNPASS");
    ASSERT_TRUE(report);
    EXPECT_EQ(engine::fieldText((*report)["data"], "tid").value_or(""), "u-1");
    EXPECT_TRUE(logged("RadivezIvarevUravere.TellOponentSetMyTurn true"));
}

TEST_F(CashSync, ATurnReportPlacesTheBallsAndReplacesThePottedListOnlyWhenItHasOne) {
    receive(R"({"en":"TURNPASS","data":{"allballs":[{"ballName":"1","x":1.5,"y":6.08,"z":2},
             {"ballName":"2","x":3,"y":6.08}],"potedballList":["5"]}})");
    EXPECT_EQ(find("1")->transform().position(), Vec3(1.5f, 6.08f, 2));
    // The x of 3 is not kept either: an incomplete entry loses its whole position.
    EXPECT_EQ(find("2")->transform().position(), Vec3()) << "an entry without z goes to the origin";
    ASSERT_EQ(gp().AllPotedBall_List.size(), 1u);
    // The report names potted balls by text, and the list holds the scene objects found for them,
    // with IsBallPoted set on the ball.
    const Ball* five = gp().AllPotedBall_List[0]->getComponent<Ball>();
    ASSERT_TRUE(five);
    EXPECT_EQ(gp().AllPotedBall_List[0]->name(), "5");
    EXPECT_TRUE(five->IsBallPoted);
    receive(R"({"en":"TURNPASS","data":{"allballs":[],"potedballList":[]}})");
    EXPECT_EQ(gp().AllPotedBall_List.size(), 1u) << "an empty list keeps the potted balls";
}

}  // namespace

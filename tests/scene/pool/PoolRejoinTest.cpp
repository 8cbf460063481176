// The pool rejoin: the snapshot kept on the run-wide handler across the reload of "Pool", the table set from
// it, the resume on the next turn report, and the 10 s check.

#include "CashRoomFixture.h"
#include "engine/core/SceneObject.h"
#include "pool/Ball.h"
#include "pool/GamePlayController.h"
#include "pool/ReConnectionHandler.h"
#include "pool/UserController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"

using namespace pooltest;
using engine::Json;

namespace {

class PoolRejoin : public CashRoom {
  protected:
    void SetUp() override {
        openCash();
        ASSERT_TRUE(ReConnectionHandler::Inst) << "the handler lives on the run-wide root";
    }
    ReConnectionHandler& handler() { return *ReConnectionHandler::Inst; }
    GamePlayController& gp() { return *GamePlayController::Inst; }

    /// A snapshot as the lobby stores it from "RJT_GTI", then the rejoined table scene.
    void rejoinWith(const std::string& snapshot) {
        handler().ClearSnapshot();
        const Json d = Json::parse(snapshot);
        auto take = [&](const char* key, Json& out) {
            if (d.contains(key)) out = d[key];
        };
        take("allballs", handler().UpdatedAllBallPosList);
        take("potedballList", handler().UpdatedPotedBallList);
        take("solidballList", handler().UpdatedSolidBallList);
        take("stripesballList", handler().UpdatedStripesBallList);
        handler().IsBallDecidedFlag = d.value("isballdecided", false);
        handler().SolidUserId = d.value("solidballuserid", "");
        handler().StripesUserId = d.value("stripesballuserid", "");
        rooms().IsFromRJT = true;
        ASSERT_EQ(engine().loadSceneNow("Pool"), "");
        frames(2);
        sent().clear();
    }
};

TEST_F(PoolRejoin, AClearedGroupInTheSnapshotLetsItsOwnerShootAtTheEight) {
    rejoinWith(
        R"({"allballs":[{"ballName":"3","x":1,"y":6.08,"z":1}],"potedballList":["1","2","3","4","5","6","7"],
                  "solidballList":[],"stripesballList":["9","10"],"isballdecided":true,
                  "solidballuserid":"u-1","stripesballuserid":"u-2"})");
    EXPECT_TRUE(gp().IsBallDecided);
    EXPECT_EQ(gp().solid, 0);
    EXPECT_TRUE(gp().SolidBall_List.empty()) << "the solids are cleared";
    EXPECT_EQ(gp().StripesBall_List.size(), 2u);
    EXPECT_TRUE(rooms().IsFromRJT) << "the rejoin waits for the next turn report";

    receive(R"({"en":"TURNPASS","data":{"turnId":"u-1"}})");
    EXPECT_FALSE(rooms().IsFromRJT);
    EXPECT_TRUE(rooms().isServer);
    EXPECT_EQ(UserController::Inst->current_Turn, 0);
    EXPECT_GE(UserController::Inst->turnCount, 2) << "the rack is broken: past the break";
    EXPECT_TRUE(UserController::Inst->UserList[0]->can8BallStrike);
    EXPECT_FALSE(UserController::Inst->UserList[1]->can8BallStrike);
}

TEST_F(PoolRejoin, OwnersMatchingNeitherPlayerLeaveTheGroupsUndecidedAndTheTurnFollowsTheShooter) {
    rejoinWith(
        R"({"isballdecided":true,"solidballuserid":"u-7","stripesballuserid":"u-8","solidballList":[]})");
    EXPECT_FALSE(gp().IsBallDecided);
    EXPECT_EQ(gp().solid, GamePlayController::kNoSolidSeat);
    EXPECT_EQ(gp().stripes, GamePlayController::kNoStripesSeat);
    EXPECT_EQ(gp().SolidBall_List.size(), 7u) << "undecided: an empty list changes nothing";
    EXPECT_TRUE(logged("are neither player"));

    receive(R"({"en":"TURNPASS","data":{"turnId":"u-2"}})");
    EXPECT_FALSE(rooms().isServer);
    EXPECT_EQ(UserController::Inst->current_Turn, 1);
    // Both groups empty with no owning seat: no seat past the two is ever touched.
    gp().SolidBall_List.clear();
    gp().StripesBall_List.clear();
    handler().CheckIfUserOn8ballOnReconnection();
    for (User* u : UserController::Inst->UserList) EXPECT_FALSE(u->can8BallStrike) << "no seat owns a group";
}

TEST_F(PoolRejoin, ATurnReportOutsideTheTableKeepsTheRejoinPendingAndTheLostTableIsToldOnce) {
    handler().ClearSnapshot();
    rooms().IsFromRJT = true;
    handler().IsRJTManged = false;
    rooms().ReConnectPlaying("555000111");
    EXPECT_TRUE(rooms().isInvoking("CheckAndReconnectPhotonRoom"));
    handler().PassTurnSetDataOnTableAndResumePlaying(Json::parse(R"({"turnId":"u-1"})"));
    EXPECT_TRUE(rooms().IsFromRJT);

    handler().CheckIfTableIsPresentOrNot();
    EXPECT_FALSE(rooms().IsFromRJT);
    EXPECT_FALSE(rooms().isInvoking("CheckAndReconnectPhotonRoom")) << "the repeating rejoin stops";
    ASSERT_TRUE(ErrorPopUp::Inst);
    EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "Alert");
    EXPECT_TRUE(logged("the table did not come back in time"));
}

TEST_F(PoolRejoin, TheRoomRejoinedReloadsTheTableBehindTheOverlayAndNeverAnnouncesItAgain) {
    ASSERT_NO_FATAL_FAILURE(startMatch());
    broker.disconnectUser("Asha");
    ASSERT_TRUE(runUntil([this] { return !rooms().inMaster; }, 2));
    sent().clear();

    handler().ClearSnapshot();
    handler().IsRJTManged = false;
    rooms().IsFromRJT = true;
    rooms().ReConnectPlaying("555000111");
    ASSERT_TRUE(runUntil([] { return GlobalClass::GetCurrentScene() == "Pool"; }, 8)) << dumpLog();
    EXPECT_TRUE(handler().IsRJTManged);
    EXPECT_TRUE(rooms().inMaster);
    EXPECT_FALSE(lastSent("PLAYPOOL")) << "a rejoin never announces the table";
}

}  // namespace

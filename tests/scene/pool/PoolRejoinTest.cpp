// The pool rejoin: the snapshot kept on the run-wide handler across the reload of "Pool", the table set from
// it, the resume on the next turn report, and the 10 s check.

#include <memory>
#include <stdexcept>

#include "CashRoomFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "pool/Ball.h"
#include "pool/GamePlayController.h"
#include "pool/ReConnectionHandler.h"
#include "pool/UserController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"

using namespace pooltest;
using engine::Json;

namespace {

// Tests that start with rejoinWith run on the table scene with the rejoin still pending. The
// others stay in the room that SetUp opened, or reach the table through a reconnect of their own.
class PoolRejoin : public CashRoom {
  protected:
    // A fatal failure here keeps the test body from running, so handler() may dereference Inst
    // without a check of its own.
    void SetUp() override {
        openCash();
        ASSERT_TRUE(ReConnectionHandler::Inst) << "the handler lives on the run-wide root";
    }
    ReConnectionHandler& handler() { return *ReConnectionHandler::Inst; }
    GamePlayController& gp() { return *GamePlayController::Inst; }

    /// A snapshot as the lobby stores it from "RJT_GTI", then the rejoined table scene.
    void rejoinWith(const std::string& snapshot) {
        // Clearing comes first because the steps below copy just the keys the snapshot has;
        // without it a list left by an earlier rejoin would show up as part of this one.
        handler().ClearSnapshot();
        const Json d = Json::parse(snapshot);
        // An absent key leaves the stored list null, which differs from a present but empty array:
        // "solidballList":[] is stored as an empty list and can clear the solids of a decided
        // game.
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
        // The flag and the stored lists must be in place before the scene loads, because the tests
        // check the groups right after the two frames that follow, before a turn report arrives.
        rooms().IsFromRJT = true;
        ASSERT_EQ(engine().loadSceneNow("Pool"), "");
        frames(2);
        sent().clear();
    }
};

// Balls 1 to 7 are potted and the solids list is empty, so u-1, who owns the solids, has nothing
// left but the 8. The stripes list still holds 9 and 10, so u-2 may not shoot at it. The
// permission is checked after the turn report, which also ends the pending rejoin.
TEST_F(PoolRejoin, AClearedGroupInTheSnapshotLetsItsOwnerShootAtTheEight) {
    rejoinWith(
        R"({"allballs":[{"ballName":"3","x":1,"y":6.08,"z":1}],"potedballList":["1","2","3","4","5","6","7"],
                  "solidballList":[],"stripesballList":["9","10"],"isballdecided":true,
                  "solidballuserid":"u-1","stripesballuserid":"u-2"})");
    EXPECT_TRUE(gp().IsBallDecided);
    // Seat 0 is u-1: the solids' owner id from the snapshot has been turned into an index into
    // UserList.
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

// The snapshot says the groups are decided, but u-7 and u-8 match no seat here. The decision is
// therefore dropped, both group seats hold their "no seat" constants and the solids stay at seven
// despite the empty list.
TEST_F(PoolRejoin, OwnersMatchingNeitherPlayerLeaveTheGroupsUndecidedAndTheTurnFollowsTheShooter) {
    rejoinWith(
        R"({"isballdecided":true,"solidballuserid":"u-7","stripesballuserid":"u-8","solidballList":[]})");
    EXPECT_FALSE(gp().IsBallDecided);
    EXPECT_EQ(gp().solid, GamePlayController::kNoSolidSeat);
    EXPECT_EQ(gp().stripes, GamePlayController::kNoStripesSeat);
    EXPECT_EQ(gp().SolidBall_List.size(), 7u) << "undecided: an empty list changes nothing";
    EXPECT_TRUE(logged("are neither player"));

    receive(R"({"en":"TURNPASS","data":{"turnId":"u-2"}})");
    // The same report naming u-1 gives isServer true and seat 0; naming u-2 gives false and seat
    // 1.
    EXPECT_FALSE(rooms().isServer);
    EXPECT_EQ(UserController::Inst->current_Turn, 1);
    // Both groups empty with no owning seat: no seat past the two is ever touched.
    gp().SolidBall_List.clear();
    gp().StripesBall_List.clear();
    // Both lists are empty while both group seats hold "no seat" constants, so using those
    // constants as indexes into UserList without a check would reach outside the two seats.
    handler().CheckIfUserOn8ballOnReconnection();
    for (User* u : UserController::Inst->UserList) EXPECT_FALSE(u->can8BallStrike) << "no seat owns a group";
}

TEST_F(PoolRejoin, ATurnReportOutsideTheTableKeepsTheRejoinPendingAndTheLostTableIsToldOnce) {
    handler().ClearSnapshot();
    rooms().IsFromRJT = true;
    // The lost-table branch is exercised with this flag false; once a rejoin has brought the table
    // back, the flag is true.
    handler().IsRJTManged = false;
    rooms().ReConnectPlaying("555000111");
    EXPECT_TRUE(rooms().isInvoking("CheckAndReconnectPhotonRoom"));
    // No table scene was loaded in this test, so the report has nothing to resume and must leave
    // the pending flag alone.
    handler().PassTurnSetDataOnTableAndResumePlaying(Json::parse(R"({"turnId":"u-1"})"));
    EXPECT_TRUE(rooms().IsFromRJT);

    // Called directly, so the test need not let the 10 s pass.
    handler().CheckIfTableIsPresentOrNot();
    EXPECT_FALSE(rooms().IsFromRJT);
    EXPECT_FALSE(rooms().isInvoking("CheckAndReconnectPhotonRoom")) << "the repeating rejoin stops";
    ASSERT_TRUE(ErrorPopUp::Inst);
    EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "Alert");
    EXPECT_TRUE(logged("the table did not come back in time"));
}

TEST_F(PoolRejoin, TheRoomRejoinedReloadsTheTableBehindTheOverlayAndNeverAnnouncesItAgain) {
    // A fatal assertion inside a helper returns from the helper alone; this macro ends the test
    // too, so nothing below runs on a match that never started.
    ASSERT_NO_FATAL_FAILURE(startMatch());
    broker.disconnectUser("Asha");
    // The drop has to be seen first; otherwise the later check of inMaster could pass on the
    // connection from before it.
    ASSERT_TRUE(runUntil([this] { return !rooms().inMaster; }, 2));
    // Emptied here so that the PLAYPOOL check at the end looks at messages sent after the drop,
    // not at those of the match's start.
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

// The steps for a key build on each other: a valid list is stored, three unusable inputs must
// leave it as it is, and an empty array finally replaces it.
TEST_F(PoolRejoin, EachListReceiverKeepsItsListWhenGivenOneAndOtherwiseKeepsTheStoredOne) {
    using Receiver = void (ReConnectionHandler::*)(const Json&);
    struct Case {
        const char* key;
        Receiver receive;
        // A pointer to a data member, so one loop body can read whichever list belongs to the
        // receiver under test.
        Json ReConnectionHandler::*list;
    };
    for (const Case& c : {Case{"allballs", &ReConnectionHandler::OnReceiveAllBallPosList,
                               &ReConnectionHandler::UpdatedAllBallPosList},
                          Case{"potedballList", &ReConnectionHandler::OnReceivePotedBallList,
                               &ReConnectionHandler::UpdatedPotedBallList},
                          Case{"solidballList", &ReConnectionHandler::OnReceiveSolidBallList,
                               &ReConnectionHandler::UpdatedSolidBallList},
                          Case{"stripesballList", &ReConnectionHandler::OnReceiveStripesBallList,
                               &ReConnectionHandler::UpdatedStripesBallList}}) {
        // The four cases share the same assertions, so the trace adds the key to a failure
        // message.
        SCOPED_TRACE(c.key);
        handler().ClearSnapshot();
        (handler().*c.receive)(Json{{c.key, Json::array({"3", "11"})}, {"other", Json::array({"9"})}});
        EXPECT_EQ(handler().*c.list, Json::array({"3", "11"}));
        (handler().*c.receive)(Json{{"uid", "u-2"}});
        EXPECT_EQ(handler().*c.list, Json::array({"3", "11"})) << "a missing key keeps the list";
        (handler().*c.receive)(Json{{c.key, "3,11"}});
        EXPECT_EQ(handler().*c.list, Json::array({"3", "11"})) << "a text is no list";
        (handler().*c.receive)(Json::array({1, 2}));
        EXPECT_EQ(handler().*c.list, Json::array({"3", "11"})) << "data that is no object";
        (handler().*c.receive)(Json{{c.key, Json::array()}});
        EXPECT_EQ(handler().*c.list, Json::array()) << "an empty list is a list";
    }
    // Logged by the step that passed the text "3,11" instead of an array.
    EXPECT_TRUE(logged("\"allballs\" is no list; kept"));
    // Only its own list: the potted receiver leaves the others as they were.
    handler().ClearSnapshot();
    handler().OnReceivePotedBallList(Json{{"potedballList", Json::array({"1"})},
                                          {"allballs", Json::array({"x"})},
                                          {"solidballList", Json::array({"2"})}});
    // Null means that nothing was stored since ClearSnapshot; an empty array here would mean a
    // list had been received.
    EXPECT_TRUE(handler().UpdatedAllBallPosList.is_null());
    EXPECT_TRUE(handler().UpdatedSolidBallList.is_null());
}

TEST_F(PoolRejoin, TheReconnectingScreenOpensAndClosesByScaleAndOpeningClearsWhatOkWouldDo) {
    ASSERT_TRUE(ErrorPopUp::Inst);
    ErrorPopUp& popUp = *ErrorPopUp::Inst;
    // Without the screen in the scene only the pop-up's state changes.
    ASSERT_TRUE(popUp.Txt_ErrorPanelMsg);
    popUp.PopUpType = "Logout";
    popUp.Txt_ErrorPanelMsg->setText("left over");
    handler().OpenReconnectingScreen();
    EXPECT_EQ(popUp.PopUpType, "");
    EXPECT_EQ(popUp.Txt_ErrorPanelMsg->text(), "");

    // The screen is created after the handler, and the next opening already scales it, so the
    // handler copes with a screen that appears late. Scale zero hides it and scale one shows it.
    engine::SceneObject* screen = engine().createObject("ErrorCanvasReconnecting");
    screen->transform().setLocalScale(engine::Vec3::zero());
    popUp.PopUpType = "Logout";
    handler().OpenReconnectingScreen();
    EXPECT_EQ(screen->transform().localScale(), engine::Vec3::one());
    EXPECT_EQ(popUp.PopUpType, "");

    // Set again because opening has just blanked it; closing must blank the message but keep this
    // value.
    popUp.PopUpType = "Logout";
    popUp.Txt_ErrorPanelMsg->setText("left over");
    handler().CloseReconnectingScreen();
    EXPECT_EQ(screen->transform().localScale(), engine::Vec3::zero());
    EXPECT_EQ(popUp.PopUpType, "Logout") << "closing leaves what OK does";
    EXPECT_EQ(popUp.Txt_ErrorPanelMsg->text(), "");
}

/// A log sink that fails the caller on the first line containing `part`, as a step that raises would.
class FailingOn : public engine::LogSink {
  public:
    explicit FailingOn(std::string part) : part_(std::move(part)) {}
    // The exception leaves through the logging call into the code that logged, so the failure
    // arises in the middle of that step.
    void write(const engine::LogLine& line) override {
        if (!fired_ && line.text.find(part_) != std::string::npos) {
            // Set before the throw, since nothing after it runs; later matching lines then pass
            // without another failure.
            fired_ = true;
            throw std::runtime_error("the step failed");
        }
    }

  private:
    std::string part_;
    bool fired_ = false;
};

// The text "broken" given for "allballs" makes the receiver log that it is no list, and the sink
// turns that line into an exception. The handler has to catch it, log its text and still close
// both the preloader and the reconnecting screen.
TEST_F(PoolRejoin, AFailingResumeStepIsLoggedAndTheOverlayStillCloses) {
    rejoinWith(R"({"allballs":[],"isballdecided":false})");
    engine::SceneObject* screen = engine().createObject("ErrorCanvasReconnecting");
    handler().OpenReconnectingScreen();
    ASSERT_TRUE(Preloader::Inst);
    Preloader::Inst->SetPreLoaderText("Reconnecting...");
    Preloader::Inst->StartPreLoader();
    got.clear();

    // The first step that logs ("allballs" given as no list) fails.
    auto failing = std::make_shared<FailingOn>("\"allballs\" is no list");
    engine::Log::addSink(failing);
    EXPECT_NO_THROW(handler().PassTurnSetDataOnTableAndResumePlaying(
        Json::parse(R"({"turnId":"u-1","allballs":"broken"})")));
    // Sinks are registered globally, so this one is taken out before the checks and does not stay
    // behind for later tests.
    engine::Log::removeSink(failing);

    EXPECT_TRUE(logged("pool rejoin: the table could not be resumed: the step failed"));
    EXPECT_FALSE(Preloader::Inst->IsShown()) << "the player is never left behind the overlay";
    EXPECT_EQ(screen->transform().localScale(), engine::Vec3::zero());
    EXPECT_TRUE(rooms().IsFromRJT) << "the steps after the failure do not run: the next report resumes";
    EXPECT_FALSE(logged("pool rejoin: resumed;"));
}

}  // namespace

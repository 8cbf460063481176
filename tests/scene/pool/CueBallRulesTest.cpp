// The cue ball's rules fed with synthetic contact and trigger reports: the struck ball's direction, the
// factor by angle and speed, spin, the first-contact timer, the first-ball fouls, the pocket pull, parking.

#include "PoolSceneFixture.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/UserController.h"

namespace pooltest {
namespace {

using engine::Vec3;

// Most tests hand contact and trigger reports straight to the cue ball's handlers, so normal and
// relative velocity are exact inputs and not results of the physics.
class CueBallRules : public PoolScene {
  protected:
    void SetUp() override { open(); }
};

// The angle is tested before the speed. From 82 degrees on the factor is 0.3 at a relative speed
// of 10 and 0.5 at 10.5; at 81.9 degrees it is 0.7. The cases sit on both sides of these limits,
// so a changed comparison shows up.
TEST_F(CueBallRules, FactorByAngleToTheTangentAndRelativeSpeed) {
    // The cue ball's velocity makes angle a with `left` (Dir > 0 takes left).
    struct Case {
        float angle;
        float rel;
        float factor;
    };
    const Case cases[] = {{82, 10, 0.3f}, {90, 10, 0.3f},   {82, 10.5f, 0.5f},
                          {90, 12, 0.5f}, {81.9f, 6, 0.7f}, {45, 6, 0.7f}};
    const Vec3 left{1, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Turning left by the angle about the vertical axis and scaling by 4 gives a cue ball at
        // speed 4 with just that angle to the tangent.
        const Vec3 v = engine::Quaternion::angleAxis(c.angle, Vec3::up()) * left * 4;
        cue().body->setVelocity(v);
        // The struck ball already moves, so the check also shows that its velocity is replaced and
        // not added to.
        body("5").setVelocity({1, 0, 1});
        const Vec3 otherDir{0, 0, 1};
        cue().DecideBallVelocityBasedOnCollisionAngleAndCollisionVelocity(1, left, -left, {0, 0, c.rel}, {},
                                                                          {}, &body("5"), otherDir);
        ExpectNear(body("5").velocity(), otherDir * (c.rel * 0.7f));
        // The relative speed only picks the factor; the new speed comes from the cue ball's own.
        // At 82 degrees and relative speed 10 the cue ball leaves at 4 * 0.3 = 1.2, while the
        // struck ball gets 10 * 0.7 = 7.
        ExpectNear(cue().body->velocity(), left * (v.magnitude() * c.factor), 1e-3f);
    }
}

TEST_F(CueBallRules, SpinLeavesEveryContactAtSpeedTwoAndIsUsedUp) {
    cue().body->setVelocity({0, 0, 8});
    gp().IsCueAdjusterActive = true;
    gp().AfterCueAdjustCueDir = {3, 0, 4};  // the panel's geometry gives any length
    cue().DecideBallVelocityBasedOnCollisionAngleAndCollisionVelocity(1, {1, 0, 0}, {-1, 0, 0}, {0, 0, 8}, {},
                                                                      {}, &body("5"), {0, 0, 1});
    // The direction (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8), which at speed 2 gives (1.2,
    // 0, 1.6). The incoming speed of 8 has no part in it.
    ExpectNear(cue().body->velocity(), {1.2f, 0, 1.6f});
    EXPECT_FALSE(gp().IsCueAdjusterActive);
    EXPECT_TRUE(gp().CanGiveAngularVelocity);
}

// The contact normal alone would send ball 5 along (0, 0, 1). As it is the aimed ball and the
// first contact, it takes the stored aiming direction instead, at 6 * 0.7 = 4.2.
TEST_F(CueBallRules, FirstContactUsesTheAimedDirectionLaterOnesTheLineOfCentres) {
    gp().OnHitCueCollisionName = "5";
    gp().onSickSliderUpCueBallToOtherBallDir = Vec3{1, 0, 1}.normalized();
    cue().body->setVelocity({0, 0, 6});
    cue().OnCollisionEnter(Contact(*find("5"), {0, 0, -1}, {0, 0, 6}));
    ExpectNear(body("5").velocity(), Vec3{1, 0, 1}.normalized() * (6 * 0.7f));
    // The struck ball left to the right: the cue ball takes the left tangent of the struck ball's direction.
    const Vec3 cv = cue().body->velocity();
    EXPECT_LT(cv.x, 0);
    EXPECT_NEAR(Vec3::dot(cv, Vec3{1, 0, 1}.normalized()), 0, 1e-4f);

    cue().body->setVelocity({0, 0, 6});
    // The second contact sends the ball against the normal, along (1, 0, 0). Its speed is 5 * 0.7
    // = 3.5, from the report's 5 and not from the cue ball's 6.
    cue().OnCollisionEnter(Contact(*find("6"), {-1, 0, 0}, {5, 0, 0}));
    ExpectNear(body("6").velocity(), Vec3{1, 0, 0} * (5 * 0.7f));
}

// The aim was at ball 5 but ball 7 is met first, so the stored direction does not fit this
// contact. Both velocities must stay as they were set.
TEST_F(CueBallRules, AFirstContactWithAnotherBallIsLeftToThePhysics) {
    gp().OnHitCueCollisionName = "5";
    cue().body->setVelocity({0, 0, 6});
    body("7").setVelocity({0, 0, 1});
    cue().OnCollisionEnter(Contact(*find("7"), {0, 0, -1}, {0, 0, 5}));
    ExpectNear(cue().body->velocity(), {0, 0, 6});
    ExpectNear(body("7").velocity(), {0, 0, 1});
}

TEST_F(CueBallRules, ACushionFirstMakesEveryBallSolidAndMirrorsTheCueBall) {
    gp().OnHitCueCollisionName = "5";
    // Ball 7 is not the aimed ball and starts as a trigger. The cushion contact has to make it
    // solid, or the cue ball could pass through it after the rebound.
    gp().SetBallsToIsTrigger(true);
    ASSERT_TRUE(isTrigger("7"));
    cue().preVelocity = Vec3{1, 0, 1}.normalized();
    cue().OnCollisionEnter(Contact(*find("Cushion1"), {0, 0, -1}, {0, 0, 4}));
    EXPECT_FALSE(isTrigger("7"));
    EXPECT_TRUE(gp().isAnyBallHitBorder);
    // The direction is preVelocity mirrored at the normal, so (1, 0, 1) becomes (1, 0, -1).
    // preVelocity has length 1 here, so the speed of 4 comes from the contact report.
    ExpectNear(cue().body->velocity(), Vec3{1, 0, -1}.normalized() * 4);
    // The next ball contact is no longer the first: the struck ball goes along -n.
    cue().body->setVelocity({0, 0, 6});
    cue().OnCollisionEnter(Contact(*find("7"), {0, 0, -1}, {0, 0, 6}));
    // In the test above this same ball was left to the physics. After a cushion it is struck by
    // the script, at 6 * 0.7 = 4.2.
    ExpectNear(body("7").velocity(), Vec3{0, 0, 1} * (6 * 0.7f));
}

// The contacts come at 0, 0.06 and 0.12 seconds, and each restarts the tenth of a second. A timer
// that kept running from the first would end at 0.1, inside the second pass. The hit counts only
// after the last wait, 0.12 seconds after the last contact.
TEST_F(CueBallRules, ContactsWithinATenthOfASecondPostponeTheFirstHit) {
    for (int i = 0; i < 3; ++i) {
        cue().OnCollisionEnter(Contact(*find("7"), {0, 0, -1}, {0, 0, 1}));
        runFor(0.06);
        EXPECT_FALSE(cue().IsFirstTargetHited);
    }
    runFor(0.06);
    EXPECT_TRUE(cue().IsFirstTargetHited);
}

TEST_F(CueBallRules, FirstBallFoulsOfEightBall) {
    struct Case {
        bool decided;
        int shooterGroup;  // 0 solids, 1 stripes
        bool can8;
        const char* first;
        bool foul;
        const char* hint;
    };
    // With solids to play, the 8 is a foul only while can8 is false, and the 9 is one as a stripe.
    // Before the groups are decided no first ball is a foul.
    const Case cases[] = {
        {true, 0, true, "8", false, ""},
        {true, 0, false, "8", true, "You need to hit solid ball."},
        {true, 0, false, "9", true, "You need to hit solid ball."},
        {true, 0, false, "3", false, ""},
        {true, 1, false, "7", true, "You need to hit stripes ball."},
        {true, 1, false, "12", false, ""},
        {false, 0, false, "9", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The cases share one scene, so the marks and hints of the previous case are cleared
        // first.
        gp().ResetVariables();
        gp().IsCueBallMovable = false;
        PlayingInstructionController::Inst->MsgList.clear();
        gp().IsBallDecided = c.decided;
        UserController::Inst->current_Turn = 0;
        // solid and stripes hold the index of the player who owns the group. The shooter is player
        // 0, so solids to play means solid = 0 and stripes = 1.
        gp().solid = c.shooterGroup == 0 ? 0 : 1;
        gp().stripes = c.shooterGroup == 0 ? 1 : 0;
        UserController::Inst->SetCan8BallStrike(0, c.can8);
        UserController::Inst->SetCan8BallStrike(1, false);
        cue().OnCollisionEnter(Contact(*find(c.first), {0, 0, -1}, {0, 0, 1}));
        EXPECT_EQ(gp().IsHitedWrongBall, c.foul);
        // A foul and the ball in hand go together: the foul alone would not let the cue ball be
        // moved.
        EXPECT_EQ(gp().IsCueBallMovable, c.foul);
        EXPECT_EQ(cue().IsBallCollisionChecked, c.decided) << "the test stays armed until the groups are set";
        const auto& h = PlayingInstructionController::Inst->MsgList;
        EXPECT_EQ(h.empty() ? std::string() : h.back(), c.hint);
    }
}

// Ball 9 against a player of solids is a foul in the table above. Here the check is marked as
// done, but no foul is set.
TEST_F(CueBallRules, TheViewerOfACashMatchRunsNoEightBallFoulTest) {
    VentroController::Inst->_gameMode = GameMode::Cash;
    gp().IsBallDecided = true;
    gp().solid = 0;
    gp().stripes = 1;
    cue().OnCollisionEnter(Contact(*find("9"), {0, 0, -1}, {0, 0, 1}));
    EXPECT_TRUE(cue().IsBallCollisionChecked);
    EXPECT_FALSE(gp().IsHitedWrongBall);
}

TEST_F(CueBallRules, APocketPullsASlowCueBallOnly) {
    engine::SceneObject* goal = find("Goal1");
    // The limit of 2.5 belongs to the slow side: at 2.5 the vector to the pocket's first child is
    // added in full, at 2.6 the velocity stays. IsCueBallTriggerGoal is set in both cases.
    for (float speed : {2.6f, 2.5f}) {
        cue().body->setVelocity({speed, 0, 0});
        const Vec3 pull = goal->child(0)->transform().position() - cue().transform().position();
        cue().OnTriggerEnter(*goal->getComponent<engine::Collider>());
        ExpectNear(cue().body->velocity(), speed <= 2.5f ? Vec3{speed, 0, 0} + pull : Vec3{speed, 0, 0});
        EXPECT_TRUE(cue().IsCueBallTriggerGoal);
    }
}

TEST_F(CueBallRules, AJawWithoutAPocketThisShotIsLeftToThePhysics) {
    engine::Collider& goal = *find("Goal1")->getComponent<engine::Collider>();
    cue().OnCollisionStay(Contact(*find("Jaw1"), {1, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(cue().IsCueBallMoveToBottom);
    // Through a pocket and out again, then a jaw from the table: no drop toward that pocket.
    cue().OnTriggerEnter(goal);
    // A tenth of a second without a stay report ends the stay in the pocket, so having entered it
    // once is not enough for the drop.
    runFor(0.1);
    cue().OnCollisionStay(Contact(*find("Jaw1"), {1, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(cue().IsCueBallMoveToBottom);
    // Inside the pocket: the jaw starts the drop.
    cue().OnTriggerStay(goal);
    cue().OnCollisionStay(Contact(*find("Jaw1"), {1, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(cue().IsCueBallMoveToBottom);
}

// The contact with ball 9 is the same both times; only the cue ball's place on the rail differs.
// Ball 9 is a stripe and the shooter has solids, so an ordinary contact would be a foul, and that
// shows whether parking ended the handling early.
TEST_F(CueBallRules, ParkingAgainstARailBallEndsTheContactAndNeedsTheCueBallOnTheRail) {
    Ball& resting = ball("9");
    resting.IsBallTouch_End = true;
    gp().IsBallDecided = true;
    gp().solid = 0;
    gp().stripes = 1;
    // On the table: not parked.
    cue().OnCollisionEnter(Contact(*find("9"), {0, 0, -1}, {0, 0, 1}));
    EXPECT_FALSE(cue().canCreateNewBall);
    // The first contact ran as an ordinary one, so its marks are cleared before the parking case.
    gp().ResetVariables();
    gp().IsHitedWrongBall = false;
    // On the rail: parked, and nothing of a shot's contact happens.
    cue().IsCueBallOnGrill = true;
    gp().IsCueBallOnGrill = true;
    gp().IsCueAdjusterActive = true;
    cue().OnCollisionEnter(Contact(*find("9"), {0, 0, -1}, {0, 0, 1}));
    EXPECT_TRUE(cue().canCreateNewBall && cue().IsCueBallTouch_End && cue().body->isKinematic());
    EXPECT_FALSE(gp().IsCueBallOnGrill);
    EXPECT_FALSE(gp().IsHitedWrongBall);
    EXPECT_FALSE(cue().IsBallCollisionChecked);
    EXPECT_TRUE(gp().IsCueAdjusterActive) << "the spin is not used up by parking";
    EXPECT_NEAR(cue().transform().localPosition().y, 50, 1e-4f);
}

class NineBallCueRules : public PoolScene {
  protected:
    void SetUp() override { open(VentroSelectionType::NineBallPool); }
};

// With 1 as the lowest ball, ball 3 is a foul and gives the ball in hand.
TEST_F(NineBallCueRules, TheFirstBallMustBeTheLowest) {
    NineBallPoolGameController::Inst->CurrentLowestBall = 1;
    cue().OnCollisionEnter(Contact(*find("3"), {0, 0, -1}, {0, 0, 1}));
    EXPECT_TRUE(gp().IsHitedWrongBall && gp().IsCueBallMovable);
    EXPECT_EQ(PlayingInstructionController::Inst->MsgList.back(), "You need to hit lowest ball.");
    // Once per shot.
    gp().IsHitedWrongBall = false;
    cue().OnCollisionEnter(Contact(*find("4"), {0, 0, -1}, {0, 0, 1}));
    EXPECT_FALSE(gp().IsHitedWrongBall);
}

}  // namespace
}  // namespace pooltest

// The ball rules fed with synthetic contact and trigger reports on the balls of scene "Pool": the stop rule,
// cushions, the push between balls, easing, and pocket entry.

#include <cmath>

#include "PoolSceneFixture.h"
#include "engine/core/Quaternion.h"

namespace pooltest {
namespace {

using engine::Vec3;

// Calls the physics callbacks of single balls by hand with made-up contacts, then compares the
// resulting velocities and flags with values worked out in the test. No simulation step is
// awaited, so one rule is seen at a time. Velocities persist between calls, so loops set them
// again before each case.
class BallRules : public PoolScene {
  protected:
    void SetUp() override { open(); }
};

TEST_F(BallRules, SlowBallsStopDeadAndFastOnesRollOn) {
    struct Case {
        float speed;
        bool stops;
    };
    for (const Case c : {Case{0.49f, true}, Case{0.5f, false}, Case{3, false}}) {
        Ball& b = ball("3");
        b.rigidbody->setVelocity({c.speed, 0, 0});
        b.rigidbody->setAngularVelocity({0, 1, 0});
        // The limit of 0.5 is exclusive: 0.49 stops and 0.5 rolls on. The direction is kept as a
        // unit vector even for the ball that is stopped.
        b.FixedUpdate();
        EXPECT_EQ(b.rigidbody->velocity().magnitude() == 0, c.stops) << c.speed;
        ExpectNear(b.preVelocity, {1, 0, 0});
    }
}

TEST_F(BallRules, CushionReplacesTheReboundFlatOnTheTable) {
    Ball& b = ball("3");
    // The small y part gives the rule something to flatten. The normalized direction is about
    // {0.597, 0.100, 0.796}; the reflection flips z, and the contact speed of 5 makes the result
    // about {2.985, 0, -3.980}.
    b.preVelocity = Vec3{0.6f, 0.1f, 0.8f}.normalized();
    gp().isAnyBallHitBorder = false;
    b.OnCollisionEnter(Contact(*find("Cushion1"), {0, 0, -1}, {0, 0, 5}));
    const Vec3 expected = Vec3::reflect(b.preVelocity, {0, 0, -1}) * 5;
    ExpectNear(b.rigidbody->velocity(), {expected.x, 0, expected.z});
    EXPECT_TRUE(gp().isAnyBallHitBorder);
}

TEST_F(BallRules, ExtraPushGoesToTheStruckBallByApproachAngle) {
    // n points from the struck ball "4" toward the striker "3"; the striker's direction makes angle a with
    // -n. An angle above 90 counts 90 less: 172 is 82.
    const Vec3 n{-1, 0, 0};
    struct Case {
        float angle;
        float rel;
        const char* expect;  // "push", "damp" or "none"
    };
    const Case cases[] = {{0, 6, "push"},   {82, 6, "push"}, {82.5f, 6, "damp"}, {90, 6, "damp"},
                          {172, 6, "push"}, {0, 2, "none"},  {0, 2.01f, "push"}};
    for (const Case& c : cases) {
        Ball& striker = ball("3");
        engine::Rigidbody& struck = body("4");
        Constant::Inst->ballToBallForceFactor = 0.6f;
        struck.setVelocity({3, 0, 1});
        striker.preVelocity = engine::Quaternion::angleAxis(c.angle, Vec3::up()) * -n;
        striker.OnCollisionEnter(Contact(*find("4"), n, {c.rel, 0, 0}));
        Vec3 expected{3, 0, 1};
        // A push at relative speed 6 adds 6 * 0.6 = 3.6 along x, giving {6.6, 0, 1}; damping gives
        // {1.2, 0, 0.4}. The push includes 82 degrees and needs a speed above 2.
        if (std::string(c.expect) == "push") expected += -n * (c.rel * 0.6f);
        if (std::string(c.expect) == "damp") expected = expected * 0.4f;
        ExpectNear(struck.velocity(), expected);
        SCOPED_TRACE(c.angle);
    }
}

TEST_F(BallRules, ABallAtRestAddsNoPushOfItsOwn) {
    // The resting ball's report of the same contact: without the mend it would throw the striker back.
    Ball& resting = ball("4");
    engine::Rigidbody& striker = body("3");
    striker.setVelocity({5, 0, 0});
    // A zero direction marks the ball as resting. The relative speed of 5 would otherwise be
    // enough for a push.
    resting.preVelocity = Vec3::zero();
    resting.OnCollisionEnter(Contact(*find("3"), {-1, 0, 0}, {-5, 0, 0}));
    ExpectNear(striker.velocity(), {5, 0, 0});
}

TEST_F(BallRules, TheCueBallIsPushedOnlyAfterItsFirstContact) {
    Ball& b = ball("3");
    b.preVelocity = {1, 0, 0};
    for (bool done : {false, true}) {
        cue().IsFirstTargetHited = done;
        cue().body->setVelocity({1, 0, 0});
        b.OnCollisionEnter(Contact(*find("CueBall"), {-1, 0, 0}, {4, 0, 0}));
        const float factor = Constant::Inst->ballToBallForceFactor;
        // With a factor of 0.6, for example, the cue ball would go from 1 to 1 + 4 * 0.6 = 3.4
        // along x.
        ExpectNear(cue().body->velocity(), done ? Vec3{1 + 4 * factor, 0, 0} : Vec3{1, 0, 0});
    }
}

TEST_F(BallRules, TouchingBallsAreEasedApartBelowRelativeSpeedTwo) {
    for (float rel : {1.0f, 2.0f}) {
        body("4").setVelocity({});
        ball("3").OnCollisionStay(Contact(*find("4"), {-1, 0, 0}, {rel, 0, 0}));
        // At relative speed 1 the touched ball gets 0.2 away from the other. At exactly 2 it gets
        // nothing here, and no push on entering contact either.
        ExpectNear(body("4").velocity(), rel < 2 ? Vec3{0.2f * rel, 0, 0} : Vec3{});
    }
    // Never the cue ball.
    cue().body->setVelocity({});
    ball("3").OnCollisionStay(Contact(*find("CueBall"), {-1, 0, 0}, {1, 0, 0}));
    ExpectNear(cue().body->velocity(), {});
}

TEST_F(BallRules, ASecondPocketTriggerDoesNotRebuildThePath) {
    Ball& b = ball("3");
    b.OnTriggerEnter(*find("Goal1")->getComponent<engine::Collider>());
    EXPECT_EQ(b.GoalMovementPos.size(), 12u);
    EXPECT_EQ(b.GoalMovementPos[6]->name(), "pt1");
    EXPECT_TRUE(b.IsBallPoted && b.IsPotAnimationRunning && b.canBallMoveForGoal);
    EXPECT_EQ(gp().BallCollectedCounter, 1);
    b.OnTriggerEnter(*find("Goal2")->getComponent<engine::Collider>());
    EXPECT_EQ(b.GoalMovementPos.size(), 12u);
    EXPECT_EQ(gp().BallCollectedCounter, 1);
    // The second trigger is not ignored altogether: path and counter stay, but this target moves
    // to the second pocket.
    EXPECT_EQ(b.AfterPotTarget2Obj, find("Goal2")->findChild("Target1"));
}

}  // namespace
}  // namespace pooltest

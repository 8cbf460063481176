// The aiming guide by game, group state and target, the stick's and the knob's mappings, the aim by drags,
// and a scripted practice frame that ends the same on every run.

#include <cmath>

#include "PoolPlayerFixture.h"
#include "engine/ui/LineRenderer.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PracticeGameHandler.h"

namespace pooltest {
namespace {

using engine::Vec3;

// Adds to the PoolPlay fixture a two-ball layout and short readers for the lines and ring the
// aiming guide draws. A test calls open() first, because lineUp moves the balls and the dummy cue
// ball of the table that is open, then reads the result through DrawLineHandler::Inst and gp().
class Guide : public PoolPlay {
  protected:
    /// Only the cue ball and ball `target` on the table, the aim at `heading`.
    void lineUp(Vec3 cueAt, const std::string& target, Vec3 targetAt, float heading) {
        // Parks the numbered balls in two rows clear of the aim: 1 to 7 at z 2.3 and 8 to 15 at z
        // 2.9. Ball 3 lands at x 4.8 and ball 12 (12 % 8 = 4) at x 5.4, so no two share a spot.
        for (int i = 1; i <= 15; ++i) {
            engine::SceneObject* b = find(std::to_string(i));
            // A number may have no ball here or an inactive one; both are left alone.
            if (b && b->activeSelf())
                b->transform().setPosition(
                    {3.0f + 0.6f * static_cast<float>(i % 8), 6.04f, i < 8 ? 2.3f : 2.9f});
        }
        find("CueBall")->transform().setPosition(cueAt);
        // Comes after the parking loop, which would otherwise move the target back into its row.
        // An empty name leaves every ball parked.
        if (!target.empty()) find(target)->transform().setPosition(targetAt);
        gp().DummyCueBall->transform().setEulerAngles({0, heading, 0});
        // Callers read the lines straight after this call, so the frames that redraw them have to
        // run here.
        frames(2);
    }
    const engine::LineRenderer& cueLine() { return need(DrawLineHandler::Inst->LRDummyCueBall); }
    const engine::LineRenderer& ballLine() { return need(DrawLineHandler::Inst->LRCueBallTargetObject); }
    std::string ring() {
        const std::string s = DrawLineHandler::Inst->RingSprite();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        return s.substr(s.rfind('/') + 1);
    }
};

TEST_F(Guide, TheGuideByGameGroupsAndTarget) {
    const struct {
        const char* name;
        VentroSelectionType game;
        bool decided;
        // The seat holding the solids: 0 is the player, 1 the opponent, and 2 stands for neither
        // while the groups are open.
        int solidSeat;
        bool can8;
        const char* target;
        // A full guide has 3 cue points and 2 ball points; a refused target cuts it to 2 and 0.
        // The 8 on an open table is the one row with the short guide and a white ring.
        int cuePoints, ballPoints;
        const char* ring;
    } cases[] = {
        {"open table, a solid", VentroSelectionType::EightBallPool, false, 2, false, "3", 3, 2, "white_ring"},
        {"open table, the 8", VentroSelectionType::EightBallPool, false, 2, false, "8", 2, 0, "white_ring"},
        {"solids, a stripe", VentroSelectionType::EightBallPool, true, 0, false, "12", 2, 0, "red_ring"},
        {"solids, a solid", VentroSelectionType::EightBallPool, true, 0, false, "3", 3, 2, "white_ring"},
        {"solids, the 8 too early", VentroSelectionType::EightBallPool, true, 0, false, "8", 2, 0,
         "red_ring"},
        {"solids cleared, the 8", VentroSelectionType::EightBallPool, true, 0, true, "8", 3, 2, "white_ring"},
        {"stripes, a solid", VentroSelectionType::EightBallPool, true, 1, false, "3", 2, 0, "red_ring"},
        {"9-ball, the lowest", VentroSelectionType::NineBallPool, false, 2, false, "1", 3, 2, "white_ring"},
        {"9-ball, another", VentroSelectionType::NineBallPool, false, 2, false, "5", 2, 0, "red_ring"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.game);
        gp().IsBallDecided = c.decided;
        gp().solid = c.solidSeat;
        // The stripes seat follows from the solids seat: 0 gives 1, 1 gives 0, and 2 gives
        // kNoStripesSeat.
        gp().stripes = c.solidSeat == 0 ? 1 : c.solidSeat == 1 ? 0 : GamePlayController::kNoStripesSeat;
        seats().SetCan8BallStrike(0, c.can8);
        // The aim runs along +x at z -1 and the target sits 0.2 beside it, so the hit is a slight
        // cut and the third point has a direction.
        lineUp({-5.5f, 6.04f, -1.0f}, c.target, {0.0f, 6.04f, -0.8f}, 90);
        EXPECT_EQ(gp().OnHitCueCollisionName, c.target);
        EXPECT_EQ(cueLine().positionCount(), c.cuePoints);
        EXPECT_EQ(ballLine().positionCount(), c.ballPoints);
        EXPECT_EQ(ring(), c.ring);
    }
}

TEST_F(Guide, ACutDeflectsTheCueBallAcrossTheStruckBallsLineAndACentralAimNot) {
    open();
    const float h = GamePlayController::constantY + 1;
    // A thin cut on a ball right of the aim: the struck ball leaves to the right, the cue ball to the left,
    // nearly 2 units, square to the struck ball's line.
    lineUp({-5.5f, 6.04f, -1.0f}, "3", {0.0f, 6.04f, -1.45f}, 90);
    ASSERT_EQ(cueLine().positionCount(), 3);
    const Vec3 ghost = gp().cueBallTargetObj1->transform().position();
    const Vec3 d = gp().cueBallToOtherBallDir;
    const Vec3 tail = cueLine().position(2) - cueLine().position(1);
    // A zero dot product means the tail is at right angles to the struck ball's direction.
    EXPECT_NEAR(Vec3::dot(tail, d), 0, 1e-3f);
    EXPECT_GT(tail.magnitude(), 1.0f);
    EXPECT_LE(tail.magnitude(), 2.0f + 1e-4f);
    EXPECT_NEAR(cueLine().position(0).y, h, 1e-4f);
    ExpectNear(ballLine().position(1) - ballLine().position(0), d, 1e-4f);
    ExpectNear(cueLine().position(1), {ghost.x, h, ghost.z});
    EXPECT_NEAR(Vec3::dot(gp().ballToCueBallDir, d), 0, 1e-4f) << "the cue ball's tangent";
    EXPECT_GT(gp().ballToCueBallDir.z, 0) << "the cue ball leaves to the left of the aim (+z)";
    // The mirror cut: the cue ball leaves to the right, drawn 0.9 lower.
    lineUp({-5.5f, 6.04f, -1.0f}, "3", {0.0f, 6.04f, -0.55f}, 90);
    EXPECT_NEAR(cueLine().position(2).y, GamePlayController::constantY + 0.1f, 1e-4f);
    EXPECT_LT(gp().ballToCueBallDir.z, 0) << "and here to the right";
    // Exactly central: the line ends on the ghost ball; no stale or undefined point.
    lineUp({-5.5f, 6.04f, -4.0f}, "3", {-5.5f, 6.04f, 1.0f}, 0);
    // The third point stays although the tail has no length: points 1 and 2 coincide, so reading
    // index 2 is still valid after a central hit.
    ASSERT_EQ(cueLine().positionCount(), 3);
    const Vec3 g = gp().cueBallTargetObj1->transform().position();
    ExpectNear(cueLine().position(2), {g.x, h, g.z});
    ExpectNear(cueLine().position(1), {g.x, h, g.z});
}

TEST_F(Guide, ACushionDrawsToItAndPredictsTheBallAfterOneBounce) {
    open();
    // A 45-degree path from (-5.5, -1) gains as much z as x. Turned back near z 3.3 it travels 4.3
    // up and 2.5 down, 6.8 in all, which brings it to x 1.3 at z 0.8, where the 5 waits.
    lineUp({-5.5f, 6.04f, -1.0f}, "5", {1.3f, 6.04f, 0.8f}, 45);
    EXPECT_EQ(DrawLineHandler::Inst->hitTag, "border");
    EXPECT_EQ(cueLine().positionCount(), 2);
    EXPECT_EQ(ballLine().positionCount(), 0);
    EXPECT_EQ(ring(), "white_ring");
    EXPECT_EQ(gp().afterBorderHitObjName, "5");
    // Nothing on the way back: no prediction.
    lineUp({-5.5f, 6.04f, -1.0f}, "5", {-7.0f, 6.04f, 2.0f}, 45);
    EXPECT_EQ(gp().afterBorderHitObjName, "");
}

TEST_F(Guide, TheKnobsPowerTableAndTheStickPullBack) {
    // The rows sit on both sides of a step: -107 still gives 0 but -107.01 gives 0.05, and -302.54
    // gives 0.95 but -302.55 gives 1.
    const struct {
        float y, power;
    } cases[] = {{-103, 0},        {-107, 0},    {-107.01f, 0.05f}, {-114.45f, 0.1f},  {-114.46f, 0.1f},
                 {-124.9f, 0.15f}, {-200, 0.5f}, {-302.55f, 1},     {-302.54f, 0.95f}, {-313, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(StickDragController::PowerAt(c.y), c.power) << c.y;
    // KnobYForPower must invert PowerAt at all 21 steps from 0 to 1, since scripted shots choose a
    // power and need the knob position for it.
    for (int k = 0; k <= 20; ++k)
        EXPECT_FLOAT_EQ(StickDragController::PowerAt(poolplayer::KnobYForPower(0.05f * k)), 0.05f * k) << k;
    open();
    StickController& stick = *StickController::Inst;
    const Vec3 rest = stick.stickStartPos;
    stick.PullStickBasedOnUserInput(2.0f);  // clamped: never beyond the full pull-back
    EXPECT_NEAR(Vec3::distance(stick.transform().position(), rest), StickController::kPullLength, 1e-4f);
    stick.PullStickBasedOnUserInput(0.5f);
    // Half the input gives half the pull measured from rest; it is not added to the full pull made
    // just before.
    EXPECT_NEAR(Vec3::distance(stick.transform().position(), rest), 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(StickController::SpeedFactor(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(StickController::SpeedFactor(100), 5.0f);
    // The factor is a twentieth of the input, so 121 would give 6.05, which is past the limit.
    EXPECT_FLOAT_EQ(StickController::SpeedFactor(121), 3.0f) << "above 6 falls back to 3";
}

TEST_F(Guide, TheFirstAimingStepOfATouchRecordsTheTouchAndTurnsNothing) {
    open();
    const float before = poolplayer::AimHeading();
    engine::Vec2 p;
    // The press lands away from the stick, so an aim that turned toward the first touch point
    // would show a changed heading.
    const Vec3 s = StickController::Inst->transform().position();
    const Vec3 screen = engine::Camera::main(engine())->worldToScreenPoint({s.x + 1, s.y, s.z - 3});
    p = {screen.x, screen.y};
    ui().input().mouseDown(p);
    frames(3);
    EXPECT_EQ(poolplayer::AimHeading(), before);
    ExpectNear(StickController::Inst->touchMousePos,
               engine::Camera::main(engine())->screenToWorldPoint({p.x, p.y, 0}));
    // Ends this touch so that the drags below start touches of their own.
    ui().input().mouseUp();
    frames(2);
    // Aiming by drags reaches a heading on either side.
    for (float heading : {120.0f, 37.5f, -150.0f}) {
        ASSERT_TRUE(aim(heading));
        EXPECT_NEAR(poolplayer::AngleDiff(poolplayer::AimHeading(), heading), 0, poolplayer::Aim::kTolerance);
    }
}

TEST_F(Guide, NineBallPracticePassesOncePerShot) {
    open(VentroSelectionType::NineBallPool);
    place(-6.5f, -1.0f);
    ASSERT_TRUE(aimAt("1"));
    shoot(0.5f);
    ASSERT_TRUE(rest());
    EXPECT_EQ(seats().turnCount, 2);
    // Two more seconds at rest give a repeated pass the time to show in turnCount.
    runFor(2);
    EXPECT_EQ(seats().turnCount, 2) << "not once per frame at rest";
    EXPECT_EQ(NineBallPoolGameController::Inst->RingCount(), 1u);
}

// A practice frame of fixed aims and powers, played twice: the same decisions and the same table.
TEST_F(Guide, AScriptedPracticeFrameEndsTheSameEveryRun) {
    struct Run {
        std::vector<std::string> decisions;
        std::vector<Vec3> balls;
        std::string potted;
    };
    // Opens a new table on each call and returns copies, so the second run takes nothing from the
    // first and the first's results outlive its table.
    const auto play = [&] {
        Run r;
        open();
        place(-6.5f, -0.7f);
        const float shots[][2] = {{90, 1.0f}, {200, 0.5f}, {20, 0.7f}, {300, 0.35f}, {135, 0.85f}};
        for (const auto& s : shots) {
            // A decided frame takes no more shots, so a run may record fewer than five decisions.
            if (gp().Result.winner >= 0) break;
            // After a shot that leaves the cue ball in hand it has to be put down before the next
            // aim.
            if (CueBallMoveHandler::Inst->IsBallDragging || gp().IsCueBallMovable) place(-6.0f, 0.5f);
            // The tutorial's tap hint holds the stick until the cue adjuster is tapped.
            if (PracticeGameHandler::Inst->IsTapIndicatorRunning) {
                EXPECT_EQ(ui().driver().click("Btn_CueAdjuster"), "");
                drain();
                EXPECT_EQ(ui().driver().click("Btn_CueClose"), "");
                drain();
            }
            EXPECT_TRUE(aim(s[0]));
            shoot(s[1]);
            EXPECT_TRUE(rest());
            r.decisions.push_back(gp().LastDecision);
        }
        for (int i = 1; i <= 15; ++i) r.balls.push_back(pos(std::to_string(i)));
        r.balls.push_back(pos("CueBall"));
        for (auto* o : gp().AllPotedBall_List) r.potted += o->name() + ",";
        return r;
    };
    const Run first = play();
    const Run second = play();
    EXPECT_EQ(first.decisions, second.decisions);
    EXPECT_EQ(first.potted, second.potted);
    ASSERT_EQ(first.balls.size(), second.balls.size());
    for (std::size_t i = 0; i < first.balls.size(); ++i) {
        // Compared exactly, not within a tolerance, because a repeatable simulation must give
        // identical floats.
        EXPECT_EQ(first.balls[i].x, second.balls[i].x) << i;
        EXPECT_EQ(first.balls[i].z, second.balls[i].z) << i;
    }
    // Two runs that stopped at once would also be equal, so a minimum number of shots is required.
    EXPECT_GE(first.decisions.size(), 3u);
}

}  // namespace
}  // namespace pooltest

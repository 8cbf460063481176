// A practice frame on scene "Pool" played through the player's input: ball in hand for the break, the aim
// by drags, the knob's pull and release, the referee's steps at rest.

#include "PoolPlayerFixture.h"

namespace pooltest {
namespace {

using engine::Vec3;

TEST_F(PoolPlay, TheBreakIsPlayedByHandAimAndKnob) {
    open();
    EXPECT_EQ(seats().turnCount, 1) << "the practice frame starts on its break";
    EXPECT_TRUE(gp().IsCueBallMovable);
    ASSERT_TRUE(CueBallMoveHandler::Inst->TouchEnabled()) << "ball in hand for the break";
    place(-6.5f, -0.5f);
    ExpectNear(pos("CueBall"), {-6.5f, 6.04f, -0.5f}, 0.05f);
    ASSERT_TRUE(aimAt("1"));
    EXPECT_NEAR(poolplayer::AngleDiff(poolplayer::AimHeading(), poolplayer::HeadingTo(engine(), "1")), 0,
                0.02);
    shoot(1.0f);
    EXPECT_EQ(gp().ShotsStruck, 1);
    EXPECT_EQ(StickDragController::Inst->stickValue, 1.0f);
    ASSERT_TRUE(rest());
    EXPECT_EQ(seats().turnCount, 2);
    EXPECT_FALSE(seats().IsHitCue);
    EXPECT_NE(gp().LastDecision, "-");
}

}  // namespace
}  // namespace pooltest

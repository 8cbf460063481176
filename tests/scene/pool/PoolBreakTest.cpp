// Scene "Pool" under the physics with the manual clock: a break to rest, pocket paths into the rail in the
// counted order, the 8-ball and 9-ball bookkeeping, and a scratch that ends parked on the rail.

#include <algorithm>
#include <vector>

#include "PoolSceneFixture.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PlayingInstructionController.h"

namespace pooltest {
namespace {

using engine::Vec3;

std::vector<std::string> Names(const std::vector<engine::SceneObject*>& list) {
    std::vector<std::string> out;
    for (auto* o : list) out.push_back(o->name());
    return out;
}

class PoolBreak : public PoolScene {
  protected:
    /// Sends ball `name` from `from` toward pocket trigger `goal` at `speed`.
    void rollIntoPocket(const std::string& name, const std::string& goal, Vec3 from, float speed = 4) {
        find(name)->transform().setPosition(from);
        Vec3 d = pos(goal) - from;
        d.y = 0;
        body(name).setVelocity(d.normalized() * speed);
    }
    /// The balls on the rail, from its end.
    std::vector<std::string> railOrder() {
        std::vector<std::pair<float, std::string>> onRail;
        for (int i = 1; i <= 15; ++i) {
            const std::string n = std::to_string(i);
            if (ball(n).IsBallOnGrill) onRail.push_back({pos(n).x, n});
        }
        std::sort(onRail.begin(), onRail.end());
        std::vector<std::string> out;
        for (auto& [x, n] : onRail) out.push_back(n);
        return out;
    }
};

TEST_F(PoolBreak, AFullPowerBreakRunsToRestWithoutPassingThroughBallsOrCushions) {
    openTable();
    strikeAt("1", 1.0f);
    const float r = 0.25f;
    bool rested = false;
    for (int frame = 0; frame < 60 * 60 && !rested; ++frame) {
        frames(1);
        // A ball the referee is putting back (re-spot, scratch return, ball in hand) waits above the table.
        if (gp().SearchesRunning() > 0) continue;
        std::vector<std::string> onTable;
        for (int i = 1; i <= 15; ++i)
            if (!ball(std::to_string(i)).IsBallPoted) onTable.push_back(std::to_string(i));
        const bool inHand = CueBallMoveHandler::Inst && CueBallMoveHandler::Inst->IsBallDragging;
        if (!cue().IsCueBallTriggerGoal && !cue().IsCueBallPoted && !inHand) onTable.push_back("CueBall");
        for (const std::string& n : onTable) {
            const Vec3 p = pos(n);
            // Inside the cushions, which stand at x -8.93 / 9.6 and z -5.8 / 3.8 (faces 0.25 inward).
            ASSERT_TRUE(p.x > -8.68 - r - 0.05f && p.x < 9.35f + 0.05f - r + r && p.z > -5.55f - 0.05f &&
                        p.z < 3.55f + 0.05f)
                << n << " left the table at " << p.x << ", " << p.z << " frame " << frame;
            ASSERT_NEAR(p.y, 6.04f, 1e-3f) << n;
        }
        for (std::size_t i = 0; i < onTable.size(); ++i)
            for (std::size_t j = i + 1; j < onTable.size(); ++j) {
                if (isTrigger(onTable[i]) || isTrigger(onTable[j])) continue;
                // The solver leaves shallow overlaps at full power; a ball passing through another would come
                // closer than a radius on the way.
                ASSERT_GT(Vec3::distance(pos(onTable[i]), pos(onTable[j])), r)
                    << onTable[i] << " inside " << onTable[j] << " frame " << frame;
            }
        rested = atRest();
    }
    ASSERT_TRUE(rested);
    // Every pot reached the rail, queued in the order of the pots.
    EXPECT_FALSE(gp().AllPotedBall_List.empty());
    EXPECT_EQ(railOrder(), Names(gp().AllPotedBall_List));
    for (auto* o : gp().AllPotedBall_List) {
        const Ball& b = ball(o->name());
        EXPECT_TRUE(b.IsBallTouch_End && b.rigidbody->isKinematic() && !b.IsPotAnimationRunning) << o->name();
    }
    // Every pot is counted; a cue ball entering a pocket's mouth counts too, whether it drops or runs out.
    EXPECT_GE(gp().BallCollectedCounter, static_cast<int>(gp().AllPotedBall_List.size()));
    EXPECT_FALSE(cue().IsCueBallTrigerStart && !cue().IsCueBallPoted) << "out of the pocket's mouth";
    EXPECT_TRUE(gp().IsBallBreaked());
}

TEST_F(PoolBreak, TheSameBreakEndsTheSameEveryRun) {
    std::vector<Vec3> first;
    std::vector<std::string> firstOrder;
    for (int run = 0; run < 2; ++run) {
        openTable();
        strikeAt("1", 1.0f);
        ASSERT_TRUE(runUntil([&] { return atRest(); }, 60));
        std::vector<Vec3> poses;
        for (int i = 1; i <= 15; ++i) poses.push_back(pos(std::to_string(i)));
        poses.push_back(pos("CueBall"));
        if (run == 0) {
            first = poses;
            firstOrder = Names(gp().AllPotedBall_List);
            continue;
        }
        EXPECT_EQ(Names(gp().AllPotedBall_List), firstOrder);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            EXPECT_EQ(poses[i].x, first[i].x) << i;
            EXPECT_EQ(poses[i].z, first[i].z) << i;
        }
    }
}

TEST_F(PoolBreak, TheEightPottedFirstIsToBeRespottedAndLiftedAtTheRailsEnd) {
    openTable();
    rollIntoPocket("8", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_FALSE(ball("8").IsBallTrigerStart) << "at rest at the rail's end";
    EXPECT_EQ(Names(gp().AllPotedBall_List), std::vector<std::string>{"8"});
    EXPECT_TRUE(gp().CanRePos8BallOnTable);
    EXPECT_FALSE(gp().IsFinalBallPoted);
    EXPECT_NEAR(pos("8").y, 100, 1e-3f) << "the 8 at the rail's end is lifted out of sight";
    EXPECT_TRUE(ball("8").IsBallTouch_Bottom && ball("8").IsBallOnGrill);

    // A solid and then... the 8 once more, no longer first: the game is decided.
    gp().ResetVariables();
    rollIntoPocket("3", "Goal3", {8.6f, 6.04f, -4.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_EQ(Names(gp().LastCollectedBall_List), std::vector<std::string>{"3"});
    EXPECT_EQ(gp().SolidBall_List.size(), 6u);
    EXPECT_EQ(gp().StripesBall_List.size(), 7u);
}

TEST_F(PoolBreak, TheEightAfterAnotherBallDecidesTheGame) {
    openTable();
    gp().CanDecideBall = true;
    rollIntoPocket("12", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    rollIntoPocket("8", "Goal3", {8.6f, 6.04f, -4.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_EQ(Names(gp().AllPotedBall_List), (std::vector<std::string>{"12", "8"}));
    EXPECT_EQ(Names(gp().BallDecideList), std::vector<std::string>{"12"});
    EXPECT_TRUE(gp().IsFinalBallPoted);
    EXPECT_FALSE(gp().CanRePos8BallOnTable);
    EXPECT_EQ(gp().StripesBall_List.size(), 6u);
    EXPECT_EQ(railOrder(), (std::vector<std::string>{"12", "8"}));
}

TEST_F(PoolBreak, NineBallBookkeeping) {
    openTable(VentroSelectionType::NineBallPool);
    auto& nine = *NineBallPoolGameController::Inst;
    EXPECT_EQ(gp().BallList.size(), 9u);
    ASSERT_EQ(nine.AvailableBalls.size(), 9u);
    rollIntoPocket("1", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_EQ(nine.AvailableBalls.size(), 8u);
    EXPECT_EQ(nine.GetLowestBall(), 2);
    EXPECT_FALSE(gp().IsFinalBallPoted);
    rollIntoPocket("9", "Goal3", {8.6f, 6.04f, -4.8f});
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_TRUE(gp().IsFinalBallPoted);
    EXPECT_EQ(nine.AvailableBalls.size(), 8u) << "the 9 stays among the balls to pot";
}

TEST_F(PoolBreak, TheSecondBallOfAShotWaitsItsTurnOnTheRail) {
    openTable();
    rollIntoPocket("3", "Goal4", {8.6f, 6.04f, 2.8f});
    rollIntoPocket("11", "Goal3", {8.6f, 6.04f, -4.8f});
    double firstOn = -1, secondOn = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            const double t = engine().time().time();
            if (firstOn < 0 && (ball("3").IsBallOnGrill || ball("11").IsBallOnGrill)) firstOn = t;
            if (ball("3").IsBallOnGrill && ball("11").IsBallOnGrill) secondOn = t;
            return secondOn >= 0;
        },
        10));
    EXPECT_GE(secondOn - firstOn, 2.3 - 0.05);
    EXPECT_LE(secondOn - firstOn, 2.3 + 0.1);
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_EQ(PotedBall::Inst->PotedBallCounter, 0) << "both passed the counter";
    // A new turn never waits for the balls of the last one, even one still ahead of the counter.
    PotedBall::Inst->PotedBallCounter = 1;
    gp().ResetVariables();
    rollIntoPocket("5", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(runUntil([&] { return ball("5").IsBallOnGrill; }, 3));
}

TEST_F(PoolBreak, APocketWithoutItsPointsEndsThePathByTheFallbackOnce) {
    openTable();
    engine::SceneObject* goal = find("Goal4");
    for (const char* n : {"pt4", "pt5", "pt6", "pt7", "pt8", "pt9"}) engine().destroy(goal->findChild(n));
    frames(1);
    rollIntoPocket("3", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(runUntil([&] { return ball("3").IsBallPoted; }, 3));
    const double potted = engine().time().time();
    ASSERT_TRUE(runUntil([&] { return ball("3").IsBallTouch_Bottom; }, 3));
    EXPECT_NEAR(engine().time().time() - potted, 2.0, 0.05);
    EXPECT_TRUE(log->contains("has no \"pt4\""));
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_EQ(Names(gp().AllPotedBall_List), std::vector<std::string>{"3"});
}

TEST_F(PoolBreak, AScratchEndsWithTheCueBallParkedOnTheRail) {
    openTable();
    gp().OnHitCueCollisionName = "nothing";
    find("CueBall")->transform().setPosition({8.6f, 6.04f, 2.8f});
    cue().body->setVelocity(Vec3{1, 0, 1}.normalized() * 3);
    ASSERT_TRUE(runUntil([&] { return atRest(); }, 10));
    EXPECT_TRUE(cue().IsCueBallTriggerGoal && cue().IsCueBallPoted && cue().canCreateNewBall);
    EXPECT_TRUE(cue().IsCueBallTouch_End && cue().body->isKinematic());
    EXPECT_NEAR(find("CueBall")->transform().localPosition().y, 50, 1e-3f);
    EXPECT_FALSE(gp().IsCueBallOnGrill);
    EXPECT_TRUE(gp().IsCueBallMovable);
    EXPECT_EQ(Names(gp().CueBall_List), std::vector<std::string>{"CueBall"});
    const auto& hints = PlayingInstructionController::Inst->MsgList;
    EXPECT_NE(std::find(hints.begin(), hints.end(), "You Pot a CueBall"), hints.end());
    // The return before the break puts it back on its break spot.
    cue().SetCueBallOnTableAfterPoted();
    EXPECT_EQ(pos("CueBall"), cue().IntialCueBallPos);
    EXPECT_FALSE(cue().body->isKinematic());
}

}  // namespace
}  // namespace pooltest

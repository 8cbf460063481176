// The referee's decisions on scene "Pool" with the manual clock: the 8-ball results, the groups, the
// 9-ball win and re-spot, the 8's re-spot search, the scratch return, the no-shot releases, the seats'
// rings and the guide by game, group state and target.

#include <algorithm>

#include "PoolPlayerFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/Winning.h"

namespace pooltest {
namespace {

using engine::Vec3;

class Referee : public PoolPlay {
  protected:
    /// Every object ball off the spot line and out of the way, on a grid near the left cushion.
    void clearTable() {
        for (int i = 1; i <= 15; ++i) {
            engine::SceneObject* b = find(std::to_string(i));
            if (!b || !b->activeSelf()) continue;
            b->transform().setPosition({-8.0f + 0.6f * static_cast<float>((i - 1) % 5), 6.04f,
                                        1.2f + 0.6f * static_cast<float>((i - 1) / 5)});
        }
        find("CueBall")->transform().setPosition({-2.0f, 6.04f, -4.0f});
        frames(2);
    }
    void rollIntoPocket(const std::string& name, const std::string& goal, Vec3 from, float speed = 4) {
        find(name)->transform().setPosition(from);
        Vec3 d = pos(goal) - from;
        d.y = 0;
        body(name).setVelocity(d.normalized() * speed);
    }
    bool hinted(const std::string& text) {
        const auto& h = PlayingInstructionController::Inst->MsgList;
        return std::find(h.begin(), h.end(), text) != h.end();
    }
};

// --- 8-ball results ---

struct ResultCase {
    const char* name;
    bool decided;
    int shooter;
    int solidSeat;  // seat owning the solids (the other owns the stripes)
    bool cleared;   // the shooter's group is cleared
    int winner;
    const char* how;
    double seconds;  // when the result is reached
};

TEST_F(Referee, TheEightDecidesByGroupStateAndShooter) {
    const ResultCase cases[] = {
        {"open table, own shot", false, 0, 2, false, 1, "8 potted", 0},
        {"open table, opponent's shot", false, 1, 2, false, 0, "8 potted", 0},
        {"solids cleared, own shot", true, 0, 0, true, 0, "8 potted", 0},
        {"solids cleared, opponent's shot", true, 1, 1, true, 1, "8 potted", 0},
        {"solids early, own shot", true, 0, 0, false, 1, "8 early", 0},
        {"solids early, opponent's shot: message, then 2 s", true, 1, 1, false, 0, "8 early", 2},
        {"stripes cleared, own shot", true, 0, 1, true, 0, "8 potted", 0},
        {"stripes early, opponent's shot", true, 1, 0, false, 0, "8 early", 0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        seats().current_Turn = c.shooter;
        gp().IsBallDecided = c.decided;
        if (c.decided) {
            gp().solid = c.solidSeat;
            gp().stripes = c.solidSeat == 0 ? 1 : 0;
            if (c.cleared) (gp().solid == c.shooter ? gp().SolidBall_List : gp().StripesBall_List).clear();
        }
        gp().DecideWinner();
        if (c.seconds > 0) {
            EXPECT_EQ(gp().Result.winner, -1) << "not before the message's time";
            EXPECT_TRUE(hinted("Opponent Pot the 8 ball early."));
            runFor(c.seconds);
        }
        frames(20);  // the loser's screen opens 0.2 s on
        EXPECT_EQ(gp().Result.winner, c.winner);
        EXPECT_EQ(gp().Result.how, c.how);
        if (c.winner == 0)
            EXPECT_EQ(need(need(find("UserWinInstruction")).getComponent<engine::Text>()).text(),
                      "You Won The Game.");
        else
            EXPECT_EQ(Winning::Inst->ScreenOpenedFor, 1);
    }
}

TEST_F(Referee, TheEightWithTheCueBallLosesForTheShooterEvenWithTheGroupCleared) {
    open();
    gp().IsBallDecided = true;
    gp().solid = 0;
    gp().stripes = 1;
    gp().SolidBall_List.clear();
    gp().DecideWinnerToOpenent();
    EXPECT_EQ(gp().Result.winner, 1);
    EXPECT_EQ(gp().Result.how, "8 with cue ball");
}

TEST_F(Referee, ACashResultIsReportedAsTheWinnersId) {
    open(VentroSelectionType::EightBallPool, GameMode::Cash);
    gp().DecideWinner();  // open table, own shot: the opponent wins
    EXPECT_EQ(gp().Result.winner, 1);
    EXPECT_TRUE(gp().IsWinnerDecided);
    EXPECT_TRUE(log->contains("\"WD\"")) << "the report goes to the link";
}

TEST_F(Referee, AShotsFirstCountedPotDecidesTheGroupsAndPracticeGivesStripes) {
    // Cash: the first ball of the shot names the shooter's group.
    open(VentroSelectionType::EightBallPool, GameMode::Cash);
    engine().createObject("Rooms")->addComponent<RadivezIvarevUravere>()->isServer = true;
    gp().BallDecideList = {find("12"), find("3")};
    gp().DecideBall();
    EXPECT_TRUE(gp().IsBallDecided);
    EXPECT_EQ(gp().stripes, 0);
    EXPECT_EQ(gp().solid, 1);
    EXPECT_TRUE(log->contains("TellOpponentForDecideBall 12"));
    // Practice: stripes, whatever went down first.
    open();
    gp().BallDecideList = {find("3")};
    gp().DecideBall();
    EXPECT_EQ(gp().stripes, 0);
    EXPECT_EQ(gp().solid, 1);
    EXPECT_EQ(need(need(find("BallDeciderInstruction")).getComponent<engine::Image>()).spriteName(),
              "stripes_msg");
    // A scratch in the same shot decides nothing.
    open();
    gp().BallDecideList = {find("3")};
    gp().CueBall_List = {find("CueBall")};
    gp().DecideBall();
    EXPECT_FALSE(gp().IsBallDecided);
}

TEST_F(Referee, OnlyTheEightLeftLetsItsOwnerStrikeItOnce) {
    open(VentroSelectionType::EightBallPool, GameMode::Cash);
    gp().IsBallDecided = true;
    gp().solid = 1;
    gp().stripes = 0;
    gp().StripesBall_List.clear();
    gp().CheckIfUserOn8ball();
    EXPECT_EQ(PlayingInstructionController::Inst->FooterShown(), "You have only 8ball to Pot");
    PlayingInstructionController::Inst->HideFooterInstruction();
    gp().CheckIfUserOn8ball();
    EXPECT_EQ(PlayingInstructionController::Inst->FooterShown(), "") << "once per group";
    EXPECT_TRUE(seats().Can8BallStrike(0));
    EXPECT_FALSE(seats().Can8BallStrike(1));
}

TEST_F(Referee, NoContactAndNoCushionGiveBallInHandAfterTheBreak) {
    open();
    seats().turnCount = 3;
    gp().IsCueBallMovable = false;
    gp().ManageWrongBallInstruction();  // touched nothing
    EXPECT_TRUE(gp().IsCueBallMovable);
    EXPECT_TRUE(hinted("You failed to hit a ball."));
    gp().ManageWrongBallInstruction();
    const auto& h = PlayingInstructionController::Inst->MsgList;
    EXPECT_EQ(std::count(h.begin(), h.end(), "You failed to hit a ball."), 1) << "once per turn";
    // A ball touched but no cushion reached.
    gp().IsAnyBallNotHitedInstructionShow = false;
    gp().IsCueBallMovable = false;
    cue().CueBallColliderObjs = {find("3")};
    gp().isAnyBallHitBorder = false;
    gp().ManageWrongBallInstruction();
    EXPECT_TRUE(gp().IsCueBallMovable);
    EXPECT_TRUE(hinted("No balls hit the rail."));
    // On the break nothing is checked.
    gp().IsAnyBallNotHitedInstructionShow = false;
    gp().IsCueBallMovable = false;
    seats().turnCount = 1;
    gp().ManageWrongBallInstruction();
    EXPECT_FALSE(gp().IsCueBallMovable);
}

// --- 9-ball ---

TEST_F(Referee, NineBallRacksNineInADiamondAndLightsTheOne) {
    open(VentroSelectionType::NineBallPool);
    ExpectNear(pos("1"), {4.85f, 6.04f, -1.0f});
    ExpectNear(pos("9"), {5.9f, 6.04f, -1.0f});
    ExpectNear(pos("8"), {6.95f, 6.04f, -1.0f});
    for (int i = 10; i <= 15; ++i)
        EXPECT_FALSE(find(std::to_string(i)) && find(std::to_string(i))->activeInHierarchy()) << i;
    auto& nine = *NineBallPoolGameController::Inst;
    EXPECT_EQ(nine.RingCount(), 1u);
    EXPECT_TRUE(nine.StripHighlighted("1"));
    EXPECT_FALSE(nine.StripHighlighted("2"));
    nine.AvailableBalls.clear();
    EXPECT_EQ(nine.GetLowestBall(), 10);
}

TEST_F(Referee, TheNinePottedLegallyWinsAndAfterAFoulComesBack) {
    open(VentroSelectionType::NineBallPool);
    clearTable();
    rollIntoPocket("9", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(rest(20));
    EXPECT_EQ(gp().Result.winner, 0);
    EXPECT_EQ(gp().Result.how, "9 potted");

    open(VentroSelectionType::NineBallPool);
    clearTable();
    gp().IsHitedWrongBall = true;
    rollIntoPocket("9", "Goal4", {8.6f, 6.04f, 2.8f});
    ASSERT_TRUE(rest(20));
    EXPECT_EQ(gp().Result.winner, -1);
    ExpectNear(pos("9"), {5.9f, 6.04f, -1.0f}, 1e-3f);
    EXPECT_FALSE(ball("9").IsBallPoted);
    EXPECT_TRUE(NineBallPoolGameController::Inst->StripShows("9"));
    EXPECT_EQ(gp().LastDecision.rfind("pass", 0), 0u) << "the foul passes the turn";
}

TEST_F(Referee, LowestBallPottedCountsTheLowestOrAnyButTheNineAfterALegalContact) {
    open(VentroSelectionType::NineBallPool);
    auto& nine = *NineBallPoolGameController::Inst;
    nine.CurrentLowestBall = 2;
    struct C {
        std::vector<std::string> pots;
        bool wrong;
        bool counts;
    } cases[] = {{{}, false, false},      {{"2"}, true, true},   {{"5"}, false, true},
                 {{"5"}, true, false},    {{"9"}, false, false}, {{"9", "4"}, false, true},
                 {{"9", "2"}, true, true}};
    for (const C& c : cases) {
        gp().LastCollectedBall_List.clear();
        for (const auto& n : c.pots) gp().LastCollectedBall_List.push_back(find(n));
        gp().IsHitedWrongBall = c.wrong;
        EXPECT_EQ(nine.IsLowestBallPoted(0), c.counts) << c.pots.size() << " wrong " << c.wrong;
    }
}

// --- Re-spotting and the scratch return ---

TEST_F(Referee, TheEightPottedFirstComesBackAlongTheSpotLine) {
    // Blockers on the spot line -> where the 8 lands: on, past them, and the other way from a full side.
    const struct {
        std::vector<float> blockers;
        float z;
    } cases[] = {{{}, -1.0f},
                 {{-1.0f}, -0.39f},
                 {{-1.0f, -0.39f}, 0.22f},
                 {{-1.0f, -0.39f, 0.22f, 0.83f, 1.44f, 2.05f, 2.66f, 3.27f}, -1.61f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockers.size());
        open();
        clearTable();
        const char* names[] = {"1", "2", "3", "4", "5", "6", "7", "9"};
        for (std::size_t i = 0; i < c.blockers.size(); ++i)
            find(names[i])->transform().setPosition({5.9f, 6.04f, c.blockers[i]});
        rollIntoPocket("8", "Goal4", {8.6f, 6.04f, 2.8f});
        ASSERT_TRUE(rest(30));
        EXPECT_FALSE(ball("8").IsBallPoted);
        ExpectNear(pos("8"), {5.9f, 6.04f, c.z}, 2e-3f);
        EXPECT_TRUE(gp().AllPotedBall_List.empty()) << "the 8 leaves the potted list";
        EXPECT_EQ(gp().Result.winner, -1) << "no result";
    }
}

TEST_F(Referee, AScratchReturnsTheCueBallOrGivesItInHand) {
    // Spot free: back on its spot.
    open();
    clearTable();
    rollIntoPocket("CueBall", "Goal4", {8.6f, 6.04f, 2.8f}, 3);
    ASSERT_TRUE(rest(30));
    EXPECT_FALSE(cue().IsCueBallPoted);
    ExpectNear(pos("CueBall"), cue().IntialCueBallPos, 1e-3f);
    EXPECT_TRUE(gp().IsCueBallMovable);
    EXPECT_TRUE(CueBallMoveHandler::Inst->TouchEnabled());
    // Spot taken: the player places it; the cue ball waits in sight above its spot.
    open();
    clearTable();
    find("5")->transform().setPosition(cue().IntialCueBallPos);
    rollIntoPocket("CueBall", "Goal4", {8.6f, 6.04f, 2.8f}, 3);
    ASSERT_TRUE(rest(30));
    EXPECT_TRUE(CueBallMoveHandler::Inst->IsBallDragging);
    EXPECT_GT(pos("CueBall").y, 10);
    place(-6.0f, -3.0f);
    ExpectNear(pos("CueBall"), {-6.0f, 6.04f, -3.0f}, 0.05f);
    EXPECT_FALSE(CueBallMoveHandler::Inst->IsBallDragging);
    // A probe that meets nothing gives ball in hand instead of leaving the ball hidden.
    open();
    clearTable();
    find("NewCueBall")->transform().setPosition({60, 6, 60});
    rollIntoPocket("CueBall", "Goal4", {8.6f, 6.04f, 2.8f}, 3);
    ASSERT_TRUE(rest(30));
    EXPECT_TRUE(CueBallMoveHandler::Inst->IsBallDragging);
    EXPECT_TRUE(CueBallMoveHandler::Inst->TouchEnabled());
    place(-6.0f, -3.0f);
    ExpectNear(pos("CueBall"), {-6.0f, 6.04f, -3.0f}, 0.05f);
}

// --- Ball in hand ---

TEST_F(Referee, BallInHandKeepsBehindTheHeadStringOnTheBreakAndDropsOnlyOnCloth) {
    open();
    place(3.0f, 0.0f);  // beyond the break's limit
    EXPECT_NEAR(pos("CueBall").x, CueBallMoveHandler::kBreakMaxX, 0.05f);
    // Onto a ball: refused, the ball stays in hand.
    find("5")->transform().setPosition({-7.0f, 6.04f, -3.0f});
    frames(2);
    place(-7.0f, -3.0f);
    EXPECT_TRUE(CueBallMoveHandler::Inst->IsBallDragging);
    place(-7.0f, 2.0f);
    EXPECT_FALSE(CueBallMoveHandler::Inst->IsBallDragging);
    // After the break the whole table.
    seats().turnCount = 3;
    place(8.0f, 0.0f);
    EXPECT_NEAR(pos("CueBall").x, 8.0f, 0.05f);
}

// --- The shot's gates ---

TEST_F(Referee, AReleaseThatCannotStrikeIsNoShot) {
    open();
    shoot(0);  // power 0
    EXPECT_EQ(gp().ShotsStruck, 0);
    EXPECT_FALSE(isTrigger("3")) << "the balls stay solid";
    // A press and release without a drag: rest, aiming unfrozen.
    engine::Vec2 knob;
    ASSERT_TRUE(engine::InputDriver::screenCentre(*StickDragController::Inst->stick, knob));
    ui().driver().dragPath({knob});
    drain();
    EXPECT_FALSE(StickController::Inst->IsStickPulling);
    EXPECT_EQ(StickDragController::Inst->KnobY(), StickDragController::kRest);
    EXPECT_EQ(gp().ShotsStruck, 0);
    // An aim that meets nothing.
    gp().DummyCueBall->transform().setEulerAngles({-90, 0, 0});
    gp().OnStickSliderUp(0.5f);
    EXPECT_EQ(gp().ShotsStruck, 0);
    EXPECT_FALSE(isTrigger("3"));
    // Balls still moving.
    body("15").setVelocity({3, 0, 0});
    gp().OnStickSliderUp(0.5f);
    EXPECT_EQ(gp().ShotsStruck, 0);
    EXPECT_FALSE(seats().IsHitCue);
}

// --- Seats ---

TEST_F(Referee, ANewRingRunReplacesTheOldOneAndEmptiesIn30Seconds) {
    open();
    User& own = *seats().UserList.at(0);
    EXPECT_EQ(own.Fill(), 1.0f);
    runFor(20);
    EXPECT_NEAR(own.Fill(), 1 - 20.0 / 30, 0.02);
    seats().PassTurn(0);  // kept: the ring restarts at full
    EXPECT_EQ(seats().turnCount, 2);
    runFor(15);
    EXPECT_EQ(own.TimerRunsDone, 0) << "the old run ended with the new one";
    runFor(16);
    EXPECT_EQ(own.TimerRunsDone, 1);
    EXPECT_NEAR(own.Fill(), 0, 0.02);
    seats().PassTurn(1);
    EXPECT_EQ(seats().current_Turn, 1);
    EXPECT_EQ(own.Fill(), 0.0f) << "passing the turn empties the other ring";
    EXPECT_EQ(seats().UserList.at(1)->Fill(), 1.0f);
    EXPECT_EQ(UserController::NextTurn(0), 1);
    EXPECT_EQ(UserController::NextTurn(7), 0);
}

}  // namespace
}  // namespace pooltest

namespace pooltest {
namespace {

// --- The viewer's replay (cash) ---

TEST_F(Referee, TheViewerReplaysFromTheTenthSnapshotOneEverySixteenSteps) {
    open(VentroSelectionType::EightBallPool, GameMode::Cash);
    auto* rooms = engine().createObject("Rooms")->addComponent<RadivezIvarevUravere>();
    rooms->isServer = false;
    const auto snapshot = [&](float x) {
        std::vector<Vec3> s(gp().AllBallList.size() * 3);
        s[0] = {x, 6.04f, 2.0f};  // the cue ball's position; the rest stays at the origin's entries
        for (std::size_t k = 1; k < gp().AllBallList.size(); ++k)
            s[3 * k] = gp().AllBallList[k]->transform().position();
        return s;
    };
    for (int i = 0; i < 9; ++i)
        gp().BallSyncronizationForOpponent(snapshot(-7.0f + 0.1f * static_cast<float>(i)));
    runFor(1);
    EXPECT_FALSE(gp().startMovement);
    ExpectNear(pos("CueBall"), {-5.5f, 6.04f, -1.0f});  // nine snapshots move nothing
    gp().BallSyncronizationForOpponent(snapshot(-6.0f));
    EXPECT_TRUE(gp().startMovement && gp().opponentShotStart);
    runUntil([&] { return !gp().startMovement; }, 10);
    ExpectNear(pos("CueBall"), {-6.0f, 6.04f, 2.0f}, 1e-3f);  // the queue replayed to its last snapshot
    // A rejoined viewer queues but applies nothing.
    open(VentroSelectionType::EightBallPool, GameMode::Cash);
    rooms = engine().createObject("Rooms")->addComponent<RadivezIvarevUravere>();
    rooms->IsFromRJT = true;
    for (int i = 0; i < 12; ++i) gp().BallSyncronizationForOpponent(snapshot(-7.0f));
    runFor(2);
    ExpectNear(pos("CueBall"), {-5.5f, 6.04f, -1.0f});
}

}  // namespace
}  // namespace pooltest

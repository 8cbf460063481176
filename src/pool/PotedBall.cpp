/*
 * Moves potted balls along the return rail with coroutines that set positions once per physics
 * step. An entry routine marks the ball as on the rail, places it at the start, waits for the
 * first leg and then launches the second without waiting. The legs do not decide when they are
 * done: they poll touch flags on Ball or CueBall, which other code sets. Each routine holds a
 * Running guard, so the shared count tells whether the rail is still busy.
 */
#include "pool/PotedBall.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/GamePlayController.h"
#include "pool/PoolTags.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

void Still(SceneObject& b) {
    if (auto* body = b.getComponent<engine::Rigidbody>()) {
        body->setVelocity(Vec3::zero());
        body->setAngularVelocity(Vec3::zero());
    }
}

// Without a start point the ball keeps its position but is still stopped, straightened and freed
// from gravity. Gravity goes off so that physics does not pull the ball down while the legs set
// its position.
void PlaceAt(SceneObject& b, const SceneObject* point) {
    if (point) b.transform().setPosition(point->transform().position());
    Still(b);
    b.transform().resetRotation();
    if (auto* body = b.getComponent<engine::Rigidbody>()) body->setUseGravity(false);
}

// This flag lives on the controller and is separate from CueBall's own flag of the same name: the
// ball's flag blocks a second start, this one keeps the second leg going. Without a controller the
// answer is false, so that leg does not run.
bool CueBallOnGrillForReferee() {
    return GamePlayController::Inst && GamePlayController::Inst->IsCueBallOnGrill;
}

}  // namespace

void PotedBall::Awake() {
    // The rail runs two legs for every ball of a frame, several balls at once.
    reserveWaits(32, 0);
    GrillStartPoint = engine().find("GrillStartPoint");
    GrillTurnPoint = engine().find("GrillTurnPoint");
    GrillEndPoint = engine().find("GrillEndPoint");
    if (!GrillStartPoint || !GrillTurnPoint || !GrillEndPoint)
        engine::Log::warning(
            "pool: the ball-return rail lacks one of its points; potted balls stay where they are");
}

engine::Routine PotedBall::ShowBallOnGrill(SceneObject* b) {
    // The guard also covers the wait below and is released on any exit, including when the
    // coroutine is destroyed. During the first leg one ball counts twice, once here and once in
    // the leg.
    Running running(*this);
    ++PotedBallCounter;
    // The wait grows with the count read at this moment: a first ball starts at once, a second
    // waits 2.3 s, a third 3.3 s, so balls potted together enter the rail one after another.
    if (PotedBallCounter >= 2) co_await engine::WaitSeconds(PotedBallCounter + 0.3);
    if (pooltags::Contains(b->tag(), "cueball")) {
        CueBall* cue = b->getComponent<CueBall>();
        // Tested after the wait, so a ball that reached the rail in the meantime is not placed a
        // second time.
        if (!cue || cue->IsCueBallOnGrill) co_return;
        cue->IsCueBallOnGrill = true;
        PlaceAt(*b, GrillStartPoint);
        cue->EnableCueBall(true);
    } else {
        Ball* ball = b->getComponent<Ball>();
        if (!ball || ball->IsBallOnGrill) co_return;
        ball->IsBallOnGrill = true;
        PlaceAt(*b, GrillStartPoint);
        if (auto* mesh = b->getComponent<engine::MeshRenderer>()) mesh->setEnabled(true);
    }
    // Awaited, because the second leg must not pull the ball toward the end before it has reached
    // the turn.
    co_await startCoroutine(BallMovementToGrillTurn(b), "BallMovementToGrillTurn");
    startCoroutine(BallMovementToGrillEnd(b), "BallMovementToGrillEnd");
}

// Unlike ShowBallOnGrill this neither counts the ball nor waits, so the cue ball goes to the rail
// at once and does not delay the object balls.
engine::Routine PotedBall::ShowCueBAllOnGrill(SceneObject* b) {
    Running running(*this);
    CueBall* cue = b->getComponent<CueBall>();
    if (!pooltags::Contains(b->tag(), "cueball") || !cue || cue->IsCueBallOnGrill) co_return;
    cue->IsCueBallOnGrill = true;
    PlaceAt(*b, GrillStartPoint);
    cue->EnableCueBall(true);
    co_await startCoroutine(BallMovementToGrillTurn(b), "BallMovementToGrillTurn");
    startCoroutine(CueballMovementToGrillEnd(b), "CueballMovementToGrillEnd");
}

engine::Routine PotedBall::BallMovementToGrillTurn(SceneObject* obj) {
    Running running(*this);
    // The tag is compared exactly here, so at most one of the two pointers is set; with neither,
    // or without a turn point, the leg ends at once.
    Ball* ball = obj->tag() == "ball" ? obj->getComponent<Ball>() : nullptr;
    CueBall* cue = obj->tag() == "cueball" ? obj->getComponent<CueBall>() : nullptr;
    if ((!ball && !cue) || !GrillTurnPoint) co_return;
    auto touched = [ball, cue] { return ball ? ball->IsBallTouch_Turn : cue->IsCueBallTouch_Turn; };
    // Arriving does not end the leg, the touch flag does. moveTowards stops at its target, so a
    // ball that gets there first stays at the turn point until its contact is noticed.
    while (!touched()) {
        // Speed times the physics step: with a step of 0.02 s the ball moves 0.2 units each time.
        const float step = kTurnLegSpeed * static_cast<float>(engine().time().fixedDelta());
        obj->transform().setPosition(
            Vec3::moveTowards(obj->transform().position(), GrillTurnPoint->transform().position(), step));
        obj->transform().setEulerAngles({180, 0, 0});
        co_await engine::WaitFixedStep();
    }
    obj->transform().resetRotation();
    Still(*obj);
}

namespace {

// One step of the second leg: toward the end, turned as if rolling along the rail.
void RollTowardEnd(SceneObject& obj, const SceneObject& end, float step) {
    obj.transform().setPosition(
        Vec3::moveTowards(obj.transform().position(), end.transform().position(), step));
    const Vec3 rail = end.transform().eulerAngles();
    // A new random x angle each step gives the look of rolling; y and z come from the end point,
    // so the ball stays lined up with the rail.
    obj.transform().setEulerAngles({engine::Random::shared().range(0.0f, 360.0f), rail.y, rail.z});
}

}  // namespace

engine::Routine PotedBall::BallMovementToGrillEnd(SceneObject* obj) {
    Running running(*this);
    Ball* ball = obj->tag() == "ball" ? obj->getComponent<Ball>() : nullptr;
    CueBall* cue = obj->tag() == "cueball" ? obj->getComponent<CueBall>() : nullptr;
    if ((!ball && !cue) || !GrillEndPoint) co_return;
    auto moving = [ball, cue] {
        // An object ball runs until its own end flag is set. The cue ball also stops as soon as
        // the controller's flag is cleared, even halfway along the rail.
        return ball ? !ball->IsBallTouch_End : !cue->IsCueBallTouch_End && CueBallOnGrillForReferee();
    };
    while (moving()) {
        RollTowardEnd(*obj, *GrillEndPoint, kEndLegSpeed * static_cast<float>(engine().time().fixedDelta()));
        co_await engine::WaitFixedStep();
    }
}

engine::Routine PotedBall::CueballMovementToGrillEnd(SceneObject* obj) {
    Running running(*this);
    CueBall* cue = obj->tag() == "cueball" ? obj->getComponent<CueBall>() : nullptr;
    if (!cue || !GrillEndPoint) co_return;
    while (!cue->IsCueBallTouch_End && CueBallOnGrillForReferee()) {
        RollTowardEnd(*obj, *GrillEndPoint, kEndLegSpeed * static_cast<float>(engine().time().fixedDelta()));
        co_await engine::WaitFixedStep();
    }
}

// Routines are stopped by label, so these strings must stay equal to the ones given to
// startCoroutine, such as the one in ShowCueBAllOnGrill.
void PotedBall::StopMovementCoroutine() {
    stopCoroutine("ShowCueBAllOnGrill");
    stopCoroutine("CueballMovementToGrillEnd");
}

// Moves nothing itself; it tells the subscribers of the static event, as does MoveToGrillEnd.
void PotedBall::MoveToGrillTurn(SceneObject* obj) {
    OnMoveToGrillTurn.raise(obj);
}

void PotedBall::MoveToGrillEnd(SceneObject* obj) {
    OnMoveToGrillEnd.raise(obj);
}

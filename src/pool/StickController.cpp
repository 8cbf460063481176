/*
 * Turns touch movement into the aim and slides the stick along its axis. Update decides each frame
 * whether aiming is allowed and starts rotateCue, which computes one turn, waits briefly, applies
 * it and then lets the next one start. The touch flags set in Update tell the coroutine whether a
 * finger is down and whether this is its first step. In a cash match the shooter sends each turn
 * to the opponent, whose side applies it through RotateOponentStick. Pulling back works from a
 * recorded rest position, so SetStickPositionValue has to run before PullStickBasedOnUserInput.
 */
#include "pool/StickController.h"

#include "pool/PlayingSetting.h"
#include "pool/PracticeGameHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "pool/GamePlayController.h"
#include "pool/RadivezIvarevUravere.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

// True only when the room object exists, so code behind this test may use
// RadivezIvarevUravere::Inst without testing it again.
bool Shooter() {
    return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer;
}

/// A panel that stops aiming while it is shown (scale not zero); a scene without it never stops it.
bool PanelShown(const engine::Engine& e, const char* name) {
    const engine::SceneObject* o = e.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    const Vec3 s = o->transform().localScale();
    // One zero axis is enough to count as hidden: a scale of (1, 1, 0) does not block aiming.
    return s.x != 0 && s.y != 0 && s.z != 0;
}

}  // namespace

void StickController::readFields(engine::FieldReader& fields) {
    fields.read("CueSenstivity", CueSenstivity);
}

void StickController::Awake() {
    reserveWaits(8, 0);  // the stick's turn at every stop, started again while the last one ends
    StickTrans = engine().find("StickTrans");
    if (!StickTrans) engine::Log::warning("pool: the stick has no \"StickTrans\"");
}

// Slow drags get a fixed fine step and faster ones grow with the distance. For example, d = 1
// gives 0.05, d = 100 gives 5, and d = 140 gives 7, which is over 6 and becomes 3.
float StickController::SpeedFactor(float d) {
    float factor = d < 1.5f ? 0.05f : d * 0.05f;
    if (factor > 6) factor = 3;
    return factor;
}

Vec3 StickController::TouchWorldPoint() const {
    const engine::Camera* cam = engine::Camera::main(engine());
    const engine::Input& in = engine::Input::current();
    // With no camera or no touch the previous point is returned, so the step measures a distance
    // of zero and gets the smallest factor.
    if (!cam || in.touchCount() == 0) return touchMousePos;
    const engine::Vec2 p = in.touch(0).position;
    return cam->screenToWorldPoint({p.x, p.y, 0});
}

void StickController::Update() {
    // In a cash match only the shooter with the turn set may aim; in other modes this test never
    // stops the frame.
    if (Cash() && !(Shooter() && HandOver::MyTurnSet())) return;
    const engine::Input& touches = engine::Input::current();
    if (touches.touchCount() > 0 && touches.touch(0).phase == engine::TouchPhase::Began) {
        PlayingSetting* settings = PlayingSetting::Inst.get();
        if (settings && settings->IsOpen && !settings->IsPointerOnBackPopUp) settings->CheckAndClosePopUp();
        if (PracticeGameHandler::Inst && !Cash()) PracticeGameHandler::Inst->StopDragIndicator();
    }
    if (PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
        hints && !Cash() && (hints->IsTapIndicatorRunning || hints->IsCueBallMoveIndicatorRunning))
        return;
    const engine::Input& in = engine::Input::current();
    // A turn of the stick is looked for only while every ball rests (the turn tests that first and ends at
    // once otherwise), so a frame without a touch and without a turn to look for has nothing to do: the
    // panels are searched by name only when their answer matters.
    GamePlayController* gp = GamePlayController::Inst.get();
    // The flag is false while a turn is in progress, so no second coroutine starts before the
    // first has finished.
    const bool lookForTurn = canCheckAnotherCueRotation && gp && gp->IsAllBallStable();
    if (!lookForTurn && in.touchCount() == 0) return;
    if (PanelShown(engine(), "CueAdjuster") || PanelShown(engine(), "PlayingChat")) return;
    if (lookForTurn) startCoroutine(rotateCue(), "rotateCue");
    if (in.touchCount() == 0) return;
    const engine::TouchPhase phase = in.touch(0).phase;
    if (phase == engine::TouchPhase::Began) {
        if (GamePlayController::Inst) GamePlayController::Inst->CheckAndUpdateStickPosOnDragStart();
        if (Cash() && Shooter() && RadivezIvarevUravere::Inst)
            RadivezIvarevUravere::Inst->CheckOpponetStickPosAndUpdate();
        isFirstTouch = true;
        displayTouched = true;
        touchMousePos = Vec3::zero();
    }
    // Clearing displayTouched also cancels a turn that is still waiting in rotateCue, as the flag
    // is tested again after the wait.
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
        if (GamePlayController::Inst) GamePlayController::Inst->canRun = true;
        displayTouched = false;
    }
}

// One aiming step. Every way out sets canCheckAnotherCueRotation again; a path that forgot it
// would stop aiming for good, because Update starts no step while it is false.
engine::Routine StickController::rotateCue() {
    canCheckAnotherCueRotation = false;
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || !gp->IsAllBallStable()) {
        canCheckAnotherCueRotation = true;
        co_return;
    }
    float angle = 0;
    // Taken before the wait, and the new rotation is built from it, so a rotation set by other
    // code during the wait is overwritten.
    const engine::Quaternion start = transform().rotation();
    if (IsStickPulling || !displayTouched || isFirstTouch) {
        // The first step of a touch turns nothing and records where the touch is, so the next step's speed
        // is measured from the touch and not from the world origin.
        if (isFirstTouch && displayTouched) touchMousePos = TouchWorldPoint();
        isFirstTouch = false;
    } else {
        const engine::Input& in = engine::Input::current();
        const float mx = in.axis("Mouse X");
        const float my = in.axis("Mouse Y");
        const Vec3 p = TouchWorldPoint();
        const Vec3 stick = transform().position();
        // Only the stronger mouse axis counts, and its sign depends on which side of the stick the
        // finger is. With mx = 2, my = 0.5 and the touch at a greater z than the stick, the angle
        // is -2, which raises the y angle by 2 once subtracted, at factor and sensitivity 1.
        if (std::fabs(mx) > std::fabs(my)) {
            angle = p.z > stick.z ? -mx : mx;
        } else {
            angle = p.x < stick.x ? -my : my;
        }
        const float dx = p.x - touchMousePos.x, dy = p.y - touchMousePos.y;
        // A touch that moved 0.1 world units gives d = 30 and so a factor of 1.5.
        angle *= SpeedFactor(300 * std::sqrt(dx * dx + dy * dy));
        touchMousePos = p;
    }
    angle *= CueSenstivity;
    co_await engine::WaitSeconds(0.01);
    // The finger may have lifted during the wait, and a zero angle would only send a needless
    // message to the opponent.
    if (displayTouched && angle != 0) {
        Vec3 e = start.eulerAngles();
        e.y -= angle;
        const engine::Quaternion turned = engine::Quaternion::euler(e);
        if (gp->DummyCueBall) gp->DummyCueBall->transform().setRotation(turned);
        transform().setRotation(turned);
        if (Shooter() && Cash()) RadivezIvarevUravere::Inst->TellOpponentForStickRotation(turned);
    }
    canCheckAnotherCueRotation = true;
}

// With the rest at the origin and forward along +z, the end lies at (0, 0, -5). Calling this while
// the stick is pulled back would take the pulled position as the new rest.
void StickController::SetStickPositionValue() {
    stickStartPos = transform().position();
    stickEndPos = stickStartPos - transform().forward().normalized() * kPullLength;
}

void StickController::PullStickBasedOnUserInput(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Computed from the rest each time, so repeated calls do not add up: 0.5 gives 2.5 units
    // behind the rest however often it is called.
    transform().setPosition(stickStartPos + (stickEndPos - stickStartPos) * value);
}

void StickController::RotateOponentStick(engine::Quaternion rot) {
    if (GamePlayController* gp = GamePlayController::Inst.get(); gp && gp->DummyCueBall)
        gp->DummyCueBall->transform().setRotation(rot);
    transform().setRotation(rot);
}

// Uses the caller's end points and leaves this stick's own recorded rest and end unchanged.
void StickController::TableStickPullForOpponent(Vec3 start, Vec3 end, float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    transform().setPosition(start + (end - start) * value);
}

void StickController1::Start() {
    StickTrans = engine().find("StickTrans");
    DummyCueBall = engine().find("DummyCueBall");
    SetStickPositionValue();
}

void StickController1::RotateStick(float dragvector) {
    const Vec3 e = transform().eulerAngles();
    // Sets the x and z angles to zero as well, so any tilt is lost on the first turn.
    transform().setEulerAngles({0, e.y + dragvector, 0});
}

void StickController1::SetStickPositionValue() {
    stickStartPos = transform().position();
    stickEndPos = stickStartPos - transform().forward().normalized() * StickController::kPullLength;
}

// Needs the rest recorded by SetStickPositionValue, which Start does once; after the stick moves
// elsewhere it has to be recorded again.
void StickController1::PullStickBasedOnUserInput(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    transform().setPosition(stickStartPos + (stickEndPos - stickStartPos) * value);
}

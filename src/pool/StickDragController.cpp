/*
 * Runs the power slider: the touch moves a knob, the knob's height is turned into a power, and the
 * power pulls the cue stick back. A press only marks the stick as pulling, a drag sets `moving`,
 * Update follows the finger while that is set, and the release hands the last power to the
 * GamePlayController. In a cash match the shooter's press and pull are sent to the opponent, where
 * the ForOpponent methods replay them without taking a shot.
 */
#include "pool/StickDragController.h"

#include "pool/PracticeGameHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "pool/GamePlayController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/StickController.h"
#include "shell/HandOver.h"

using engine::Vec3;

namespace {

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

// Also false when there is no room object, which is why the pull message in Update can use the
// instance directly.
bool Shooter() {
    return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer;
}

/// The lower edge of each power band: a knob above -107 gives 0; then 0.05 down to -114.45; then one
/// width of 10.45 per step of 0.05 until -302.55 and below gives 1.
constexpr float kBandEdges[] = {-107.0f,  -114.45f, -124.9f,  -135.35f, -145.8f,  -156.25f, -166.7f,
                                -177.15f, -187.6f,  -198.05f, -208.5f,  -218.95f, -229.4f,  -239.85f,
                                -250.3f,  -260.75f, -271.2f,  -281.65f, -292.1f,  -302.55f};

}  // namespace

void StickDragController::readFields(engine::FieldReader& fields) {
    fields.read("stick", stickName_);
}

void StickDragController::Start() {
    stick = engine().find(stickName_);
    if (!stick) engine::Log::warning("pool: the power slider has no knob \"" + stickName_ + "\"");
}

// Lower knob means more power, in steps of 0.05. For example, -100 gives 0, -110 gives 0.05, -120
// gives 0.1 and -200 gives 0.5, since it lies between -208.5 and -198.05. The loop takes the first
// edge below y, so the edges must stay in descending order.
float StickDragController::PowerAt(float y) {
    if (y >= kBandEdges[0]) return 0;
    if (y > kBandEdges[1]) return 0.05f;
    // Band k (k >= 2) holds edge[k] < y <= edge[k-1]; at or below the last edge the power is 1.
    for (int k = 2; k < static_cast<int>(std::size(kBandEdges)); ++k)
        if (y > kBandEdges[k]) return 0.05f * static_cast<float>(k);
    return 1;
}

float StickDragController::KnobY() const {
    // Without a knob the rest height is reported, so a drag can still be measured.
    return stick ? stick->transform().localPosition().y : kRest;
}

void StickDragController::SetKnobY(float y) {
    if (!stick) return;
    // The position is read back first so that only the height changes and the knob keeps its x and
    // z.
    Vec3 p = stick->transform().localPosition();
    p.y = y;
    stick->transform().setLocalPosition(p);
}

Vec3 StickDragController::TouchWorldPoint() const {
    const engine::Camera* cam = engine::Camera::main(engine());
    const engine::Input& in = engine::Input::current();
    if (!cam || in.touchCount() == 0) return {};
    const engine::Vec2 p = in.touch(0).position;
    return cam->screenToWorldPoint({p.x, p.y, 0});
}

namespace {

/// Practice: the tap and ball-in-hand hints hold the knob; a press ends the stick hints.
bool PracticeHintHolds() {
    PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
    // In a cash match, or without the practice handler, nothing holds the knob and no hint is
    // touched.
    if (Cash() || !hints) return false;
    if (hints->IsTapIndicatorRunning || hints->IsCueBallMoveIndicatorRunning) return true;
    hints->StopPullIndicator();
    hints->StopAllAnimation();
    return false;
}

}  // namespace

// Does not set `moving`; only a drag does, and that is how the release tells a mere press from a
// shot.
void StickDragController::OnMouseDownStick() {
    if (Cash() && !(Shooter() && HandOver::MyTurnSet())) return;
    if (PracticeHintHolds()) return;
    if (Cash() && RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->TellOpponentForMouseDownOnStick();
    if (GamePlayController::Inst) GamePlayController::Inst->SetBallsToIsTrigger(false);
    if (StickController::Inst) StickController::Inst->IsStickPulling = true;
}

void StickDragController::OnMouseDragStick() {
    if (Cash() && !Shooter()) return;
    if (PracticeHintHolds()) return;
    moving = true;
    if (StickController::Inst) StickController::Inst->IsStickPulling = true;
    const Vec3 p = TouchWorldPoint();
    dragStarFrom = p.z;
    // Keeps the offset between the touch's world z and the knob's height, which Update subtracts
    // when it places the knob.
    deltaZ = p.z - KnobY();
}

void StickDragController::Update() {
    if (Cash() && !(Shooter() && HandOver::MyTurnSet())) return;
    if (!moving) return;
    const Vec3 p = TouchWorldPoint();
    float y = 35 * (dragStarFrom > 0.5f ? p.z - 2.5f : p.z) - deltaZ;
    // Clamped before use, so the knob, the power and the height sent to the opponent all come from
    // the same value.
    y = std::clamp(y, kBottom, kTop);
    SetKnobY(y);
    DragStick(y);
    if (Cash() && Shooter() && stick)
        RadivezIvarevUravere::Inst->TellOpponentForPullStick(stick->transform().localPosition(), y);
}

void StickDragController::OnMouseUpStick() {
    if (Cash() && !(Shooter() && HandOver::MyTurnSet())) return;
    if (!moving) {
        // A press and release without a drag: the knob rests and aiming goes on; nothing is struck.
        if (StickController::Inst) StickController::Inst->IsStickPulling = false;
        SetKnobY(kRest);
        return;
    }
    // Cleared before the strike, so Update no longer moves the knob once the finger is up.
    moving = false;
    dragStarFrom = 0;
    if (StickController::Inst) StickController::Inst->IsStickPulling = false;
    ++Releases;
    // Passes the power from the last DragStick call. Moving the knob back to rest does not
    // recalculate it, so stickValue still holds the strength of this shot afterwards.
    if (GamePlayController::Inst) GamePlayController::Inst->OnStickSliderUp(stickValue);
    SetKnobY(kRest);
}

void StickDragController::DragStick(float stickY) {
    // Because the power comes in steps, so does the stick: each 0.05 moves it 0.25 units of the 5
    // unit pull. A height of -200 puts it 2.5 units back.
    stickValue = PowerAt(stickY);
    if (StickController::Inst) StickController::Inst->PullStickBasedOnUserInput(stickValue);
}

void StickDragController::ResetStick() {
    moving = false;
    if (StickController::Inst) StickController::Inst->IsStickPulling = false;
    IsTimeOutReceiveAndResetStick = true;
    SetKnobY(kRest);
    if (GamePlayController::Inst) GamePlayController::Inst->UpdateStickPos();
}

void StickDragController::StickPullForOpponent(Vec3 stickLocalPos, float stickYVal) {
    if (IsTimeOutReceiveAndResetStick) {
        IsTimeOutReceiveAndResetStick = false;
        ResetStick();
        return;
    }
    if (stick) {
        // The received height is limited to the slider's range for the knob; the separate
        // stickYVal needs no limit, as PowerAt gives 0 above its first edge and 1 below its last.
        stickLocalPos.y = std::clamp(stickLocalPos.y, kBottom, kTop);
        stick->transform().setLocalPosition(stickLocalPos);
    }
    DragStick(stickYVal);
}

// The viewer's side of a press: the same changes as OnMouseDownStick, but without the turn and
// hint tests and without sending a message back.
void StickDragController::OnMouseDownOnStickForOponent() {
    if (GamePlayController::Inst) GamePlayController::Inst->SetBallsToIsTrigger(false);
    if (StickController::Inst) StickController::Inst->IsStickPulling = true;
}

// Puts the slider back to rest on the viewer's side. Unlike OnMouseUpStick it neither counts a
// release nor calls OnStickSliderUp, so no shot starts from here.
void StickDragController::StickUpForOpponent() {
    moving = false;
    dragStarFrom = 0;
    if (StickController::Inst) StickController::Inst->IsStickPulling = false;
    SetKnobY(kRest);
}

/*
 * Turns pointer drags around an object's screen position into rotation of the cue stick. Each drag
 * event compares the pointer with the previous position, takes the turning sense from a cross
 * product and passes a signed amount to the stick. Releasing the pointer settles the stick's
 * position, and in a cash match the shooting device then informs the opponent. A second, simpler
 * handler turns its stick by a fixed unit per event.
 */
#include "pool/MouseController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "pool/PlayingSetting.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/StickController.h"
#include "shell/HandOver.h"

namespace {

// The first touch wins over the mouse when there is one.
engine::Vec2 Pointer() {
    const engine::Input& in = engine::Input::current();
    return in.touchCount() > 0 ? in.touch(0).position : in.mousePosition();
}

}  // namespace

// Sign of the cross product of p and q around c. With c (0,0), p (10,0) and q (0,10) it is 100,
// giving -1: going from q to p is clockwise. Points in line with the centre give 1.
float MouseController::ClockwiseOrCounter(engine::Vec2 p, engine::Vec2 q, engine::Vec2 c) {
    const float cross = (p.x - c.x) * (q.y - c.y) - (p.y - c.y) * (q.x - c.x);
    return cross > 0 ? -1.0f : 1.0f;
}

// Clockwise is positive. From (0,10) to (10,0) around (0,0) the distance is 14.1, so the result is
// about 1.41.
float MouseController::DragAmount(engine::Vec2 prev, engine::Vec2 now, engine::Vec2 centre) {
    const float dx = now.x - prev.x, dy = now.y - prev.y;
    const float distance = std::sqrt(dx * dx + dy * dy) / 10;
    return ClockwiseOrCounter(now, prev, centre) < 0 ? distance : -distance;
}

engine::Vec2 MouseController::Centre() const {
    const engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return {};
    const engine::Vec3 s = cam->worldToScreenPoint(transform().position());
    return {s.x, s.y};
}

void MouseController::CloseSettings() const {
    PlayingSetting* s = PlayingSetting::Inst.get();
    if (s && s->IsOpen && !s->IsPointerOnBackPopUp) s->CheckAndClosePopUp();
}

void MouseController::OnBeginDrag() {
    prevPos = Pointer();
    CloseSettings();
}

void MouseController::OnDrag() {
    const engine::Vec2 now = Pointer();
    dragVector = DragAmount(prevPos, now, Centre());
    if (StickController::Inst) StickController::Inst->RotateStick(dragVector);
    // Moved on after every event, so each stretch of the drag is counted once.
    prevPos = now;
}

void MouseController::OnPointerUp() {
    // The stick is settled locally before the opponent is told.
    if (StickController::Inst) StickController::Inst->SetStickPositionValue();
    if (HandOver::MatchMode() == GameMode::Cash && RadivezIvarevUravere::Inst &&
        RadivezIvarevUravere::Inst->isServer)
        RadivezIvarevUravere::Inst->TellOpponentForUpdatedStickPositionOnMouseUp();
    CloseSettings();
}

void MouseController::OnPointerClick() {
    touchStart = Pointer();
    CloseSettings();
}

// Settles the stick as OnPointerUp does, but sends nothing back.
void MouseController::MouseUpForOpponent() {
    if (StickController::Inst) StickController::Inst->SetStickPositionValue();
}

void MouseController1::OnBeginDrag() {
    prevPos = Pointer();
}

void MouseController1::OnDrag() {
    const engine::Vec2 now = Pointer();
    const engine::Camera* cam = engine::Camera::main(engine());
    const engine::Vec3 c = cam ? cam->worldToScreenPoint(transform().position()) : engine::Vec3();
    const bool clockwise = MouseController::ClockwiseOrCounter(now, prevPos, {c.x, c.y}) < 0;
    // Only the sense of the movement counts here, not its length.
    dragVector = clockwise ? 1.0f : -1.0f;
    engine::Log::info(clockwise ? "Clockwise" : "Counter Clockwise");
    if (StickController1::Inst) StickController1::Inst->RotateStick(dragVector);
    prevPos = now;
}

void MouseController1::OnPointerUp() {
    if (StickController::Inst) StickController::Inst->SetStickPositionValue();
}

void MouseController1::OnPointerClick() {
    touchStart = Pointer();
}

#include "PoolPlayer.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputDriver.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/GamePlayController.h"
#include "pool/StickController.h"
#include "pool/StickDragController.h"

using engine::Vec2;
using engine::Vec3;

namespace poolplayer {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

bool ScreenOf(const engine::Engine& e, Vec3 world, Vec2& out) {
    const engine::Camera* cam = engine::Camera::main(e);
    if (!cam) return false;
    const Vec3 s = cam->worldToScreenPoint(world);
    out = {s.x, s.y};
    return true;
}

Vec3 WorldOf(const engine::Engine& e, Vec2 screen) {
    const engine::Camera* cam = engine::Camera::main(e);
    return cam ? cam->screenToWorldPoint({screen.x, screen.y, 0}) : Vec3();
}

}  // namespace

float AimHeading() {
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || !gp->DummyCueBall) return 0;
    const Vec3 f = gp->DummyCueBall->transform().forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
}

float HeadingTo(const engine::Engine& e, const std::string& ball) {
    const engine::SceneObject* target = e.find(ball);
    if (!target || !CueBall::Inst) return std::numeric_limits<float>::quiet_NaN();
    const Vec3 d = target->transform().position() - CueBall::Inst->transform().position();
    return std::atan2(d.x, d.z) * kRadToDeg;
}

float AngleDiff(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

bool Aim::step() {
    if (!error.empty()) return true;
    if (wait_ > 0) {
        --wait_;
        return false;
    }
    const StickController* stick = StickController::Inst.get();
    if (!stick || !GamePlayController::Inst || !GamePlayController::Inst->DummyCueBall) {
        error = "no cue stick on this table";
        return true;
    }
    const float err = AngleDiff(target_, AimHeading());
    if (std::fabs(err) <= kTolerance) {
        if (pressed_) {
            in_.mouseUp();
            pressed_ = false;
            wait_ = 2;
            return false;
        }
        return true;
    }
    if (++moves_ > 600) {
        if (pressed_) in_.mouseUp();
        error = "the aim did not settle";
        return true;
    }
    const Vec3 s = stick->transform().position();
    if (!pressed_) {
        // Press on the cloth below the stick and a little to its right, away from the ball in hand's
        // handler; the first aiming step of a touch only records where it is.
        if (!ScreenOf(e_, {s.x + 1, s.y, s.z - 3}, pressedAt_)) {
            error = "no camera";
            return true;
        }
        at_ = pressedAt_;
        in_.mouseDown(at_);
        pressed_ = true;
        wait_ = 3;
        return false;
    }
    const Vec3 here = WorldOf(e_, at_);
    const float perPixel = std::fabs(WorldOf(e_, at_ + Vec2{1, 0}).x - here.x);
    const float sens = stick->CueSenstivity;
    // Below the stick, a move of n pixels to the right turns the aim by -0.1 n x factor; a move up turns
    // it by -0.1 m x 0.05 (that move has no x component, so its speed factor is the slow one).
    int best = 0;
    float bestTurn = 0;
    for (int n = 1; n <= 80; ++n) {
        const float turn = 0.1f * n * StickController::SpeedFactor(300 * n * perPixel) * sens;
        if (turn <= std::fabs(err) && turn > bestTurn) {
            best = n;
            bestTurn = turn;
        }
    }
    Vec2 move;
    if (best > 0) {
        move = {err > 0 ? -static_cast<float>(best) : static_cast<float>(best), 0};
    } else {
        const float perStep = 0.1f * 0.05f * sens;
        float m = std::round(std::fabs(err) / perStep);
        m = std::fmin(std::fmax(m, 1.0f), 200.0f);
        move = {0, err > 0 ? -m : m};
    }
    // Keep the touch near where it went down: drifting far, it is lifted and put down again.
    if (std::fabs(at_.x + move.x - pressedAt_.x) > 300 || std::fabs(at_.y + move.y - pressedAt_.y) > 250) {
        in_.mouseUp();
        pressed_ = false;
        wait_ = 2;
        return false;
    }
    at_ = at_ + move;
    in_.mouseMove(at_);
    wait_ = 3;
    return false;
}

float KnobYForPower(float power) {
    static constexpr float kEdges[] = {-107.0f,  -114.45f, -124.9f,  -135.35f, -145.8f,  -156.25f, -166.7f,
                                       -177.15f, -187.6f,  -198.05f, -208.5f,  -218.95f, -229.4f,  -239.85f,
                                       -250.3f,  -260.75f, -271.2f,  -281.65f, -292.1f,  -302.55f};
    const int step = static_cast<int>(std::lround(power * 20));
    if (step <= 0) return -105;
    if (step >= 20) return -308;
    return (kEdges[step - 1] + kEdges[step]) / 2;
}

std::string Shoot(engine::Engine& e, engine::InputDriver& d, float power) {
    const StickDragController* slider = StickDragController::Inst.get();
    if (!slider || !slider->stick) return "no power slider on this table";
    Vec2 p0;
    if (!engine::InputDriver::screenCentre(*slider->stick, p0)) return "the knob has no rect";
    const Vec2 p1 = p0 - Vec2{0, 15};
    // The knob's local y follows 35 x (touch z - 2.5 when the drag began above z 0.5) - the drag's offset.
    const float z1 = WorldOf(e, p1).z;
    const float deltaZ = z1 - slider->KnobY();
    const float z2 = (KnobYForPower(power) + deltaZ) / 35 + (z1 > 0.5f ? 2.5f : 0.0f);
    Vec2 p2;
    if (!ScreenOf(e, {WorldOf(e, p1).x, 0, z2}, p2)) return "no camera";
    p2.x = p1.x;
    d.dragPath({p0, p1, p2, p2});
    return "";
}

std::string Place(engine::Engine& e, engine::InputDriver& d, float x, float z) {
    const CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get();
    if (!hand || !hand->TouchEnabled()) return "the cue ball is not in hand";
    Vec2 from, to;
    if (!ScreenOf(e, hand->transform().position(), from) || !ScreenOf(e, {x, 0, z}, to)) return "no camera";
    d.dragPath({from, from + (to - from) * 0.5f, to, to});
    return "";
}

}  // namespace poolplayer

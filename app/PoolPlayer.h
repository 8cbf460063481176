#pragma once
// Playing the pool table as the player does, through the player's own input only: drags across the table
// to aim, the power knob's press, drag and release to shoot, and the ball-in-hand handler's press, drag
// and release to place the cue ball. Screen points come from the scene's main camera and the knob's rect.
// The console's "pool" commands and the scene tests share it.

#include <string>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Engine;
class InputDriver;
class Input;
}  // namespace engine

namespace poolplayer {

/// The aim's heading in degrees about the vertical axis: 0 along +z, 90 along +x.
float AimHeading();
/// Heading from the cue ball to the named ball, or NaN when either is missing.
float HeadingTo(const engine::Engine& e, const std::string& ball);
/// Difference a - b wrapped into (-180, 180].
float AngleDiff(float a, float b);

/// Turns the aim to a heading by drags across the table, one small move at a time, watching the aim in
/// between (the aim turns a step a frame after each move, by the move's size and speed). Call `step` once
/// per frame until it returns true; `error` is set when it gave up.
class Aim {
  public:
    static constexpr float kTolerance = 0.01f;
    Aim(engine::Engine& e, engine::Input& input, float heading) : e_(e), in_(input), target_(heading) {}
    bool step();
    std::string error;

  private:
    engine::Engine& e_;
    engine::Input& in_;
    float target_;
    int wait_ = 0;
    int moves_ = 0;
    bool pressed_ = false;
    engine::Vec2 at_, pressedAt_;
};

/// The knob's local y in the middle of the power band of `power` (0..1, steps of 0.05).
float KnobYForPower(float power);
/// Queues the knob's press, drag and release that strike with `power`; "" or why it cannot.
std::string Shoot(engine::Engine& e, engine::InputDriver& d, float power);
/// Queues the handler's press, drag to (x, z) and release; "" or why it cannot.
std::string Place(engine::Engine& e, engine::InputDriver& d, float x, float z);

}  // namespace poolplayer

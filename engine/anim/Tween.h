#pragma once
// One tween: a value of an object taken from a start to an end over a duration, eased, after an optional
// delay, with an optional completion callback. Made by TweenSystem (or the Tweens shortcuts); the
// reference it hands out is for setting options right away and stays valid while the tween runs.

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"

namespace engine {

class SceneObject;

enum class TweenKind { Move, MoveLocal, MoveAnchored, Scale, Rotate, RotateBy, Value };

class Tween {
  public:
    using Id = std::uint64_t;

    /// Waits this many scaled seconds before starting (the start value is read then).
    Tween& setDelay(double seconds);
    Tween& setEase(Ease ease);
    /// Called once after the last step; not when the tween is cancelled, replaced or its object dies.
    Tween& setOnComplete(std::function<void()> done);

    Id id() const { return id_; }
    TweenKind kind() const { return kind_; }
    SceneObject* target() const { return target_.get(); }
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool started() const { return started_; }

  private:
    friend class TweenSystem;

    Id id_ = 0;
    TweenKind kind_ = TweenKind::Value;
    Handle<SceneObject> target_;
    double duration_ = 0, delay_ = 0, waited_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    Vec3 from_, to_;
    Quaternion fromRotation_;
    bool fromGiven_ = false;   // value tweens start where they were told
    bool anchored3D_ = false;  // an anchored move that also sets the local z
    bool started_ = false, dead_ = false, fresh_ = true;
    std::function<void(Vec3)> onValue_;
    std::function<void()> onComplete_;
};

}  // namespace engine

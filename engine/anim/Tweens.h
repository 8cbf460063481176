#pragma once
// Shortcuts to the tweens of an object's engine, as game code calls them:
//   Tweens::scale(panel, Vec3::one(), 0.3).setDelay(0.1).setEase(Ease::Spring);
// Without a tween system on the engine the request is logged and an idle tween is returned.

#include <functional>

#include "engine/anim/TweenSystem.h"

namespace engine {

class Tweens {
  public:
    static Tween& scale(SceneObject& o, Vec3 to, double s);
    static Tween& move(SceneObject& o, Vec3 to, double s);
    static Tween& moveLocal(SceneObject& o, Vec3 to, double s);
    static Tween& moveAnchored(SceneObject& o, Vec2 to, double s);
    static Tween& moveAnchored(SceneObject& o, Vec3 to, double s);
    static Tween& rotate(SceneObject& o, Vec3 toEuler, double s);
    static Tween& rotateBy(SceneObject& o, float turns, double s);
    static Tween& value(SceneObject& o, float from, float to, double s, std::function<void(float)> step);
    static Tween& value(SceneObject& o, Vec2 from, Vec2 to, double s, std::function<void(Vec2)> step);
    static Tween& value(SceneObject& o, Vec3 from, Vec3 to, double s, std::function<void(Vec3)> step);
    /// Ends the object's tweens.
    static void cancel(const SceneObject& o);
    static bool isTweening(const SceneObject& o);

  private:
    static TweenSystem* systemOf(const SceneObject& o);
    template <class F>
    static Tween& with(SceneObject& o, F&& make);
    static Tween& idle();
};

}  // namespace engine

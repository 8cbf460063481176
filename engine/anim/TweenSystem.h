#pragma once
// The tweens of one engine, stepped in phase P9 on scaled time. A tween takes its first step in the P9
// after it is made (with that frame's time), a step every frame while it runs, and its last step sets
// exactly the end value (a zero duration sets it at the first step). Tweens step in the order they
// started, so of two tweens on one value the later-started writes last; only a scale tween replaces:
// when it starts (after its delay) it ends any running scale tween of the same object. A tween whose
// object is destroyed ends silently.
//
//   scale       local scale from its value at the start to `to`
//   move        world position from its value at the start to `to` (fixed when made); moveLocal: local
//   moveAnchored  a rect's anchored position (x, y; with z also the local z)
//   rotate      local Euler angles from those at the start to `to`
//   rotateBy    adds `turns` of a full turn about the object's local up axis
//   value       a float, 2-D or 3-D value from `from` to `to`, handed to `step` every frame

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PerEngine.h"

namespace engine {

class TweenSystem : public PerEngine<TweenSystem> {
  public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();

    Tween& scale(SceneObject& object, Vec3 to, double seconds);
    Tween& move(SceneObject& object, Vec3 to, double seconds);
    Tween& moveLocal(SceneObject& object, Vec3 to, double seconds);
    Tween& moveAnchored(SceneObject& object, Vec2 to, double seconds);
    Tween& moveAnchored(SceneObject& object, Vec3 to, double seconds);
    Tween& rotate(SceneObject& object, Vec3 toEuler, double seconds);
    Tween& rotateBy(SceneObject& object, float turns, double seconds);
    Tween& value(SceneObject& owner, float from, float to, double seconds, std::function<void(float)> step);
    Tween& value(SceneObject& owner, Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> step);
    Tween& value(SceneObject& owner, Vec3 from, Vec3 to, double seconds, std::function<void(Vec3)> step);

    /// Ends every tween of the object (waiting or running) without completion callbacks.
    void cancel(const SceneObject& object);
    /// Ends one tween; false when it is no longer running.
    bool cancel(Tween::Id id);
    void cancelAll();
    /// Whether the tween is still waiting or running.
    bool running(Tween::Id id) const;
    /// Whether the object has a tween waiting or running.
    bool isTweening(const SceneObject& object) const;
    std::size_t count() const;

    /// P9: steps every tween.
    void step(double delta);

  private:
    Tween& make(TweenKind kind, SceneObject& object, double seconds, Vec3 to);
    void start(Tween& t);
    void apply(Tween& t, double f);
    void finish(Tween& t);

    std::vector<std::unique_ptr<Tween>> waiting_;  // by creation
    std::vector<std::unique_ptr<Tween>> running_;  // by start
    Tween::Id nextId_ = 1;
    Engine::HookId hook_ = 0;
};

}  // namespace engine

#pragma once
// Steps the enabled animators and clip animations of one engine in phase P10, on scaled time, in the
// order they were enabled.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/PerEngine.h"

namespace engine {

class Animator;
class ClipAnimation;

class AnimationSystem : public PerEngine<AnimationSystem> {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();

    void add(Animator& a);
    void remove(Animator& a);
    void add(ClipAnimation& a);
    void remove(ClipAnimation& a);
    /// P10: one step of every enabled animator and clip animation.
    void step(double seconds);

  private:
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<ClipAnimation>> clips_;
    /// The lists as a step began, kept between frames so that a step allocates nothing.
    std::vector<Handle<Animator>> animatorsStep_;
    std::vector<Handle<ClipAnimation>> clipsStep_;
    bool stepping_ = false;
    Engine::HookId hook_ = 0;
};

}  // namespace engine

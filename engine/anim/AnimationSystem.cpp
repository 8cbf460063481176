#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"

namespace engine {
namespace {

template <class T>
void drop(std::vector<Handle<T>>& list, const T* item) {
    std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}

}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : PerEngine(engine) {
    hook_ = engine.addPhaseHook(Phase::Animation, [this] { step(this->engine().time().delta()); });
}

AnimationSystem::~AnimationSystem() {
    engine().removePhaseHook(hook_);
}

void AnimationSystem::add(Animator& a) {
    animators_.emplace_back(&a);
}
void AnimationSystem::remove(Animator& a) {
    drop(animators_, &a);
}
void AnimationSystem::add(ClipAnimation& a) {
    clips_.emplace_back(&a);
}
void AnimationSystem::remove(ClipAnimation& a) {
    drop(clips_, &a);
}

void AnimationSystem::step(double seconds) {
    // Each list is walked as it was when the step began (a step may enable or disable others). The copies
    // reuse the same two lists every frame; a step started from inside a step makes its own.
    if (stepping_) {
        const auto animators = animators_;
        for (const auto& h : animators)
            if (Animator* a = h.get()) a->step(seconds);
        const auto clips = clips_;
        for (const auto& h : clips)
            if (ClipAnimation* c = h.get()) c->step(seconds);
        return;
    }
    stepping_ = true;
    struct Done {
        AnimationSystem& s;
        ~Done() {
            s.animatorsStep_.clear();
            s.clipsStep_.clear();
            s.stepping_ = false;
        }
    } done{*this};
    animatorsStep_.assign(animators_.begin(), animators_.end());
    for (const auto& h : animatorsStep_)
        if (Animator* a = h.get()) a->step(seconds);
    clipsStep_.assign(clips_.begin(), clips_.end());
    for (const auto& h : clipsStep_)
        if (ClipAnimation* c = h.get()) c->step(seconds);
}

}  // namespace engine

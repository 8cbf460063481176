/*
 * Keeps a list of clip replacements by name, which AnimatorMachine looks up while it plays the
 * base controller. setClip accepts only names the base's states play and updates an existing entry
 * in place, so a name occurs at most once and replacement can stop at its first match.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {}

bool AnimatorOverrideController::setClip(std::string_view clipName,
                                         std::shared_ptr<const AnimationClip> clip) {
    if (!base_ || !clip) return false;
    const auto names = base_->clipNames();
    if (std::find(names.begin(), names.end(), clipName) == names.end()) return false;
    for (auto& [name, c] : overrides_) {
        if (name == clipName) {
            c = std::move(clip);
            return true;
        }
    }
    overrides_.emplace_back(std::string(clipName), std::move(clip));
    return true;
}

const AnimationClip* AnimatorOverrideController::replacement(std::string_view clipName) const {
    for (const auto& [name, c] : overrides_) {
        if (name == clipName) return c.get();
    }
    return nullptr;
}

}  // namespace engine

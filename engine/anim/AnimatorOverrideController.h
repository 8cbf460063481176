#pragma once
// An override controller: wraps an animator controller and plays other clips in place of some of its
// clips, matched by clip name (a scene's animator takes its clips from the current asset bundle so).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// Wraps a controller and plays other clips in place of some of its clips, matched by clip name.
class AnimatorOverrideController {
  public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }
    /// Plays `clip` wherever the base plays the clip named `clipName`; false (nothing changed) when the
    /// base has no clip of that name or `clip` is null.
    bool setClip(std::string_view clipName, std::shared_ptr<const AnimationClip> clip);
    /// The replacement for `clipName`, or null when it is not overridden.
    const AnimationClip* replacement(std::string_view clipName) const;

  private:
    std::shared_ptr<const AnimatorController> base_;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> overrides_;
};

}  // namespace engine

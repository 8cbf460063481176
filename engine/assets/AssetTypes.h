#pragma once
// The assets resources and bundles hand out. Pictures and sounds are named placeholders: the code reads
// their names and sizes back, never pixels or samples. Assets are shared: one taken from a bundle stays
// valid after the bundle is unloaded.

#include <map>
#include <memory>
#include <string>

#include "engine/assets/TextureSprite.h"
#include "engine/json/Json.h"

namespace engine {

enum class AssetKind { Sprite, Template, AudioClip, Material, AnimatorController, AnimationClip };

struct Sprite {
    std::string name;
    int width = 0, height = 0;  ///< in pixels
    Pivot pivot;                ///< fraction of the size, the centre by default
};

struct AudioClip {
    std::string name;
    float duration = 0;  ///< seconds
};

struct Material {
    std::string name;
    std::map<std::string, float, std::less<>> floats;  ///< named float properties
};

struct AnimatorControllerData {
    std::string name;
    Json data;  ///< states, parameters and clip names as authored
};

struct AnimationClip {
    std::string name;
    float length = 0;  ///< seconds
    Json data;
};

/// A template: a scene-object tree as JSON, instantiated by the scene code.
using TemplatePtr = std::shared_ptr<const Json>;

}  // namespace engine

#pragma once
// One loaded asset bundle: a file "<streaming assets>/bundles/<name>.json" in the layout of
// AssetTable.h, keyed by "name". Lookups by name and kind give none when the bundle has no such asset.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTable.h"

namespace engine {

class AssetBundle {
  public:
    /// Reads a bundle file; none when it is missing, unreadable or not a JSON object (logged).
    static std::shared_ptr<const AssetBundle> loadFile(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    std::shared_ptr<const Sprite> sprite(std::string_view name) const { return table_.sprite(name); }
    TemplatePtr templateNamed(std::string_view name) const { return table_.templateAt(name); }
    std::shared_ptr<const Material> material(std::string_view name) const { return table_.material(name); }
    std::shared_ptr<const AnimatorControllerData> animatorController(std::string_view name) const {
        return table_.animatorController(name);
    }
    std::shared_ptr<const AnimationClip> animationClip(std::string_view name) const {
        return table_.animationClip(name);
    }
    std::shared_ptr<const AudioClip> audioClip(std::string_view name) const { return table_.audioClip(name); }

  private:
    std::string name_;
    AssetTable table_;
};

}  // namespace engine

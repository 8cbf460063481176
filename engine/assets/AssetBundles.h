#pragma once
// The current asset bundle. Exactly one bundle is current at a time; loading another unloads it first.
// Unloading drops the bundle, while every asset already taken from it stays valid for its holders.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"

namespace engine {

class AssetBundles {
  public:
    /// Bundles are read from `<streamingAssets>/bundles/<name>.json`.
    explicit AssetBundles(std::filesystem::path streamingAssets);

    /// The file a bundle name maps to (the "AssetBundles/<name>" location of the shipped app).
    std::filesystem::path fileFor(std::string_view name) const;
    /// Unloads the current bundle, then loads `name` synchronously; true when it became current. A
    /// missing, unreadable or unsafe name leaves no bundle current (logged).
    bool load(std::string_view name);
    /// Leaves no bundle current.
    void unload();
    /// The current bundle, or none.
    std::shared_ptr<const AssetBundle> current() const { return current_; }

    // Lookups in the current bundle; none when no bundle is current or it has no such asset.
    std::shared_ptr<const Sprite> sprite(std::string_view name) const;
    TemplatePtr templateNamed(std::string_view name) const;
    std::shared_ptr<const Material> material(std::string_view name) const;
    std::shared_ptr<const AnimatorControllerData> animatorController(std::string_view name) const;
    std::shared_ptr<const AnimationClip> animationClip(std::string_view name) const;
    std::shared_ptr<const AudioClip> audioClip(std::string_view name) const;

  private:
    std::filesystem::path folder_;
    std::shared_ptr<const AssetBundle> current_;
};

}  // namespace engine

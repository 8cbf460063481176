#pragma once
// Resources by path, as shipped under the assets folder's "resources/": sprites, audio clips, materials,
// animator controllers and animation clips listed in "resources/manifest.json" (layout in AssetTable.h,
// keyed by "path"), and templates in files "resources/<path>.json" (or listed in the manifest).
// Paths are exact, case-sensitive and without extension. A missing path, a path of another kind, and
// an unsafe path (with "..", a leading "/", a backslash or a drive letter) all give none.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTable.h"

namespace engine {

class Resources {
  public:
    /// Reads `<root>/manifest.json`; a missing or unreadable manifest is logged and lists nothing.
    explicit Resources(std::filesystem::path root);

    std::shared_ptr<const Sprite> sprite(std::string_view path) const;
    std::shared_ptr<const AudioClip> audioClip(std::string_view path) const;
    std::shared_ptr<const Material> material(std::string_view path) const;
    std::shared_ptr<const AnimatorControllerData> animatorController(std::string_view path) const;
    std::shared_ptr<const AnimationClip> animationClip(std::string_view path) const;
    /// The template's scene-object tree, read once and kept until unused assets are unloaded.
    TemplatePtr templateAt(std::string_view path);

    /// Drops the templates nothing else holds. Register it with Engine::addUnusedAssetDropper so that
    /// the engine's asynchronous unload of unused assets runs it.
    void dropUnusedTemplates();

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
    AssetTable manifest_;
    std::map<std::string, TemplatePtr, std::less<>> loadedTemplates_;
};

}  // namespace engine

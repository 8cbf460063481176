/*
 * Keeps at most one bundle current and answers asset lookups from it. load drops the old bundle,
 * checks the name and stores whatever loadFile returns, so a null current_ stands for every
 * failure as well as for the unloaded state. The lookups test current_ first and then forward to
 * the bundle.
 */
#include "engine/assets/AssetBundles.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace engine {

AssetBundles::AssetBundles(std::filesystem::path streamingAssets)
    : folder_(std::move(streamingAssets) / "bundles") {}

std::filesystem::path AssetBundles::fileFor(std::string_view name) const {
    return folder_ / (std::string(name) + ".json");
}

bool AssetBundles::load(std::string_view name) {
    // Comes before the name check, so a refused name also leaves no bundle current.
    unload();
    // A slash would reach into a subfolder: "ui/main" is refused, while "main" maps to
    // bundles/main.json.
    if (!Files::isSafeAssetPath(name) || name.find('/') != std::string_view::npos) {
        Log::warning("Asset bundle name refused: \"" + std::string(name) + "\"");
        return false;
    }
    current_ = AssetBundle::loadFile(fileFor(name), std::string(name));
    return current_ != nullptr;
}

void AssetBundles::unload() {
    // Gives up only this reference; a caller still holding current() keeps the bundle alive.
    current_.reset();
}

std::shared_ptr<const Sprite> AssetBundles::sprite(std::string_view name) const {
    return current_ ? current_->sprite(name) : nullptr;
}

TemplatePtr AssetBundles::templateNamed(std::string_view name) const {
    return current_ ? current_->templateNamed(name) : nullptr;
}

std::shared_ptr<const Material> AssetBundles::material(std::string_view name) const {
    return current_ ? current_->material(name) : nullptr;
}

std::shared_ptr<const AnimatorControllerData> AssetBundles::animatorController(std::string_view name) const {
    return current_ ? current_->animatorController(name) : nullptr;
}

std::shared_ptr<const AnimationClip> AssetBundles::animationClip(std::string_view name) const {
    return current_ ? current_->animationClip(name) : nullptr;
}

std::shared_ptr<const AudioClip> AssetBundles::audioClip(std::string_view name) const {
    return current_ ? current_->audioClip(name) : nullptr;
}

}  // namespace engine

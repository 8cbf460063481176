#pragma once
// The current asset bundle and the scene changes that need new art: unload the current bundle, load the
// named one from the local bundles folder, then load the scene. Screens fetch pictures and templates from
// the current bundle by name. Lives on the persistent root. First instance wins.
//
// Scene fields: the six remote bundle addresses ("loginbundleUrl", ...); callers pass them along, the
// loader does not use them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundles.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

class LoadAssetBundle : public engine::Singleton<LoadAssetBundle> {
  public:
    std::string chess = "chess";
    std::string rummy = "rummy";
    std::string login = "login";
    std::string gameselection = "gameselection";
    std::string poolchess_dashboard = "poolchess_dasboard";
    std::string rummy_dashboard = "rummydashboard";
    std::string loginbundleUrl, gameselectionBundleUrl, rummyDashboardBundleUrl, poolChessDashboardBundleUrl,
        rummyBundleUrl, chessBundleUrl;

    /// The message shown when a bundle does not load.
    static constexpr std::string_view kLoadFailedMsg =
        "Something went wrong while loading. Please try again.";

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;

    /// Starts LoadAsseBundleNew and returns at once; `downloadUrl` is not used.
    void assetsLoadAfterBundle(const std::string& name, const std::string& scenename,
                               const std::string& downloadUrl = "");
    /// Unloads the current bundle, loads `assetBundleName` and, when it loaded, the scene; then one frame.
    engine::Routine LoadAsseBundleNew(std::string assetBundleName, std::string scenename,
                                      std::string downloadUrl);

    /// The current bundle, or none.
    std::shared_ptr<const engine::AssetBundle> bundle() const {
        return bundles_ ? bundles_->current() : nullptr;
    }

    // Lookups in the current bundle by asset name; none without a bundle or such an asset.
    std::shared_ptr<const engine::Sprite> SetBackUISprite(std::string_view name) const;
    engine::TemplatePtr Returnprefab(std::string_view name) const;
    std::shared_ptr<const engine::Material> ReturnMaterial(std::string_view name) const;
    std::shared_ptr<const engine::AnimatorControllerData> ReturnAnimator(std::string_view name) const;
    std::shared_ptr<const engine::AnimationClip> ReturnAnimation(std::string_view name) const;
    std::shared_ptr<const engine::AudioClip> ReturnAudioClip(std::string_view name) const;

  private:
    std::optional<engine::AssetBundles> bundles_;
};

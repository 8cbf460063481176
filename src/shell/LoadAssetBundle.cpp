/*
 * Swaps the current asset bundle, changes the scene once the new one is in, and answers lookups by
 * asset name from whichever bundle is current. Awake creates the bundle store, and a load may only
 * be started after that. The lookups can be called earlier and then return null, so callers have
 * to test what they get.
 */
#include "shell/LoadAssetBundle.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "shell/ErrorPopUp.h"
#include "shell/Preloader.h"

void LoadAssetBundle::readFields(engine::FieldReader& fields) {
    fields.read("loginbundleUrl", loginbundleUrl);
    fields.read("gameselectionBundleUrl", gameselectionBundleUrl);
    fields.read("rummyDashboardBundleUrl", rummyDashboardBundleUrl);
    fields.read("poolChessDashboardBundleUrl", poolChessDashboardBundleUrl);
    fields.read("rummyBundleUrl", rummyBundleUrl);
    fields.read("chessBundleUrl", chessBundleUrl);
}

void LoadAssetBundle::Awake() {
    // The store is built here rather than in the constructor because it needs the loader's assets
    // folder from the engine.
    bundles_.emplace(engine().loader().assetsDir());
}

void LoadAssetBundle::assetsLoadAfterBundle(const std::string& name, const std::string& scenename,
                                            const std::string& downloadUrl) {
    startCoroutine(LoadAsseBundleNew(name, scenename, downloadUrl), "LoadAsseBundleNew");
}

// The strings are taken by value because a coroutine can outlive the call that started it, and
// references to the caller's temporaries would dangle. The store is used without a check, unlike
// in the lookups, so Awake must have run.
engine::Routine LoadAssetBundle::LoadAsseBundleNew(std::string assetBundleName, std::string scenename,
                                                   std::string /*downloadUrl*/) {
    // Loading unloads the current bundle first; assets already taken from it stay alive.
    if (bundles_->load(assetBundleName)) {
        // The scene is requested only after its bundle has loaded, so its objects can fetch their
        // pictures and templates by name as they start.
        engine().loadScene(scenename);
    } else {
        engine::Log::error("the asset bundle \"" + assetBundleName + "\" did not load; scene \"" + scenename +
                           "\" stays unloaded");
        // No scene change follows a failed load, so the preloader is stopped here before the alert
        // is shown; otherwise it would keep running over the old scene.
        if (Preloader::Inst) Preloader::Inst->stopPreLoader();
        if (ErrorPopUp::Inst) ErrorPopUp::Inst->ShowAlert(std::string(kLoadFailedMsg));
    }
    // This co_await is also what makes the function a coroutine, so it cannot simply be dropped.
    co_await engine::WaitNextFrame();
}

// The result is a shared pointer, so a caller that keeps it can go on using the picture after the
// next bundle change. A name is looked up in the current bundle only, which means the same call
// can succeed on one screen and return null on another.
std::shared_ptr<const engine::Sprite> LoadAssetBundle::SetBackUISprite(std::string_view name) const {
    return bundles_ ? bundles_->sprite(name) : nullptr;
}

engine::TemplatePtr LoadAssetBundle::Returnprefab(std::string_view name) const {
    return bundles_ ? bundles_->templateNamed(name) : nullptr;
}

std::shared_ptr<const engine::Material> LoadAssetBundle::ReturnMaterial(std::string_view name) const {
    return bundles_ ? bundles_->material(name) : nullptr;
}

std::shared_ptr<const engine::AnimatorControllerData> LoadAssetBundle::ReturnAnimator(
    std::string_view name) const {
    return bundles_ ? bundles_->animatorController(name) : nullptr;
}

std::shared_ptr<const engine::AnimationClip> LoadAssetBundle::ReturnAnimation(std::string_view name) const {
    return bundles_ ? bundles_->animationClip(name) : nullptr;
}

std::shared_ptr<const engine::AudioClip> LoadAssetBundle::ReturnAudioClip(std::string_view name) const {
    return bundles_ ? bundles_->audioClip(name) : nullptr;
}

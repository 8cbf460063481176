/*
 * Looks up art by name through LoadAssetBundle and puts it on components of the same object. The
 * names come from readFields, so the fields must be read before Awake or Start runs. The lookup
 * happens in that callback alone, so a later change of bundle does not by itself update the art.
 */
#include "shell/BundleArt.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "shell/LoadAssetBundle.h"

namespace {

std::shared_ptr<const engine::Sprite> bundleSprite(const std::string& name) {
    // Without a LoadAssetBundle the result is null, which the callers handle just like a missing
    // sprite.
    return LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(name) : nullptr;
}

}  // namespace

void SetAssets::readFields(engine::FieldReader& fields) {
    fields.read("oname", oname);
}

void SetAssets::Awake() {
    auto* image = getComponent<engine::Image>();
    if (!image) {
        engine::Log::warning("SetAssets on \"" + name() + "\" has no image");
        return;
    }
    if (auto sprite = bundleSprite(oname)) {
        image->setSprite(std::move(sprite));
    } else {
        image->clearSprite();
    }
}

void SetSprite::readFields(engine::FieldReader& fields) {
    fields.read("oname", oname);
}

void SetSprite::Start() {
    auto* renderer = getComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::warning("SetSprite on \"" + name() + "\" has no sprite renderer");
        return;
    }
    renderer->setSprite(bundleSprite(oname));
}

void SetAnimator::readFields(engine::FieldReader& fields) {
    fields.read("AnimatorName", AnimatorName);
    fields.read("ClipName", ClipName);
    fields.read("AnimationClipList", AnimationClipList);
}

void SetAnimator::Awake() {
    auto* animator = getComponent<engine::Animator>();
    if (!animator || !LoadAssetBundle::Inst) return;
    const LoadAssetBundle& bundles = *LoadAssetBundle::Inst;
    const auto data = bundles.ReturnAnimator(AnimatorName);
    if (!data) {
        engine::Log::warning("the current bundle has no animator controller \"" + AnimatorName + "\"");
        return;
    }
    std::string error;
    auto controller = engine::AnimatorController::fromData(*data, &error);
    // Leaving here keeps the animator's existing controller, because setController has not been
    // reached yet.
    if (!controller) {
        engine::Log::warning("the animator controller \"" + AnimatorName + "\" is malformed: " + error);
        return;
    }
    animator->setController(controller);
    auto over = std::make_shared<engine::AnimatorOverrideController>(controller);
    auto replace = [&](const std::string& clipName) {
        // The clip is registered under the same name it was fetched by, so it replaces the
        // controller's clip of that name. A name the bundle lacks adds no override.
        if (auto clip = bundles.ReturnAnimation(clipName)) over->setClip(clipName, std::move(clip));
    };
    if (!ClipName.empty()) replace(ClipName);
    for (const std::string& clipName : AnimationClipList) replace(clipName);
    // Attached last, once all replacements are in it.
    animator->setOverrideController(std::move(over));
}

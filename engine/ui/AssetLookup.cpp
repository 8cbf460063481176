/*
 * Resolves resource paths to shared assets by looking first in the maps filled by the add methods
 * and then in the engine's resources, which are opened on the first miss. Materials differ from
 * the other kinds: the first lookup stores a private copy in the map, and later lookups return
 * that copy. The static ...For methods start from a scene object, find its engine's lookup and log
 * a warning when nothing turns up.
 */
#include "engine/ui/AssetLookup.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// The maps compare with std::less<>, so a string_view key is searched without building a
// std::string. A miss gives a null pointer, which sends the callers on to the resources.
template <class M>
auto findIn(const M& map, std::string_view key) -> typename M::mapped_type {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

AssetLookup::AssetLookup(Engine& engine) : PerEngine(engine) {}
AssetLookup::~AssetLookup() = default;

// A path without a slash is returned whole, and one ending in a slash gives an empty name.
std::string AssetLookup::nameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Resources* AssetLookup::resources() {
    if (!resources_ && !resourcesTried_) {
        // Set before looking, so a missing manifest is remembered and later misses do not touch
        // the disk again. Resources given through useResources skip this block altogether.
        resourcesTried_ = true;
        const auto dir = engine().loader().assetsDir() / "resources";
        std::error_code ec;
        // The error_code overload reports a file system failure as false instead of throwing, so
        // an unreadable directory counts as having no resources.
        if (std::filesystem::exists(dir / "manifest.json", ec)) resources_ = std::make_shared<Resources>(dir);
    }
    return resources_.get();
}

std::shared_ptr<const Sprite> AssetLookup::sprite(std::string_view path) {
    if (auto s = findIn(sprites_, path)) return s;
    return resources() ? resources()->sprite(path) : nullptr;
}

std::shared_ptr<const AudioClip> AssetLookup::audioClip(std::string_view path) {
    if (auto c = findIn(clips_, path)) return c;
    return resources() ? resources()->audioClip(path) : nullptr;
}

std::shared_ptr<Material> AssetLookup::material(std::string_view path) {
    if (auto m = findIn(materials_, path)) return m;
    auto source = resources() ? resources()->material(path) : nullptr;
    if (!source) return nullptr;
    // Copied because callers may change what they get, while the resources' own material must stay
    // as loaded. Storing the copy makes the next call for this path return the same object, so a
    // change made through one holder shows for the others.
    auto copy = std::make_shared<Material>(*source);
    materials_.emplace(std::string(path), copy);
    return copy;
}

std::shared_ptr<const AnimatorControllerData> AssetLookup::animatorController(std::string_view path) {
    if (auto c = findIn(controllers_, path)) return c;
    return resources() ? resources()->animatorController(path) : nullptr;
}

std::shared_ptr<const AnimationClip> AssetLookup::animationClip(std::string_view path) {
    if (auto c = findIn(animationClips_, path)) return c;
    return resources() ? resources()->animationClip(path) : nullptr;
}

// Shared body of the ...For methods: `get` picks the asset kind, and T is a shared_ptr so that
// nullptr can stand for "none". An engine without a lookup ends in the same warning as an unknown
// path.
template <class T, class F>
T AssetLookup::assetFor(const SceneObject& object, const std::string& path, std::string_view what, F&& get) {
    if (path.empty()) return nullptr;
    AssetLookup* assets = of(object.engine());
    T found = assets ? get(*assets) : nullptr;
    if (!found) Log::warning(std::string(what) + " \"" + object.path() + "\": nothing at \"" + path + "\"");
    return found;
}

std::shared_ptr<const Sprite> AssetLookup::spriteFor(const SceneObject& o, const std::string& path,
                                                     std::string_view what) {
    return assetFor<std::shared_ptr<const Sprite>>(o, path, what,
                                                   [&](AssetLookup& a) { return a.sprite(path); });
}

std::shared_ptr<const AudioClip> AssetLookup::audioClipFor(const SceneObject& o, const std::string& path,
                                                           std::string_view what) {
    return assetFor<std::shared_ptr<const AudioClip>>(o, path, what,
                                                      [&](AssetLookup& a) { return a.audioClip(path); });
}

std::shared_ptr<Material> AssetLookup::materialFor(const SceneObject& o, const std::string& path,
                                                   std::string_view what) {
    return assetFor<std::shared_ptr<Material>>(o, path, what,
                                               [&](AssetLookup& a) { return a.material(path); });
}

void AssetLookup::addSprite(std::string path, Sprite sprite) {
    // Adding to a path already present replaces the entry for later lookups; holders of the
    // earlier pointer keep the old asset. The other add methods behave alike.
    sprites_[std::move(path)] = std::make_shared<const Sprite>(std::move(sprite));
}
void AssetLookup::addAudioClip(std::string path, AudioClip clip) {
    clips_[std::move(path)] = std::make_shared<const AudioClip>(std::move(clip));
}
void AssetLookup::addMaterial(std::string path, Material material) {
    materials_[std::move(path)] = std::make_shared<Material>(std::move(material));
}
void AssetLookup::addAnimatorController(std::string path, AnimatorControllerData controller) {
    controllers_[std::move(path)] = std::make_shared<const AnimatorControllerData>(std::move(controller));
}
void AssetLookup::addAnimationClip(std::string path, AnimationClip clip) {
    animationClips_[std::move(path)] = std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace engine

#pragma once
// Where components of one engine find the assets their scene fields name by resource path: sprites,
// audio clips, materials, animator controllers and animation clips. Assets added here (tests, stand-ins)
// come first; then the engine's resources (the "resources" folder of its assets directory, read when
// first needed). Materials are handed out as one shared, changeable copy per path, so a float set on it
// shows on every element using that material.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/PerEngine.h"

namespace engine {

class Resources;
class SceneObject;

class AssetLookup : public PerEngine<AssetLookup> {
  public:
    explicit AssetLookup(Engine& engine);
    ~AssetLookup();

    std::shared_ptr<const Sprite> sprite(std::string_view path);
    std::shared_ptr<const AudioClip> audioClip(std::string_view path);
    /// The shared, changeable material at `path`, or null.
    std::shared_ptr<Material> material(std::string_view path);
    std::shared_ptr<const AnimatorControllerData> animatorController(std::string_view path);
    std::shared_ptr<const AnimationClip> animationClip(std::string_view path);

    void addSprite(std::string path, Sprite sprite);
    void addAudioClip(std::string path, AudioClip clip);
    void addMaterial(std::string path, Material material);
    void addAnimatorController(std::string path, AnimatorControllerData controller);
    void addAnimationClip(std::string path, AnimationClip clip);
    /// Uses these resources instead of reading the assets directory's.
    void useResources(std::shared_ptr<Resources> resources) { resources_ = std::move(resources); }

    /// The sprite at `path` for an object of an engine with assets; null, with a warning naming the object
    /// as `what`, when there is none. An empty path gives null quietly.
    static std::shared_ptr<const Sprite> spriteFor(const SceneObject& object, const std::string& path,
                                                   std::string_view what);
    static std::shared_ptr<const AudioClip> audioClipFor(const SceneObject& object, const std::string& path,
                                                         std::string_view what);
    static std::shared_ptr<Material> materialFor(const SceneObject& object, const std::string& path,
                                                 std::string_view what);

    /// The asset name of a path: its last segment ("sprites/dashboard/checked" gives "checked").
    static std::string nameOf(std::string_view path);

  private:
    Resources* resources();
    template <class T, class F>
    static T assetFor(const SceneObject& object, const std::string& path, std::string_view what, F&& get);

    template <class T>
    using Map = std::map<std::string, std::shared_ptr<T>, std::less<>>;
    Map<const Sprite> sprites_;
    Map<const AudioClip> clips_;
    Map<Material> materials_;
    Map<const AnimatorControllerData> controllers_;
    Map<const AnimationClip> animationClips_;
    std::shared_ptr<Resources> resources_;
    bool resourcesTried_ = false;
};

}  // namespace engine

#pragma once
// The assets of a resource manifest or a bundle file, by key and kind. Both files share one layout:
//   {"sprites":[{"<key>":..,"width":64,"height":64,"pivotX":0.5,"pivotY":0.5}],
//    "audioClips":[{"<key>":..,"duration":1.5}], "materials":[{"<key>":..,"floats":{"_Glossiness":0.5}}],
//    "animatorControllers":[{"<key>":..,"data":{}}], "animationClips":[{"<key>":..,"length":1,"data":{}}],
//    "templates":[{"<key>":..,"object":{...}}]}
// where <key> is "path" in the resource manifest and "name" in a bundle. An asset's name is its "name"
// when given, else the last segment of its key.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {

class AssetTable {
  public:
    /// Reads the entry lists of `doc` keyed by `keyField`; malformed entries are logged (naming `source`)
    /// and skipped.
    static AssetTable fromJson(const Json& doc, std::string_view keyField, std::string_view source);

    std::shared_ptr<const Sprite> sprite(std::string_view key) const;
    std::shared_ptr<const AudioClip> audioClip(std::string_view key) const;
    std::shared_ptr<const Material> material(std::string_view key) const;
    std::shared_ptr<const AnimatorControllerData> animatorController(std::string_view key) const;
    std::shared_ptr<const AnimationClip> animationClip(std::string_view key) const;
    TemplatePtr templateAt(std::string_view key) const;
    /// Whether an asset of that kind is listed under the key.
    bool has(std::string_view key, AssetKind kind) const;
    /// Number of assets of every kind.
    std::size_t size() const;

  private:
    template <class T>
    using Map = std::map<std::string, std::shared_ptr<const T>, std::less<>>;
    template <class T>
    static std::shared_ptr<const T> find(const Map<T>& map, std::string_view key);

    Map<Sprite> sprites_;
    Map<AudioClip> audioClips_;
    Map<Material> materials_;
    Map<AnimatorControllerData> animators_;
    Map<AnimationClip> clips_;
    Map<Json> templates_;
};

}  // namespace engine

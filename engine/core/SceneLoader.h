#pragma once
// Builds scene objects from data: scene files assets/scenes/<Scene>.json and templates (one object tree).
// Everything is validated and built detached before anything enters the scene, so a file with an error
// leaves nothing behind; the error names the file and the object.
//
// Scene file:   { "objects": [ <object>, ... ] }           top-level objects in order
// Template:     <object>
// <object>:     {
//                 "name": "Canvas",                 required text
//                 "active": true,                   optional, default true
//                 "tag": "Player",                  optional text, default ""
//                 "layer": 5,                       optional integer, default 0
//                 "position": [0, 0, 0],            local, default [0, 0, 0]
//                 "rotation": [0, 90, 0],           local Euler degrees, or a quaternion [x, y, z, w]
//                 "scale": [1, 1, 1],               local, default [1, 1, 1]
//                 "components": [ { "type": "Button", "enabled": true, "fields": { ... } } ],
//                 "children": [ <object>, ... ]     in order
//               }
// Placement:   { "template": "_prefabs/Panel", "name": ..., "position": ..., "scale": ..., ... }
//               the object tree of "resources/<path>.json" under the assets folder, with the placement's
//               own keys ("name", "active", "tag", "layer", "position", "rotation", "scale") in place of
//               its root's; templates may place templates (8 deep at most). The path stays inside
//               "resources/" ("..", a leading "/", a backslash or ":" are refused).
// "type" is a registered component type; its "fields" are read by the type itself (FieldReader): a
// missing field keeps the type's default, an unknown field or a value of the wrong kind is an error.
// A method binding inside fields is { "object": "LoginScreen", "method": "LoginScreen.OnClickBtn",
// "arg": "close" }: "object" (default: the object holding the field) is found by name in the file being
// built first, then among the objects already in the scene; "arg" is text, an integer, or absent, as the
// registered method takes.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"

namespace engine {

class SceneObject;

struct BuildResult {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::string error;  ///< empty on success
    bool ok() const { return error.empty(); }
};

class SceneLoader {
  public:
    /// Finds a binding target outside the file being built (inactive objects included), or null.
    using Resolver = std::function<SceneObject*(std::string_view name)>;

    explicit SceneLoader(std::filesystem::path assetsDir = "assets",
                         const ComponentRegistry& registry = ComponentRegistry::global());

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    void setAssetsDir(std::filesystem::path dir) { assetsDir_ = std::move(dir); }
    /// assets/scenes/<scene>.json
    std::filesystem::path scenePath(std::string_view scene) const;

    /// Reads and builds a scene file.
    BuildResult loadScene(std::string_view scene, const Resolver& outside = {}) const;
    /// Builds a scene document; `origin` names it in errors.
    BuildResult buildScene(const nlohmann::ordered_json& doc, std::string_view origin,
                           const Resolver& outside = {}) const;
    /// Builds one object tree (a template); `origin` names it in errors.
    BuildResult buildObject(const nlohmann::ordered_json& object, std::string_view origin,
                            const Resolver& outside = {}) const;

  private:
    std::filesystem::path assetsDir_;
    const ComponentRegistry& registry_;
};

}  // namespace engine

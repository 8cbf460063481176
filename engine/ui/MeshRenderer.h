#pragma once
// A mesh drawn in the world. Headless nothing is drawn: the renderer keeps whether it shows (the
// component's enabled flag) and the material it draws with, for the game code and tests to read.
//
// Scene fields: "material" (resource path; a path with no material leaves the renderer without one).

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    /// The material it draws with, or null.
    const std::shared_ptr<Material>& material() const { return material_; }
    /// The resource path of the material, "" without one.
    const std::string& materialPath() const { return materialPath_; }
    /// Puts the material at `path` on the renderer; a path with none leaves it without a material (logged).
    /// Returns whether a material was found.
    bool setMaterial(const std::string& path);
    /// Takes the material off.
    void clearMaterial();

    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    std::shared_ptr<Material> material_;
    std::string materialPath_;
};

}  // namespace engine

/*
 * Keeps a material together with its path. Loading fields stores only the path; Awake then looks
 * the material up.
 */
#include "engine/ui/MeshRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/AssetLookup.h"

namespace engine {

bool MeshRenderer::setMaterial(const std::string& path) {
    material_ = AssetLookup::materialFor(object(), path, "mesh renderer");
    // A failed lookup clears the path too, so it never names a missing material.
    materialPath_ = material_ ? path : std::string();
    return material_ != nullptr;
}

void MeshRenderer::clearMaterial() {
    material_.reset();
    materialPath_.clear();
}

void MeshRenderer::readFields(FieldReader& f) {
    f.read("material", materialPath_);
}

void MeshRenderer::Awake() {
    if (!materialPath_.empty()) setMaterial(materialPath_);
}

}  // namespace engine

/*
 * Builds a scaled triangle mesh from flat number lists, refusing vertices that are not whole
 * triples.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/FieldReader.h"

namespace engine {

bool MeshCollider::describeShape(ColliderDesc& desc, Vec3 scale) const {
    if (vertices_.size() % 3 != 0) return false;
    desc.shape = ShapeKind::Mesh;
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3)
        desc.vertices.push_back(
            {vertices_[i] * scale.x, vertices_[i + 1] * scale.y, vertices_[i + 2] * scale.z});
    for (int index : indices_) {
        // Tested before the cast, which would turn -1 into 4294967295 and hide the bad sign.
        if (index < 0) return false;
        desc.indices.push_back(static_cast<std::uint32_t>(index));
    }
    // No vertices or no indices also gets this far.
    return true;  // the world checks the triangles
}

void MeshCollider::readShapeFields(FieldReader& fields) {
    fields.read("vertices", vertices_);
    fields.read("indices", indices_);
}

}  // namespace engine

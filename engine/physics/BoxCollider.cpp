/*
 * Works out a box's half extents from its full edge lengths and the scale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine {

bool BoxCollider::describeShape(ColliderDesc& desc, Vec3 scale) const {
    desc.shape = ShapeKind::Box;
    // Absolute values let a mirrored scale through: size 2 at scale -3 gives 3.
    desc.halfExtents = {std::abs(size_.x * scale.x) / 2, std::abs(size_.y * scale.y) / 2,
                        std::abs(size_.z * scale.z) / 2};
    return desc.halfExtents.x > 0 && desc.halfExtents.y > 0 && desc.halfExtents.z > 0;
}

void BoxCollider::readShapeFields(FieldReader& fields) {
    fields.read("size", size_);
}

}  // namespace engine

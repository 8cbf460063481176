/*
 * Describes a sphere for the physics world, sized by the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine {

bool SphereCollider::describeShape(ColliderDesc& desc, Vec3 scale) const {
    desc.shape = ShapeKind::Sphere;
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; a zero scale makes this return false.
    desc.radius = radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return desc.radius > 0;
}

void SphereCollider::readShapeFields(FieldReader& fields) {
    fields.read("radius", radius_);
}

}  // namespace engine

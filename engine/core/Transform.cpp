/*
 * Computes world values by recursing up the parent chain, one level per call, with nothing cached.
 * World setters go the other way: they express the given value in the parent's space and store it
 * as a local value. Such a change ends in touch(), directly or through a setter, because
 * poseStamp() sees nothing else.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// A flattened axis has no inverse; 0 keeps infinities and NaN out of the stored positions.
float inv(float s) {
    return s == 0 ? 0 : 1 / s;
}
Vec3 divide(Vec3 v, Vec3 s) {
    return {v.x * inv(s.x), v.y * inv(s.y), v.z * inv(s.z)};
}

}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

std::uint64_t Transform::poseStamp() const {
    std::uint64_t stamp = stamp_;
    // With stamps 5 here and 9 on the parent the result is 9; a later touch() of either draws a
    // number above 9.
    for (const Transform* p = parent(); p; p = p->parent()) stamp = stamp > p->stamp_ ? stamp : p->stamp_;
    return stamp;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move; inverseTransformPoint undoes these in reverse order. Without
    // rotation, position 1 and scale 2 take x = 1 to 3, and back by (3 - 1) / 2.
    const Vec3 inParent = position_ + rotation_ * Vec3::scale(scale_, local);
    const Transform* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    const Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    return divide(rotation_.inverse() * (inParent - position_), scale_);
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(position_) : position_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    position_ = p ? p->inverseTransformPoint(world) : world;
    touch();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * rotation_ : rotation_;
}

void Transform::setRotation(Quaternion world) {
    const Transform* p = parent();
    // World is parent * local, so the parent's inverse goes on the left. Normalizing stops
    // rounding from building up over repeated turns.
    rotation_ = (p ? p->rotation().inverse() * world : world).normalized();
    touch();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), scale_) : scale_;
}

void Transform::setForward(Vec3 direction) {
    // normalized() gives zero up to length 1e-5, so such tiny directions are ignored too.
    if (direction.normalized().sqrMagnitude() == 0) return;
    setRotation(Quaternion::lookRotation(direction, Vec3::up()));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    if (space == Space::Self) {
        // On the right, q turns about the object's own axes; on the left, as below, about the
        // world's.
        rotation_ = (rotation_ * q).normalized();
        touch();
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quaternion q = Quaternion::euler(eulerDegrees);
    if (space == Space::Self) {
        rotation_ = (rotation_ * q).normalized();
        touch();
    } else {
        setRotation(q * rotation());
    }
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::Self) {
        // Only rotation applies to delta: an unparented object of scale 3 moved by 2 travels 2
        // units, not 6.
        setPosition(position() + transformDirection(delta));
    } else {
        setPosition(position() + delta);
    }
}

}  // namespace engine

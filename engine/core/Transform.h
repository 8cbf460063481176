#pragma once
// Position, rotation and scale of a scene object relative to its parent, and their world values.
// World values are computed from the parent chain on demand; a zero parent scale maps back to zero.

#include <atomic>
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) { touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    /// The parent's transform, or null at the top.
    Transform* parent() const;

    // Local values (relative to the parent).
    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) {
        position_ = p;
        touch();
    }
    Quaternion localRotation() const { return rotation_; }
    void setLocalRotation(Quaternion q) {
        rotation_ = q.normalized();
        touch();
    }
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return rotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) {
        rotation_ = Quaternion::euler(degrees);
        touch();
    }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) {
        scale_ = s;
        touch();
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quaternion::euler(degrees)); }
    /// World scale as the product of the local scales (ignores rotation skew).
    Vec3 lossyScale() const;

    // Directions in world space.
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    /// Faces `direction` with world up; a zero direction changes nothing.
    void setForward(Vec3 direction);
    void resetRotation() {
        rotation_ = Quaternion::identity();
        touch();
    }
    /// Turns by `degrees` about `axis`, given in local or world space.
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    /// Turns by Euler angles (z, then x, then y) in local or world space.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    /// Moves by `delta`, given in local or world space.
    void translate(Vec3 delta, Space space = Space::Self);

    // Conversions between this object's local space and world space.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    /// Changes whenever a local value of this transform or of one of its ancestors is set, or one of them
    /// moves to another parent: equal stamps mean equal world values. Never 0.
    std::uint64_t poseStamp() const;
    /// Marks the local values as set (the scene graph calls it when the object changes parent).
    void touch() { stamp_ = nextStamp_.fetch_add(1, std::memory_order_relaxed) + 1; }

  private:
    // One counter for every transform, so that the largest stamp along a parent chain grows with any change.
    static inline std::atomic<std::uint64_t> nextStamp_{0};

    SceneObject& owner_;
    Vec3 position_;
    Quaternion rotation_;
    Vec3 scale_ = Vec3::one();
    std::uint64_t stamp_ = 0;
};

}  // namespace engine

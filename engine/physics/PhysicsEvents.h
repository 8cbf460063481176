#pragma once
// What the physics hands to components: contact reports (Collision), trigger reports (the other
// collider), sweep hits (RaycastHit), and the hooks a component implements to receive reports.

#include <array>

#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

/// A contact report for one side of a touching pair.
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< the other collider's body, if it has one
    Vec3 relativeVelocity;           ///< this body's velocity minus the other's, before the solve
    int contactCount = 0;
    std::array<ContactPoint, 4> contacts{};  ///< normals from the other collider toward this object

    /// The other collider's object.
    SceneObject& object() const;
    /// Contact point i (0 <= i < contactCount).
    const ContactPoint& contact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

/// The nearest hit of a sweep.
struct RaycastHit {
    Vec3 point;                    ///< on the hit surface
    Vec3 normal;                   ///< out of the hit surface, toward the swept shape
    float distance = 0;            ///< travelled before the hit
    Collider* collider = nullptr;  ///< what was hit

    /// The hit collider's body, or null.
    Rigidbody* rigidbody() const;
};

/// Implemented (besides Component) by components that want reports about their object's colliders.
/// Reports come after each physics step, pairs in the creation order of their first body.
class PhysicsHandler {
  public:
    virtual ~PhysicsHandler() = default;
    /// The first step this object's collider touches another.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Every later step while they touch.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// The first step this object's collider overlaps a trigger (or, being a trigger, another collider).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every later step while they overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
};

}  // namespace engine

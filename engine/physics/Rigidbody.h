#pragma once
// A rigid body on a scene object; it carries the collider of the same object. Its pose follows the
// object: setting the object's position or rotation teleports the body (sweeps see it at once, the next
// step starts from it), and after each step the object takes the body's pose. Fields: "mass" (1),
// "drag" and "angularDrag" (v *= (1 - drag) ^ seconds; 0 and 0.05), "useGravity" (true), "isKinematic"
// (false), "freezePositionY" (false), "continuous" (false: fast bodies may pass through thin things).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Physics;

class Rigidbody final : public Component {
  public:
    ~Rigidbody() override;

    /// Linear velocity; zero while kinematic.
    Vec3 velocity() const;
    /// Ignored while kinematic; a frozen y part is dropped.
    void setVelocity(Vec3 velocity);
    /// Angular velocity in radians per second; zero while kinematic.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 angularVelocity);
    /// Adds exactly dv to the velocity, whatever the mass; a zero change does nothing.
    void addVelocityChange(Vec3 dv);
    /// Adds exactly dv to the velocity and the spin that change gives when applied at a world point.
    void addVelocityChangeAtPosition(Vec3 dv, Vec3 worldPoint);

    bool isKinematic() const { return kinematic_; }
    /// Kinematic bodies ignore impulses, velocity writes and gravity, and still stop dynamic ones.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    bool freezePositionY() const { return freezeY_; }
    /// Freezes the y position or lifts that constraint.
    void setFreezePositionY(bool freeze);
    float mass() const { return mass_; }
    void setMass(float mass);

    /// Sweeps the collider it carries along `direction` up to `maxDistance`: the nearest hit, if any.
    std::optional<RaycastHit> sweepTest(Vec3 direction, float maxDistance) const;

    /// Its body in the physics world (empty before Awake).
    BodyId id() const { return id_; }
    /// The collider it carries, or null.
    Collider* collider() const;

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics;

    std::weak_ptr<Physics> physics_;
    BodyId id_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool freezeY_ = false;
    bool continuous_ = false;
    Vec3 syncedPosition_;
    Quaternion syncedRotation_;
    std::uint64_t syncedStamp_ = 0;  // pose stamp of the synced values (0: unknown)
};

}  // namespace engine

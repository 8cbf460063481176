#pragma once
// The physics world: bodies and colliders by handle, one fixed step at a time, contact and trigger reports
// in a fixed order, and sweeps. Bullet does the work behind it; nothing of Bullet shows here.

#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PhysicsWorldImpl;

struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};
    float fixedStep = 0.02f;   // seconds per step
    float touchSlop = 0.002f;  // a gap up to this still counts as touching
    int maxSubsteps = 32;      // sub-steps per step for fast continuous bodies
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const;

    // --- Colliders -------------------------------------------------------------------------------------
    /// Creates a collider standing alone (static) at the description's pose; an empty handle when invalid.
    ColliderId createCollider(const ColliderDesc& desc);
    /// Destroys a collider; a body carrying it is left without one.
    void destroyCollider(ColliderId collider);
    /// True while the handle names a live collider.
    bool contains(ColliderId collider) const;
    void setEnabled(ColliderId collider, bool enabled);
    bool enabled(ColliderId collider) const;
    void setTrigger(ColliderId collider, bool trigger);
    bool isTrigger(ColliderId collider) const;
    void setLayer(ColliderId collider, int layer);
    int layer(ColliderId collider) const;
    void setTag(ColliderId collider, std::string tag);
    const std::string& tag(ColliderId collider) const;
    void setOwner(ColliderId collider, void* owner);
    void* owner(ColliderId collider) const;
    ShapeKind shape(ColliderId collider) const;
    /// The body carrying the collider, or an empty handle.
    BodyId bodyOf(ColliderId collider) const;
    /// Moves a standalone collider at once (queries see it now, contacts from the next step).
    void setColliderPose(ColliderId collider, Vec3 position, Quaternion rotation);
    /// World position of the collider (its body's when carried).
    Vec3 colliderPosition(ColliderId collider) const;

    // --- Bodies ----------------------------------------------------------------------------------------
    BodyId createBody(const BodyDesc& desc);
    /// Destroys a body; its collider stays behind, standing alone where the body was.
    void destroyBody(BodyId body);
    bool contains(BodyId body) const;
    /// Puts a standalone collider on a body (one collider per body); false when either is unfit.
    bool attach(ColliderId collider, BodyId body);
    /// The collider the body carries, or an empty handle.
    ColliderId colliderOf(BodyId body) const;
    /// Takes the body out of the simulation (it neither moves nor touches) or puts it back.
    void setActive(BodyId body, bool active);
    bool isActive(BodyId body) const;

    Vec3 position(BodyId body) const;
    Quaternion rotation(BodyId body) const;
    /// Teleports the body: sweeps see it at once, the next step starts from it; velocities are kept.
    void setPose(BodyId body, Vec3 position, Quaternion rotation);
    void setPosition(BodyId body, Vec3 position);
    void setRotation(BodyId body, Quaternion rotation);

    /// Linear velocity; zero for a kinematic body.
    Vec3 velocity(BodyId body) const;
    /// Angular velocity in radians per second; zero for a kinematic body.
    Vec3 angularVelocity(BodyId body) const;
    /// Ignored for kinematic bodies; a frozen y part is dropped.
    void setVelocity(BodyId body, Vec3 velocity);
    void setAngularVelocity(BodyId body, Vec3 angularVelocity);
    /// Adds exactly dv to the linear velocity, whatever the mass.
    void addVelocityChange(BodyId body, Vec3 dv);
    /// Adds exactly dv to the linear velocity and the spin an impulse m*dv at that world point gives.
    void addVelocityChangeAtPoint(BodyId body, Vec3 dv, Vec3 worldPoint);

    void setKinematic(BodyId body, bool kinematic);
    bool isKinematic(BodyId body) const;
    void setUseGravity(BodyId body, bool useGravity);
    bool usesGravity(BodyId body) const;
    /// Freezes the y position (and drops the y velocity) or lifts that constraint.
    void setFreezeY(BodyId body, bool freezeY);
    bool freezesY(BodyId body) const;
    void setContinuous(BodyId body, bool continuous);
    void setMass(BodyId body, float mass);
    float mass(BodyId body) const;
    void setDamping(BodyId body, float linearDamping, float angularDamping);

    // --- Layers ----------------------------------------------------------------------------------------
    /// Whether colliders of layers a and b collide (symmetric; all pairs collide at first).
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // --- The step --------------------------------------------------------------------------------------
    /// Runs one fixed step of simulation and collects its reports (delivered separately).
    void simulate();
    /// The same with a step of the given length in seconds.
    void simulate(float seconds);
    /// The last step's reports, in delivery order.
    const std::vector<PhysicsReport>& reports() const;
    /// Hands the last step's reports to the listener, skipping those whose colliders are gone meanwhile.
    void deliverReports(PhysicsListener& listener);
    /// Sub-steps the last step took (1 when nothing was fast).
    int lastSubsteps() const;
    /// Steps simulated since creation.
    std::uint64_t stepCount() const;

    // --- Queries ---------------------------------------------------------------------------------------
    /// Sweeps the body's collider along a direction up to a distance; the nearest hit, if any.
    std::optional<SweepHit> sweep(BodyId body, Vec3 direction, float maxDistance) const;

  private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine

#pragma once
// The physics of one engine: its PhysicsWorld, the Rigidbody and Collider components in it, and the
// step the engine runs in its fixed-step phase (after the FixedUpdate hooks, before the routines that
// wait for the step): object poses pushed to bodies, the simulation, body poses written back to the
// objects, then the reports handed to the PhysicsHandler components of the objects concerned.

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

class Physics final : public PhysicsListener {
  public:
    /// The physics of `engine`, made (and hooked into its frame) on first use; it ends with the engine.
    static std::shared_ptr<Physics> of(Engine& engine);
    /// Registers "Rigidbody", "SphereCollider", "BoxCollider", "MeshCollider" and "CollisionMatrix".
    static void registerComponents(ComponentRegistry& registry = ComponentRegistry::global());

    explicit Physics(Engine& engine);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    PhysicsWorld& world() { return world_; }
    /// Pushes the poses of objects moved by hand to their bodies and colliders (before each step and
    /// each sweep, so a teleport counts at once).
    void syncTransforms();
    /// One physics step (the engine calls it; tests may too).
    void step();
    /// The collider component behind a world collider, or null.
    Collider* colliderOf(ColliderId id) const;

    /// Bookkeeping of the components, from their own hooks.
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(Collider& collider);
    void remove(Collider& collider);

  private:
    void onPhysicsReport(const PhysicsReport& report) override;
    void pullPoses();

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<Rigidbody*> bodies_;  // creation order
    std::vector<Collider*> colliders_;
};

}  // namespace engine

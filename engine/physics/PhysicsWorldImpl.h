#pragma once
// Inside of PhysicsWorld: the records behind the handles and the Bullet objects. Included only by the
// physics sources.

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereContactAlgorithm.h"
#include "engine/physics/SubstepPlanner.h"
#include "engine/physics/SweepQuery.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PhysicsWorldImpl;

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 fromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion fromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

/// Bullet's world, told when the bounds it is about to compute are already current: between two sub-steps
/// of one step nothing moves after they are brought up to date, so the next sub-step's collision pass
/// would compute the same bounds again. Between the solve and the move of a sub-step it asks the planner
/// how far the bodies may go with the velocities the solve gave them.
class SteppedWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    /// Set right after the bounds were updated, before the next sub-step; the next update is skipped
    /// and clears it.
    bool boundsCurrent = false;
    /// Set for each sub-step that may end sooner than planned; cleared by the move.
    PhysicsWorldImpl* replanner = nullptr;
    /// The length the last sub-step moved the bodies by.
    btScalar moved = 0;
    void updateAabbs() override;

  protected:
    void integrateTransforms(btScalar timeStep) override;
};

struct ColliderRecord {
    std::uint32_t generation = 0;
    bool alive = false;
    std::uint64_t seq = 0;  // creation order, shared with bodies
    ShapeKind kind = ShapeKind::Sphere;
    float reach = 0;  // smallest distance from centre to surface
    std::unique_ptr<btCollisionShape> shape;
    std::vector<int> meshIndices;  // storage the mesh shape reads
    std::vector<btScalar> meshVertices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::unique_ptr<btCollisionObject> standalone;  // while no body carries it
    std::uint32_t bodySlot = kNoSlot;
    bool enabled = true;
    bool trigger = false;
    int layer = 0;
    std::string tag;
    void* owner = nullptr;
    float friction = 0;
    float restitution = 0;
};

struct BodyRecord {
    std::uint32_t generation = 0;
    bool alive = false;
    std::uint64_t seq = 0;
    std::unique_ptr<btRigidBody> rigid;  // always in the world
    std::uint32_t colliderSlot = kNoSlot;
    float mass = 1;
    bool kinematic = false;
    bool useGravity = true;
    bool freezeY = false;
    bool continuous = false;
    bool active = true;    // in the Bullet world
    btScalar pinnedY = 0;  // the y kept while frozen
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(const PhysicsSettings& s);
    ~PhysicsWorldImpl();

    PhysicsSettings settings;
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    std::vector<std::uint32_t> freeColliders;
    std::vector<std::uint32_t> freeBodies;
    std::uint64_t nextSeq = 1;
    std::array<std::bitset<kPhysicsLayerCount>, kPhysicsLayerCount> noCollide{};

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    SphereContactAlgorithm::CreateFunc sphereContacts;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<SteppedWorld> world;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    btEmptyShape emptyShape;

    ContactTracker tracker;
    std::vector<PhysicsReport> reports;  // the last step's, in delivery order
    std::vector<btVector3> preVelocity;  // per body slot, before the current sub-step
    std::vector<btVector3> prePosition;  // the same, of the places
    int lastSubsteps = 0;
    std::uint64_t steps = 0;
    mutable SweepQuery sweeper{*this};
    SubstepPlanner planner{*this};

    ColliderRecord* collider(ColliderId id);
    const ColliderRecord* collider(ColliderId id) const;
    BodyRecord* body(BodyId id);
    const BodyRecord* body(BodyId id) const;
    ColliderId colliderHandle(std::uint32_t slot) const;
    BodyId bodyHandle(std::uint32_t slot) const;

    /// The Bullet object standing for a collider (its body's rigid body when carried).
    btCollisionObject* objectOf(const ColliderRecord& c) const;
    /// The collider slot behind a Bullet object, or kNoSlot.
    static std::uint32_t colliderSlotOf(const btCollisionObject* o);
    bool collides(int layerA, int layerB) const { return !noCollide[layerA][layerB]; }
    /// Whether the broadphase should pair two colliders at all.
    bool pairWanted(std::uint32_t a, std::uint32_t b) const;
    bool isDynamicBody(std::uint32_t bodySlot) const;

    void refreshPairs(const ColliderRecord& c);
    void applyBodyFlags(BodyRecord& b);
    void applyMassProps(BodyRecord& b);
    void teleport(BodyRecord& b, const btTransform& t);

    void simulate(btScalar seconds);
    /// Between the solve and the move of a sub-step planned `planned` long: how long it lasts.
    btScalar afterSolve(btScalar planned);
    void collectTouches(int substep);
};

/// Collects (into `out`) the colliders whose bounds a sphere of radius `widen` crosses moving from `from`
/// along unit direction `d` up to `reach`, if `keep(slot)` accepts them.
template <class Keep>
void collidersAlong(const PhysicsWorldImpl& world, const btVector3& from, const btVector3& d, btScalar reach,
                    btScalar widen, Keep keep, std::vector<std::uint32_t>& out) {
    struct Along final : btBroadphaseRayCallback {
        Along(const btVector3& dir, btScalar length, Keep& k, std::vector<std::uint32_t>& o)
            : accept(k), found(o) {
            for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            for (int i = 0; i < 3; ++i) m_signs[i] = m_rayDirectionInverse[i] < 0;
            m_lambda_max = length;
        }
        bool process(const btBroadphaseProxy* proxy) override {
            const auto slot = PhysicsWorldImpl::colliderSlotOf(
                static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (slot != kNoSlot && accept(slot)) found.push_back(slot);
            return true;
        }
        Keep& accept;
        std::vector<std::uint32_t>& found;
    } along(d, reach, keep, out);
    const btVector3 w(widen, widen, widen);
    world.broadphase->rayTest(from, from + d * reach, along, -w, w);
}

}  // namespace engine

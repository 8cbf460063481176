#include "engine/physics/SubstepPlanner.h"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereGeometry.h"

namespace engine {

namespace {

// Solid colliders the broadphase finds along a path.
struct SolidsAlong final : btBroadphaseRayCallback {
    SolidsAlong(const PhysicsWorldImpl& w, std::uint32_t me, const btVector3& d, btScalar reach,
                std::vector<std::uint32_t>& out)
        : world(w), self(me), found(out) {
        for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1 / d[i];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = reach;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto slot =
            PhysicsWorldImpl::colliderSlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (slot != kNoSlot && world.pairWanted(self, slot) && !world.colliders[slot].trigger)
            found.push_back(slot);
        return true;
    }
    const PhysicsWorldImpl& world;
    std::uint32_t self;
    std::vector<std::uint32_t>& found;
};

}  // namespace

SubstepPlanner::SubstepPlanner(const PhysicsWorldImpl& world) : world_(world) {
    candidates_.reserve(64);
}

btScalar SubstepPlanner::next(btScalar remaining) {
    const btScalar smallest = btScalar(world_.settings.fixedStep) / std::max(1, world_.settings.maxSubsteps);
    btScalar fastest = 0;
    for (const BodyRecord& b : world_.bodies)
        if (b.alive && b.active && !b.kinematic)
            fastest = std::max(fastest, b.rigid->getLinearVelocity().length());
    btScalar h = remaining;
    for (const BodyRecord& b : world_.bodies) {
        if (!b.alive || !b.active || !b.continuous || b.kinematic || b.colliderSlot == kNoSlot) continue;
        const ColliderRecord& c = world_.colliders[b.colliderSlot];
        if (!c.enabled || c.trigger || c.reach <= 0) continue;
        const btScalar speed = b.rigid->getLinearVelocity().length();
        const btScalar free = btScalar(0.5) * c.reach;  // travel that needs no look-ahead
        if (speed * h <= free) continue;
        h = c.kind == ShapeKind::Sphere ? sphereLimit(b, h, fastest) : std::min(h, free / speed);
    }
    return std::clamp(h, std::min(smallest, remaining), remaining);
}

btScalar SubstepPlanner::sphereLimit(const BodyRecord& body, btScalar horizon, btScalar othersSpeed) {
    const ColliderRecord& mine = world_.colliders[body.colliderSlot];
    const btScalar r = static_cast<const btSphereShape*>(mine.shape.get())->getRadius();
    const btVector3 c = body.rigid->getWorldTransform().getOrigin();
    const btVector3 v = body.rigid->getLinearVelocity();
    const btScalar speed = v.length();
    const btVector3 d = v / speed;
    const btScalar slop = world_.settings.touchSlop;

    // Others move meanwhile: widen the path by their travel.
    candidates_.clear();
    SolidsAlong along(world_, body.colliderSlot, d, speed * horizon, candidates_);
    const btScalar w = r + othersSpeed * horizon;
    const btVector3 widen(w, w, w);
    world_.broadphase->rayTest(c, c + d * (speed * horizon), along, -widen, widen);

    btScalar limit = horizon;
    for (const std::uint32_t slot : candidates_) {
        const ColliderRecord& other = world_.colliders[slot];
        if (other.kind == ShapeKind::Mesh) {
            limit = std::min(limit, btScalar(0.5) * r / speed);
            continue;
        }
        const btTransform& pose = world_.objectOf(other)->getWorldTransform();
        const bool moving = other.bodySlot != kNoSlot && !world_.bodies[other.bodySlot].kinematic;
        const btVector3 rel =
            v - (moving ? world_.bodies[other.bodySlot].rigid->getLinearVelocity() : btVector3(0, 0, 0));
        const btScalar relSpeed = rel.length();
        if (relSpeed <= SIMD_EPSILON) continue;
        const btVector3 dir = rel / relSpeed;
        const bool sphere = other.kind == ShapeKind::Sphere;
        const btScalar otherRadius =
            sphere ? static_cast<const btSphereShape*>(other.shape.get())->getRadius() : 0;
        const btVector3 half =
            sphere ? btVector3(0, 0, 0)
                   : static_cast<const btBoxShape*>(other.shape.get())->getHalfExtentsWithMargin();
        const SurfacePoint now =
            sphere ? sphereToSphere(c, r, pose.getOrigin(), otherRadius) : sphereToBox(c, r, pose, half);
        if (now.distance <= slop) {
            // Touching and pressing in: the solve sends one or both off at up to this speed.
            if (rel.dot(now.normal) < 0)
                limit = std::min(
                    limit, btScalar(0.5) * (moving ? std::min(r, btScalar(other.reach)) : r) / relSpeed);
            continue;
        }
        const auto travel =
            sphere ? sweepSphereSphere(c, dir, relSpeed * limit, r, pose.getOrigin(), otherRadius)
                   : sweepSphereBox(c, dir, relSpeed * limit, r, pose, half);
        // Run a little past the first touch, so the next sub-step finds the pair just overlapping.
        if (travel) limit = std::min(limit, (*travel + btScalar(0.1) * r) / relSpeed);
    }
    return limit;
}

}  // namespace engine

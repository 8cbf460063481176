#include "engine/physics/SubstepPlanner.h"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereGeometry.h"

namespace engine {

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
    collidersAlong(
        world_, c, d, speed * horizon, r + othersSpeed * horizon,
        [&](std::uint32_t slot) {
            return world_.pairWanted(body.colliderSlot, slot) && !world_.colliders[slot].trigger;
        },
        candidates_);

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
        const SurfacePoint now = sphereToShape(c, r, *other.shape, pose);
        if (now.distance <= slop) {
            // Touching and pressing in: the solve sends one or both off at up to this speed.
            if (rel.dot(now.normal) < 0)
                limit = std::min(
                    limit, btScalar(0.5) * (moving ? std::min(r, btScalar(other.reach)) : r) / relSpeed);
            continue;
        }
        const auto travel = sweepSphereToShape(c, dir, relSpeed * limit, r, *other.shape, pose);
        // Run a little past the first touch, so the next sub-step finds the pair just overlapping.
        if (travel) limit = std::min(limit, (*travel + btScalar(0.1) * r) / relSpeed);
    }
    return limit;
}

}  // namespace engine

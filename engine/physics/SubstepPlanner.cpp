#include "engine/physics/SubstepPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereGeometry.h"

namespace engine {

namespace {

bool planned(const BodyRecord& b, const std::vector<ColliderRecord>& colliders) {
    if (!b.alive || !b.active || !b.continuous || b.kinematic || b.colliderSlot == kNoSlot) return false;
    const ColliderRecord& c = colliders[b.colliderSlot];
    return c.enabled && !c.trigger && c.reach > 0;
}

}  // namespace

SubstepPlanner::SubstepPlanner(const PhysicsWorldImpl& world) : world_(world) {
    candidates_.reserve(128);
}

btScalar SubstepPlanner::smallest() const {
    return btScalar(world_.settings.fixedStep) / std::max(1, world_.settings.maxSubsteps);
}

btScalar SubstepPlanner::fastestSpeed() const {
    btScalar fastest = 0;
    for (const BodyRecord& b : world_.bodies)
        if (b.alive && b.active && !b.kinematic)
            fastest = std::max(fastest, b.rigid->getLinearVelocity().length());
    return fastest;
}

btScalar SubstepPlanner::next(btScalar remaining) {
    const btScalar fastest = fastestSpeed();
    btScalar h = remaining;
    for (const BodyRecord& b : world_.bodies) {
        if (!planned(b, world_.colliders)) continue;
        const ColliderRecord& c = world_.colliders[b.colliderSlot];
        const btScalar speed = b.rigid->getLinearVelocity().length();
        const btScalar free = btScalar(0.5) * c.reach;  // travel that needs no look-ahead
        if (speed * h <= free) continue;
        h = c.kind == ShapeKind::Sphere ? sphereLimit(b, h, fastest, nullptr) : std::min(h, free / speed);
    }
    return std::clamp(h, std::min(smallest(), remaining), remaining);
}

btScalar SubstepPlanner::afterSolve(btScalar plannedLength, const std::vector<btVector3>& before,
                                    const std::vector<btVector3>& beforeAt) {
    btScalar h = plannedLength;
    btScalar fastest = -1;            // found when first needed
    btScalar damping = -1, kept = 1;  // the last damping met and what it keeps over the planned length
    for (std::size_t i = 0; i < world_.bodies.size(); ++i) {
        const BodyRecord& b = world_.bodies[i];
        if (!planned(b, world_.colliders)) continue;
        const ColliderRecord& c = world_.colliders[b.colliderSlot];
        const btRigidBody& r = *b.rigid;
        const btVector3 v = r.getLinearVelocity();
        // What the body would carry had the solve left it alone: damped, with gravity.
        if (r.getLinearDamping() != damping) {
            damping = r.getLinearDamping();
            kept = btPow(btScalar(1) - damping, plannedLength);
        }
        btVector3 expected = before[i] * kept;
        expected += r.getGravity() * r.getLinearFactor() * plannedLength;
        // A change that moves it by a thousandth of its reach over the sub-step was as good as foreseen.
        const btScalar free = btScalar(0.5) * c.reach;
        if ((v - expected).length() * h <= btScalar(0.002) * free) continue;
        const btScalar speed = v.length();
        if (fastest < 0) fastest = fastestSpeed();
        // Slow among slow bodies: no pair with it closes by more than the travel that needs no look-ahead.
        if ((speed + fastest) * h <= free) continue;
        if (c.kind != ShapeKind::Sphere) {
            if (speed * h > free) h = std::min(h, free / speed);
            continue;
        }
        h = sphereLimit(b, h, fastest, &beforeAt);
    }
    return std::clamp(h, std::min(smallest(), plannedLength), plannedLength);
}

btScalar SubstepPlanner::sphereLimit(const BodyRecord& body, btScalar horizon, btScalar othersSpeed,
                                     const std::vector<btVector3>* solvedFrom) {
    const bool solved = solvedFrom != nullptr;
    const ColliderRecord& mine = world_.colliders[body.colliderSlot];
    const btScalar r = static_cast<const btSphereShape*>(mine.shape.get())->getRadius();
    const btVector3 c = body.rigid->getWorldTransform().getOrigin();
    const btVector3 v = body.rigid->getLinearVelocity();
    const btScalar speed = v.length();
    const btScalar slop = world_.settings.touchSlop;
    if (speed * horizon <= SIMD_EPSILON && othersSpeed * horizon <= SIMD_EPSILON) return horizon;
    const btVector3 d = speed > SIMD_EPSILON ? v / speed : btVector3(1, 0, 0);

    // Others move meanwhile: widen the path by their travel. After the solve, the bounds are those from
    // before it, and its push apart may have moved bodies since by up to their overlap: a radius more.
    candidates_.clear();
    collidersAlong(
        world_, c, d, speed * horizon, (solved ? 2 * r : r) + othersSpeed * horizon,
        [&](std::uint32_t slot) {
            return world_.pairWanted(body.colliderSlot, slot) && !world_.colliders[slot].trigger;
        },
        candidates_);

    btScalar limit = horizon;
    for (const std::uint32_t slot : candidates_) {
        const ColliderRecord& other = world_.colliders[slot];
        if (other.kind == ShapeKind::Mesh) {
            if (speed > SIMD_EPSILON) limit = std::min(limit, btScalar(0.5) * r / speed);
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
        if (now.distance <= meetTolerance(slop)) {
            // Meeting (a gap within rounding: the solve takes such a pair as touching). Before the solve,
            // the solve decides; after it, a pair it met and still closing in goes no deeper than half a
            // radius (of the smaller sphere). A pair that only the solve's pushes brought to meet is a
            // first touch: it runs a little past it, as a swept one does. A wider gap, even one within
            // the slop, is not solved: it is swept.
            const btScalar closing = -rel.dot(now.normal);
            if (solved && closing > 0) {
                btTransform posed = pose;
                if (other.bodySlot != kNoSlot) posed.setOrigin((*solvedFrom)[other.bodySlot]);
                const bool met =
                    sphereToShape((*solvedFrom)[mine.bodySlot], r, *other.shape, posed).distance <=
                    meetTolerance(slop);
                const btScalar room = met ? btScalar(0.5) * (moving ? std::min(r, btScalar(other.reach)) : r)
                                          : btScalar(0.1) * r;
                limit = std::min(limit, room / closing);
            }
            continue;
        }
        const auto travel = sweepSphereToShape(c, dir, relSpeed * limit, r, *other.shape, pose);
        // Run a little past the first touch, so the next sub-step finds the pair just overlapping.
        if (travel) limit = std::min(limit, (*travel + btScalar(0.1) * r) / relSpeed);
    }
    return limit;
}

}  // namespace engine

/*
 * Finds the nearest surface a body's own collider would run into if moved straight along a
 * direction without turning. run refuses requests that cannot be swept, then picks a path: a
 * sphere gathers candidates and tests them one by one, in closed form where it can, while other
 * convex shapes go through Bullet's world queries. On both paths, colliders touched at the start
 * and surfaces facing along the motion give no hit. Both paths clear and refill the same member
 * buffers, so one object can run one sweep at a time.
 */
#include "engine/physics/SweepQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereGeometry.h"

namespace engine {

namespace {

// What a sweep from collider `self` may see: enabled colliders other than its own, on layers that meet
// its layer, triggers included, minus those it touches at its start.
struct SweepFilter {
    const PhysicsWorldImpl& world;
    std::uint32_t self;
    // A reference to the list that StartTouches fills, so a collider found touching is hidden from
    // later checks through the same filter without rebuilding it.
    const std::vector<std::uint32_t>& excluded;

    bool sees(const btBroadphaseProxy* proxy) const {
        // Bullet keeps the collision object behind a proxy in m_clientObject, and the slot is
        // looked up from that.
        return sees(
            PhysicsWorldImpl::colliderSlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    bool sees(std::uint32_t slot) const {
        if (slot == kNoSlot || slot == self) return false;
        const ColliderRecord& c = world.colliders[slot];
        if (!c.enabled || !world.collides(world.colliders[self].layer, c.layer)) return false;
        return std::find(excluded.begin(), excluded.end(), slot) == excluded.end();
    }
};

// Colliders whose surfaces come within the slop of the swept shape at its start.
struct StartTouches final : btCollisionWorld::ContactResultCallback {
    StartTouches(const SweepFilter& f, const btCollisionObject* me, btScalar s,
                 std::vector<std::uint32_t>& out)
        : filter(f), self(me), slop(s), found(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.sees(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > slop) return 0;
        // The swept body may come as either of the two wrappers, so the other one is found by
        // comparison.
        const btCollisionObject* other =
            w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        const auto slot = PhysicsWorldImpl::colliderSlotOf(other);
        // A pair can report several points; its slot is stored once.
        if (slot != kNoSlot && std::find(found.begin(), found.end(), slot) == found.end())
            found.push_back(slot);
        return 0;
    }
    const SweepFilter& filter;
    const btCollisionObject* self;
    btScalar slop;
    std::vector<std::uint32_t>& found;
};

// Bullet's convex cast, keeping the nearest hit on a surface the motion goes into.
struct NearestHit final : btCollisionWorld::ConvexResultCallback {
    NearestHit(const SweepFilter& f, const btVector3& d) : filter(f), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.sees(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet may give the normal in the hit object's frame, and it must be in world space
        // before it is compared with direction.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning the fraction unchanged lets the cast go on looking, so a skipped surface does
        // not hide a farther one.
        if (n.dot(direction) >= 0) return m_closestHitFraction;  // a surface the motion leaves
        // At equal fractions the hit reported first stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        normal = n.normalized();
        // Despite the member's name, Bullet gives this point in world space for convex casts, so
        // it is not transformed.
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
    const SweepFilter& filter;
    btVector3 direction;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

btVector3 unitOrZero(Vec3 v) {
    btVector3 d = toBt(v);
    const btScalar len = d.length();
    // A zero, NaN or infinite length gives the zero vector, which run takes as no direction. That
    // includes finite vectors so long that their squared length overflows.
    return len > 0 && std::isfinite(len) ? d / len : btVector3(0, 0, 0);
}

}  // namespace

SweepQuery::SweepQuery(const PhysicsWorldImpl& world) : world_(world) {
    // Room kept between sweeps, so typical queries do not allocate.
    candidates_.reserve(64);
    startTouches_.reserve(16);
}

std::optional<SweepHit> SweepQuery::run(const BodyRecord& body, Vec3 direction, float maxDistance) {
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!body.active || body.colliderSlot == kNoSlot || !(maxDistance > 0) || !std::isfinite(maxDistance))
        return std::nullopt;
    const ColliderRecord& mine = world_.colliders[body.colliderSlot];
    // The convex check must come before sweepConvex, which casts the shape to btConvexShape
    // unchecked.
    if (!mine.enabled || !mine.shape->isConvex() || unitOrZero(direction).isZero()) return std::nullopt;
    if (mine.kind == ShapeKind::Sphere) return sweepSphere(body, direction, maxDistance);
    return sweepConvex(body, direction, maxDistance);
}

std::optional<SweepHit> SweepQuery::sweepSphere(const BodyRecord& body, Vec3 direction, float maxDistance) {
    const ColliderRecord& mine = world_.colliders[body.colliderSlot];
    const btScalar r = static_cast<const btSphereShape*>(mine.shape.get())->getRadius();
    const btVector3 d = unitOrZero(direction);
    const btScalar reach = maxDistance;
    const btVector3 from = body.rigid->getWorldTransform().getOrigin();
    const btVector3 to = from + d * reach;
    const btScalar slop = world_.settings.touchSlop;

    startTouches_.clear();
    candidates_.clear();
    SweepFilter filter{world_, body.colliderSlot, startTouches_};
    // startTouches_ is still empty here, so the filter judges by slot, enabled state and layer;
    // touches at the start are sorted out per candidate below.
    collidersAlong(
        world_, from, d, reach, r, [&](std::uint32_t slot) { return filter.sees(slot); }, candidates_);

    std::optional<btScalar> best;
    std::uint32_t bestSlot = kNoSlot;
    btVector3 bestNormal(0, 0, 0), bestPoint(0, 0, 0);
    auto keep = [&](btScalar t, std::uint32_t slot, const btVector3& n, const btVector3& p) {
        if (n.dot(d) >= 0) return;  // a surface the motion leaves
        // On equal distances the lower seq wins, so the result does not depend on the order of the
        // candidates. With hits at 2.0 from seq 9 and then seq 4, the second replaces the first.
        if (best &&
            (t > *best || (t == *best && world_.colliders[slot].seq > world_.colliders[bestSlot].seq)))
            return;
        best = t;
        bestSlot = slot;
        bestNormal = n;
        bestPoint = p;
    };
    for (const std::uint32_t slot : candidates_) {
        const ColliderRecord& other = world_.colliders[slot];
        const btCollisionObject* object = world_.objectOf(other);
        const btTransform& pose = object->getWorldTransform();
        if (isSphereOrBox(*other.shape)) {
            // The test is on distance alone, so deep overlaps are passed over as well as gaps up
            // to the slop.
            if (sphereToShape(from, r, *other.shape, pose).distance <= slop)
                continue;  // touching at the start
            const auto t = sweepSphereToShape(from, d, reach, r, *other.shape, pose);
            if (!t) continue;
            // The sweep gives just the travel; putting the sphere where it touches yields the
            // normal and the point there. As d is a unit vector, *t is a distance.
            const SurfacePoint at = sphereToShape(from + d * *t, r, *other.shape, pose);
            keep(*t, slot, at.normal, at.onShape);
            continue;
        }
        // Any other shape: Bullet's routines, against this one object.
        StartTouches start(filter, body.rigid.get(), slop, startTouches_);
        world_.world->contactPairTest(body.rigid.get(), const_cast<btCollisionObject*>(object), start);
        // The contact test above has to run first: it adds this slot to the list if the body
        // already touches the object.
        if (std::find(startTouches_.begin(), startTouches_.end(), slot) != startTouches_.end()) continue;
        NearestHit nearest(filter, d);
        // Both transforms share the body's rotation and differ in origin alone, so the cast does
        // not turn the shape.
        btTransform a = body.rigid->getWorldTransform(), b = a;
        b.setOrigin(to);
        btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(mine.shape.get()), a, b,
                                            const_cast<btCollisionObject*>(object), other.shape.get(), pose,
                                            nearest, 0);
        // The fraction becomes a distance here, so that keep can compare it with the closed-form
        // results: 0.25 of a reach of 10 is 2.5. Each object gets its own NearestHit, which leaves
        // the choice between objects to keep.
        if (nearest.object) keep(nearest.m_closestHitFraction * reach, slot, nearest.normal, nearest.point);
    }
    if (!best) return std::nullopt;
    SweepHit hit;
    hit.point = fromBt(bestPoint);
    hit.normal = fromBt(bestNormal);
    hit.distance = static_cast<float>(*best);
    hit.collider = world_.colliderHandle(bestSlot);
    return hit;
}

std::optional<SweepHit> SweepQuery::sweepConvex(const BodyRecord& body, Vec3 direction, float maxDistance) {
    const ColliderRecord& mine = world_.colliders[body.colliderSlot];
    const btVector3 d = unitOrZero(direction);
    btRigidBody& self = *body.rigid;
    startTouches_.clear();
    SweepFilter filter{world_, body.colliderSlot, startTouches_};
    StartTouches start(filter, &self, world_.settings.touchSlop, startTouches_);
    // This must come before the cast, whose callback uses the same filter; otherwise a collider
    // touched at the start could be returned as the hit.
    world_.world->contactTest(&self, start);

    const btTransform from = self.getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + d * btScalar(maxDistance));
    NearestHit nearest(filter, d);
    world_.world->convexSweepTest(static_cast<const btConvexShape*>(mine.shape.get()), from, to, nearest);
    // object is set only when a hit passes both the facing and the fraction test, so null means
    // the way is clear.
    if (!nearest.object) return std::nullopt;

    SweepHit hit;
    hit.point = fromBt(nearest.point);
    hit.normal = fromBt(nearest.normal);
    // The cast covers exactly maxDistance, so the fraction scales straight to travel.
    hit.distance = static_cast<float>(nearest.m_closestHitFraction * btScalar(maxDistance));
    hit.collider = world_.colliderHandle(PhysicsWorldImpl::colliderSlotOf(nearest.object));
    return hit;
}

}  // namespace engine

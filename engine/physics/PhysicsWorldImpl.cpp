/*
 * Advances a Bullet world by one step cut into sub-steps and turns the manifolds Bullet leaves
 * into touch records. simulate plans a length and runs Bullet for it; SteppedWorld calls back
 * between the solve and the move, where afterSolve may shorten the sub-step and correct the
 * velocities to match. The touches of each sub-step go to the tracker, which fills the reports at
 * the end. Records refer to each other by slot, a Bullet object carries its collider's slot as
 * user index, and preVelocity and prePosition hold the state before the current sub-step.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

btScalar averageOf(const btCollisionObject* a, const btCollisionObject* b, bool restitution) {
    return restitution ? (a->getRestitution() + b->getRestitution()) / 2
                       : (a->getFriction() + b->getFriction()) / 2;
}
btScalar combineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return averageOf(a, b, true);
}
btScalar combineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return averageOf(a, b, false);
}

// Pairs only colliders that are enabled, on layers that collide, with a body on at least one side.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorldImpl& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto a =
            PhysicsWorldImpl::colliderSlotOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const auto b =
            PhysicsWorldImpl::colliderSlotOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return world.pairWanted(a, b);
    }
    const PhysicsWorldImpl& world;
};

}  // namespace

void SteppedWorld::updateAabbs() {
    // Skips one update only: clearing the flag lets simulate's own call after the move compute the
    // bounds again.
    if (boundsCurrent) {
        boundsCurrent = false;
        return;
    }
    btDiscreteDynamicsWorld::updateAabbs();
}

void SteppedWorld::integrateTransforms(btScalar timeStep) {
    // afterSolve has already fitted the velocities to the length it returns, so the bodies must
    // move by that length and not by timeStep.
    moved = replanner ? replanner->afterSolve(timeStep) : timeStep;
    replanner = nullptr;
    btDiscreteDynamicsWorld::integrateTransforms(moved);
}

PhysicsWorldImpl::PhysicsWorldImpl(const PhysicsSettings& s) : settings(s), tracker(s.touchSlop) {
    // Materials combine by average, so a ball-ball restitution of e means e.
    gCalculateCombinedRestitutionCallback = &combineRestitution;
    gCalculateCombinedFrictionCallback = &combineFriction;

    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    // Each contact algorithm copies these two values when it is created, so they must be set
    // before the first pair is made.
    sphereContacts.slop = settings.touchSlop;
    sphereContacts.window = settings.fixedStep;
    // Bullet looks up the algorithm by the ordered pair of shape types, so sphere against box
    // needs both orders.
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &sphereContacts);
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereContacts);
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &sphereContacts);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<SteppedWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    // The pair cache keeps a plain pointer and pairFilter owns the object. It has to be set before
    // colliders are added, or their pairs would form unfiltered.
    pairFilter = std::make_unique<PairFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
    world->setGravity(toBt(settings.gravity));
    world->setForceUpdateAllAabbs(false);  // standalone colliders update their bounds when moved

    btContactSolverInfo& info = world->getSolverInfo();
    // Penetration is always resolved apart from the velocities, so restitution is exact and a touching
    // rack is never pushed.
    info.m_splitImpulse = 1;
    // Bullet folds the position correction into the velocity for distances above this threshold;
    // with BT_LARGE_FLOAT no real distance is.
    info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    world->getDispatchInfo().m_useContinuous = false;  // sub-steps keep fast bodies from passing through

    reports.reserve(256);
    colliders.reserve(64);
    bodies.reserve(32);
    preVelocity.reserve(32);
    prePosition.reserve(32);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (BodyRecord& b : bodies)
        if (b.alive && b.active) world->removeRigidBody(b.rigid.get());
    for (ColliderRecord& c : colliders)
        if (c.alive && c.standalone) world->removeCollisionObject(c.standalone.get());
}

// A stale handle finds nothing: one with generation 3 gives null once its slot is at generation 4.
// The pointer leads into the vector, so it must not be kept across an insertion that may
// reallocate.
ColliderRecord* PhysicsWorldImpl::collider(ColliderId id) {
    if (!id || id.slot >= colliders.size()) return nullptr;
    ColliderRecord& c = colliders[id.slot];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}
const ColliderRecord* PhysicsWorldImpl::collider(ColliderId id) const {
    return const_cast<PhysicsWorldImpl*>(this)->collider(id);
}
BodyRecord* PhysicsWorldImpl::body(BodyId id) {
    if (!id || id.slot >= bodies.size()) return nullptr;
    BodyRecord& b = bodies[id.slot];
    return b.alive && b.generation == id.generation ? &b : nullptr;
}
const BodyRecord* PhysicsWorldImpl::body(BodyId id) const {
    return const_cast<PhysicsWorldImpl*>(this)->body(id);
}

ColliderId PhysicsWorldImpl::colliderHandle(std::uint32_t slot) const {
    if (slot == kNoSlot) return {};
    return {slot, colliders[slot].generation};
}
BodyId PhysicsWorldImpl::bodyHandle(std::uint32_t slot) const {
    if (slot == kNoSlot) return {};
    return {slot, bodies[slot].generation};
}

btCollisionObject* PhysicsWorldImpl::objectOf(const ColliderRecord& c) const {
    if (c.bodySlot != kNoSlot) return bodies[c.bodySlot].rigid.get();
    return c.standalone.get();
}

// Bullet gives a new object the user index -1, so an object that was never given a slot yields
// kNoSlot, as null does.
std::uint32_t PhysicsWorldImpl::colliderSlotOf(const btCollisionObject* o) {
    const int index = o ? o->getUserIndex() : -1;
    return index < 0 ? kNoSlot : static_cast<std::uint32_t>(index);
}

// The kNoSlot tests come first because that value would index far outside the vectors. The layer
// table is read one way only, so it must hold the same value for (a, b) and (b, a), or the answer
// would depend on Bullet's order.
bool PhysicsWorldImpl::pairWanted(std::uint32_t a, std::uint32_t b) const {
    if (a == kNoSlot || b == kNoSlot || a == b) return false;
    const ColliderRecord& ca = colliders[a];
    const ColliderRecord& cb = colliders[b];
    if (!ca.enabled || !cb.enabled) return false;
    if (ca.bodySlot == kNoSlot && cb.bodySlot == kNoSlot) return false;
    return collides(ca.layer, cb.layer);
}

bool PhysicsWorldImpl::isDynamicBody(std::uint32_t bodySlot) const {
    return bodySlot != kNoSlot && !bodies[bodySlot].kinematic;
}

// The filter runs only when the broadphase adds a pair, so a changed layer, body or enabled state
// does not reach existing pairs without this.
void PhysicsWorldImpl::refreshPairs(const ColliderRecord& c) {
    // A new proxy drops the collider's pairs and makes them again through the filter.
    world->refreshBroadphaseProxy(objectOf(c));
}

// Without a collider there is no shape to take the inertia from, so the body gets (mass, mass,
// mass). setMassProps also works out the gravity force again from the stored acceleration, so a
// new mass needs no new setGravity.
void PhysicsWorldImpl::applyMassProps(BodyRecord& b) {
    btRigidBody& r = *b.rigid;
    if (b.kinematic) {
        // Bullet would file a massless body as static; it stays a moving (kinematic) one.
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        btVector3 inertia(1, 1, 1);
        if (b.colliderSlot != kNoSlot)
            colliders[b.colliderSlot].shape->calculateLocalInertia(b.mass, inertia);
        else
            inertia *= b.mass;
        r.setMassProps(b.mass, inertia);
    }
    r.updateInertiaTensor();
}

void PhysicsWorldImpl::applyBodyFlags(BodyRecord& b) {
    btRigidBody& r = *b.rigid;
    // Both flags are cleared before they are set again, so a setting that was lifted does not
    // linger.
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    const bool trigger = b.colliderSlot == kNoSlot || colliders[b.colliderSlot].trigger;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.setCollisionFlags(flags);
    // Without this flag, adding the body to the world would overwrite its gravity with the
    // world's, and a body with useGravity off would fall.
    r.setFlags(BT_DISABLE_WORLD_GRAVITY);  // no gyroscopic terms: balls are spheres
    r.setGravity(b.useGravity && !b.kinematic ? toBt(settings.gravity) : btVector3(0, 0, 0));
    r.setLinearFactor(btVector3(1, b.freezeY ? 0 : 1, 1));
    if (b.kinematic) {
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The linear factor stops forces and impulses along y but not the velocity the body already
    // has, so that part is cleared here. The present height becomes the pinned one.
    if (b.freezeY) {
        btVector3 v = r.getLinearVelocity();
        v.setY(0);
        r.setLinearVelocity(v);
        b.pinnedY = r.getWorldTransform().getOrigin().y();
    }
    applyMassProps(b);
}

// Bullet derives a kinematic body's velocity from the difference between the two transforms: a
// jump of 1 unit before a step of 0.02 s would count as 50 units per second. An inactive body has
// no broadphase bounds to update.
void PhysicsWorldImpl::teleport(BodyRecord& b, const btTransform& t) {
    btRigidBody& r = *b.rigid;
    r.setWorldTransform(t);
    r.setInterpolationWorldTransform(t);  // a kinematic body is moved, not pushed
    r.updateInertiaTensor();
    if (b.active) world->updateSingleAabb(&r);
    if (b.freezeY) b.pinnedY = t.getOrigin().y();
}

// With maxSubsteps at 3, passes 0 and 1 take planned lengths and pass 2 takes all that is left, so
// the loop ends. Zero or negative seconds run no pass, yet the tracker is finished and the step
// counted.
void PhysicsWorldImpl::simulate(btScalar seconds) {
    tracker.beginStep();
    preVelocity.resize(bodies.size());
    prePosition.resize(bodies.size());
    btScalar remaining = seconds;
    int k = 0;
    for (; remaining > 0; ++k) {
        const bool last = k + 1 >= settings.maxSubsteps;
        btScalar h = last ? remaining : planner.next(remaining);
        // A rest below a billionth of the time left is rounding, not worth a sub-step: with 0.02
        // left, the limit is 2e-11.
        if (remaining - h < remaining * btScalar(1e-9)) h = remaining;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const BodyRecord& b = bodies[i];
            preVelocity[i] = b.alive && !b.kinematic ? b.rigid->getLinearVelocity() : btVector3(0, 0, 0);
            prePosition[i] = b.alive ? b.rigid->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
        }
        // The last allowed sub-step may not be cut short, or the loop would run past maxSubsteps.
        world->replanner = last ? nullptr : this;
        // Bullet skips its internal step for a length it takes as zero; moved then still holds h,
        // and the time is used up all the same.
        world->moved = h;
        // With 0 as second argument Bullet makes one internal step of length h instead of
        // gathering time into fixed steps.
        world->stepSimulation(h, 0);
        world->replanner = nullptr;
        h = world->moved;
        // Frozen bodies go back to their exact height before the bounds are computed, so planning
        // and queries see them there.
        for (BodyRecord& b : bodies) {
            if (!b.alive || !b.freezeY) continue;
            btTransform t = b.rigid->getWorldTransform();
            if (t.getOrigin().y() != b.pinnedY) {
                t.getOrigin().setY(b.pinnedY);
                b.rigid->setWorldTransform(t);
            }
        }
        collectTouches(k);
        world->updateAabbs();  // bounds of where bodies are now, for planning and queries
        remaining = remaining - h < remaining * btScalar(1e-9) ? 0 : remaining - h;
        // Planning the next sub-step moves nothing: its collision pass finds these bounds current.
        world->boundsCurrent = remaining > 0;
    }
    world->boundsCurrent = false;
    tracker.finishStep(reports);
    lastSubsteps = k;
    ++steps;
}

// Inactive bodies are skipped because they are not in the Bullet world, so this solve did not
// touch their velocities.
btScalar PhysicsWorldImpl::afterSolve(btScalar planned) {
    const btScalar h = planner.afterSolve(planned, preVelocity, prePosition);
    if (h >= planned) return planned;
    // Damping and forces (gravity) acted for the planned length before the solve; the bodies keep those
    // of the shorter sub-step they take.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        BodyRecord& b = bodies[i];
        if (!b.alive || !b.active || b.kinematic) continue;
        btRigidBody& r = *b.rigid;
        const btScalar keepLinear = btScalar(1) - r.getLinearDamping();
        const btScalar keepAngular = btScalar(1) - r.getAngularDamping();
        btVector3 v = r.getLinearVelocity();
        btScalar kept = 1;  // of the linear velocity, over the sub-step taken
        bool changed = false;
        // The exponent is negative and undoes the excess damping: with keepLinear 0.25, planned 1
        // and h 0.5 the factor is 0.25^-0.5 = 2, which lifts a velocity cut to 0.25 up to 0.5 =
        // 0.25^0.5. A factor of 0 cannot be undone this way.
        if (keepLinear > 0 && keepLinear < 1) {
            v *= btPow(keepLinear, h - planned);
            kept = btPow(keepLinear, h);
            changed = true;
        }
        // The total still holds gravity here, since Bullet clears forces only at the end of
        // stepSimulation.
        const btVector3 accel = r.getTotalForce() * r.getInvMass();
        if (const btScalar a = accel.length(); a > 0) {
            // The gain over the part not taken, less what a support gave back of it: the solve met a
            // resting or rolling body's gain with a push against the force as large, which would have been
            // as much smaller.
            const btScalar extra = a * (planned - h) * kept;
            // Undamped, with a = 10 downward, planned 0.02 and h 0.005, extra is 0.15. Falling
            // from rest, v equals unsolved at 0.2 down, pushedBack is 0 and 0.15 comes off,
            // leaving 0.05 = 10 * 0.005. Resting on a table, v is 0, pushedBack is 0.2 and clamped
            // to 0.15, so nothing is undone and the body is not sent upward.
            const btVector3 unsolved = (preVelocity[i] + accel * planned) * kept;
            const btScalar pushedBack = -(v - unsolved).dot(accel) / a;
            const btScalar undone = extra - std::clamp(pushedBack, btScalar(0), extra);
            if (undone > 0) {
                v -= accel * (undone / a);
                changed = true;
            }
        }
        if (changed) r.setLinearVelocity(v);
        if (keepAngular > 0 && keepAngular < 1)
            r.setAngularVelocity(r.getAngularVelocity() * btPow(keepAngular, h - planned));
    }
    return h;
}

// The manifolds date from the collision pass, which ran before the move, so gaps and points
// describe the bodies as they stood then.
void PhysicsWorldImpl::collectTouches(int substep) {
    const btScalar slop = settings.touchSlop;
    const int count = dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const std::uint32_t s0 = colliderSlotOf(m->getBody0());
        const std::uint32_t s1 = colliderSlotOf(m->getBody1());
        // Pairs were filtered when they were added; this asks again for the colliders as they are
        // now, and keeps kNoSlot out of the lookups below.
        if (!pairWanted(s0, s1)) continue;
        const ColliderRecord& c0 = colliders[s0];
        const ColliderRecord& c1 = colliders[s1];
        const bool trigger = c0.trigger || c1.trigger;
        // Solid pairs report only when a dynamic body takes part.
        if (!trigger && !isDynamicBody(c0.bodySlot) && !isDynamicBody(c1.bodySlot)) continue;
        btScalar nearest = BT_LARGE_FLOAT;
        // Distances are negative in overlap, so the minimum is the deepest point. With a slop of
        // 0.01, points at 0.03 and 0.004 make a touch.
        for (int p = 0; p < points; ++p) nearest = std::min(nearest, m->getContactPoint(p).getDistance());
        if (nearest > slop) continue;

        // The first side is the one with the first-created body.
        auto orderOf = [&](const ColliderRecord& c) {
            return c.bodySlot != kNoSlot ? bodies[c.bodySlot].seq : 0;
        };
        const std::uint64_t o0 = orderOf(c0), o1 = orderOf(c1);
        // A side without a body has order 0 and goes second. pairWanted made sure that one side
        // has a body, so a.bodySlot is a valid index below. Orders 5 and 3 put side 1 first, and
        // so do 0 and 3.
        const bool zeroFirst = o1 == 0 || (o0 != 0 && o0 < o1);
        const ColliderRecord& a = zeroFirst ? c0 : c1;
        const ColliderRecord& b = zeroFirst ? c1 : c0;
        const std::uint32_t sa = zeroFirst ? s0 : s1;
        const std::uint32_t sb = zeroFirst ? s1 : s0;

        Touch t;
        t.key.first = bodies[a.bodySlot].seq;
        t.key.second = b.bodySlot != kNoSlot ? bodies[b.bodySlot].seq : b.seq;
        t.key.trigger = trigger;
        t.substep = substep;
        t.gap = static_cast<float>(nearest);
        t.first = colliderHandle(sa);
        t.second = colliderHandle(sb);
        t.firstBody = bodyHandle(a.bodySlot);
        t.secondBody = bodyHandle(b.bodySlot);
        if (!trigger) {
            // The solver has changed the velocities by now, so the speed of the meeting comes from
            // the state before the sub-step.
            const btVector3 va = preVelocity[a.bodySlot];
            const btVector3 vb = b.bodySlot != kNoSlot ? preVelocity[b.bodySlot] : btVector3(0, 0, 0);
            t.relativeVelocity = fromBt(va - vb);
            // Bullet's normal points from body 1 toward body 0.
            const btScalar toFirst = zeroFirst ? 1 : -1;
            t.pointCount = std::min(points, 4);
            for (int p = 0; p < t.pointCount; ++p) {
                const btManifoldPoint& cp = m->getContactPoint(p);
                t.points[p].point =
                    fromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5));
                // With side 1 first, a normal of (0, 1, 0) becomes (0, -1, 0), so it points from
                // the second side toward the first in both cases.
                t.points[p].normal = fromBt(cp.m_normalWorldOnB * toFirst);
                t.points[p].separation = static_cast<float>(cp.getDistance());
            }
        }
        tracker.add(t);
    }
}

}  // namespace engine

#include "engine/physics/BallPairAlgorithm.h"

#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <new>

namespace engine {

namespace {

btVector3 linearVelocity(const btCollisionObject* o) {
    const btRigidBody* r = btRigidBody::upcast(o);
    return r && !r->isStaticOrKinematicObject() ? r->getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

BallPairAlgorithm::BallPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                     const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                     btScalar slop)
    : btActivatingCollisionAlgorithm(ci, a, b), slop_(slop) {
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

BallPairAlgorithm::~BallPairAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void BallPairAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                         const btDispatcherInfo& info, btManifoldResult* out) {
    out->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const btScalar ra = static_cast<const btSphereShape*>(a->getCollisionShape())->getRadius();
    const btScalar rb = static_cast<const btSphereShape*>(b->getCollisionShape())->getRadius();
    const btVector3 d = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
    const btScalar reach = ra + rb;
    const btScalar len = d.length();
    if (len > reach + btMax(slop_, out->m_closestPointDistanceThreshold)) {
        touching_ = false;
        return;
    }

    const btVector3 centres = len > SIMD_EPSILON ? d / len : btVector3(1, 0, 0);
    const btVector3 v = linearVelocity(a->getCollisionObject()) - linearVelocity(b->getCollisionObject());
    btVector3 normal = centres;
    if (touching_) {
        // Still overlapping: drawing apart along the kept normal means the hit is already solved.
        if (v.dot(normal_) >= 0) normal = normal_;
    } else {
        // Just met and closing in: go back along the relative motion to the instant of first touch, if
        // that instant lies within the last sub-step (otherwise they were put there overlapping).
        const btScalar dv = d.dot(v);
        const btScalar vv = v.length2();
        if (len < reach && dv < 0 && vv > SIMD_EPSILON) {
            const btScalar disc = dv * dv - vv * (len * len - reach * reach);
            const btScalar back = (dv + btSqrt(disc)) / vv;
            if (back > 0 && back <= info.m_timeStep * btScalar(1.5)) {
                const btVector3 atTouch = d - v * back;
                const btScalar touchLen = atTouch.length();
                if (touchLen > SIMD_EPSILON) normal = atTouch / touchLen;
            }
        }
    }
    touching_ = len <= reach;
    normal_ = normal;
    const btVector3 onB = b->getWorldTransform().getOrigin() + normal * rb;
    // A gap within rounding is a meeting: solved as touching, so the bounce is exact.
    btScalar gap = len - reach;
    if (gap > 0 && gap <= meetTolerance(static_cast<float>(slop_))) gap = 0;
    out->addContactPoint(normal, onB, gap);

    // Put each surface point on its own sphere along the normal, so the push gives neither ball spin.
    if (manifold_->getNumContacts() == 0) return;
    btManifoldPoint& p = manifold_->getContactPoint(0);
    const bool aFirst = manifold_->getBody0() == a->getCollisionObject();
    const btCollisionObjectWrapper* w0 = aFirst ? a : b;
    const btCollisionObjectWrapper* w1 = aFirst ? b : a;
    p.m_positionWorldOnA = w0->getWorldTransform().getOrigin() - p.m_normalWorldOnB * (aFirst ? ra : rb);
    p.m_positionWorldOnB = w1->getWorldTransform().getOrigin() + p.m_normalWorldOnB * (aFirst ? rb : ra);
    p.m_localPointA = w0->getWorldTransform().invXform(p.m_positionWorldOnA);
    p.m_localPointB = w1->getWorldTransform().invXform(p.m_positionWorldOnB);
}

btScalar BallPairAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                  const btDispatcherInfo&, btManifoldResult*) {
    return 1;
}

void BallPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* BallPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // Bullet owns algorithm memory in its pool and destroys what it creates there.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BallPairAlgorithm));
    return ::new (memory) BallPairAlgorithm(ci, a, b, slop);
}

}  // namespace engine

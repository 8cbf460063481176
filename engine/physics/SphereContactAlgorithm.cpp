#include "engine/physics/SphereContactAlgorithm.h"

#include <btBulletDynamicsCommon.h>

#include <new>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/SphereGeometry.h"

namespace engine {

namespace {

btVector3 linearVelocity(const btCollisionObject* o) {
    const btRigidBody* r = btRigidBody::upcast(o);
    return r && !r->isStaticOrKinematicObject() ? r->getLinearVelocity() : btVector3(0, 0, 0);
}

}  // namespace

SphereContactAlgorithm::SphereContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                               const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b, btScalar slop,
                                               btScalar window)
    : btActivatingCollisionAlgorithm(ci, a, b), slop_(slop), window_(window) {
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

SphereContactAlgorithm::~SphereContactAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void SphereContactAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                              const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                              btManifoldResult* out) {
    out->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const bool aIsSphere = a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* ball = aIsSphere ? a : b;
    const btCollisionObjectWrapper* other = aIsSphere ? b : a;
    const btScalar r = static_cast<const btSphereShape*>(ball->getCollisionShape())->getRadius();
    const btVector3 c = ball->getWorldTransform().getOrigin();
    const SurfacePoint now = sphereToShape(c, r, *other->getCollisionShape(), other->getWorldTransform());
    if (now.distance > btMax(slop_, out->m_closestPointDistanceThreshold)) {
        touching_ = false;
        return;
    }

    const btVector3 v =
        linearVelocity(ball->getCollisionObject()) - linearVelocity(other->getCollisionObject());
    btVector3 normal = now.normal;
    if (touching_) {
        // Still overlapping: drawing apart along the kept normal means the hit is already solved.
        if (v.dot(normal_) >= 0) normal = normal_;
    } else if (now.distance < 0 && v.dot(now.normal) < 0 && v.length2() > SIMD_EPSILON) {
        // Just met and closing in: go back along the relative motion to the instant of first touch, if
        // that lies within the last step (otherwise they were put there overlapping).
        const btScalar speed = v.length();
        const btVector3 dir = v / speed;
        const btScalar back = speed * window_;
        const btVector3 start = c - dir * back;
        const btCollisionShape& shape = *other->getCollisionShape();
        if (const auto t = sweepSphereToShape(start, dir, back, r, shape, other->getWorldTransform());
            t && *t > 0)
            normal = sphereToShape(start + dir * *t, r, shape, other->getWorldTransform()).normal;
    }
    touching_ = now.distance <= 0;
    normal_ = normal;

    // A gap within rounding is a meeting: solved as touching, so the bounce is exact.
    btScalar gap = now.distance;
    if (gap > 0 && gap <= meetTolerance(static_cast<float>(slop_))) gap = 0;
    const btVector3 onBall = c - normal * r;
    // A sphere's point lies on it along the normal, so the push gives neither ball spin.
    const btVector3 onOther =
        other->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE
            ? other->getWorldTransform().getOrigin() +
                  normal * static_cast<const btSphereShape*>(other->getCollisionShape())->getRadius()
            : onBall - normal * now.distance;
    // Bullet's normal points from the manifold's second body toward its first.
    const bool ballFirst = manifold_->getBody0() == ball->getCollisionObject();
    btManifoldPoint p(
        ballFirst ? ball->getWorldTransform().invXform(onBall) : other->getWorldTransform().invXform(onOther),
        ballFirst ? other->getWorldTransform().invXform(onOther) : ball->getWorldTransform().invXform(onBall),
        ballFirst ? normal : -normal, gap);
    p.m_positionWorldOnA = ballFirst ? onBall : onOther;
    p.m_positionWorldOnB = ballFirst ? onOther : onBall;
    p.m_combinedFriction =
        (ball->getCollisionObject()->getFriction() + other->getCollisionObject()->getFriction()) / 2;
    p.m_combinedRestitution =
        (ball->getCollisionObject()->getRestitution() + other->getCollisionObject()->getRestitution()) / 2;
    manifold_->addManifoldPoint(p);
}

btScalar SphereContactAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                       const btDispatcherInfo&, btManifoldResult*) {
    return 1;
}

void SphereContactAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* SphereContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // Bullet owns algorithm memory in its pool and destroys what it creates there.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContactAlgorithm));
    return ::new (memory) SphereContactAlgorithm(ci, a, b, slop, window);
}

}  // namespace engine

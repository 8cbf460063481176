#pragma once
// Sphere-sphere contacts for Bullet with the normal taken where the two spheres first touched (found by
// running their relative motion back), not where detection finds them already overlapping: glancing
// hits then leave along the true line of centres. While the two keep overlapping and draw apart, that
// normal is kept, so the hit is not solved a second time along a skewed line. One fresh point per test,
// no warm start.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace engine {

class BallPairAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    /// `slop`: a gap up to this still gives a (reported, unsolved) contact point.
    BallPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                      const btCollisionObjectWrapper* b, btScalar slop);
    ~BallPairAlgorithm() override;
    BallPairAlgorithm(const BallPairAlgorithm&) = delete;
    BallPairAlgorithm& operator=(const BallPairAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    /// Registers the algorithm for sphere pairs with a dispatcher (kept alive by the caller).
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btScalar slop = 0;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

  private:
    btPersistentManifold* manifold_ = nullptr;
    btScalar slop_ = 0;
    bool touching_ = false;  // overlapping at the last test
    btVector3 normal_{1, 0, 0};
};

}  // namespace engine

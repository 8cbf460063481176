#pragma once
// Bullet contacts of a sphere with a sphere or a box, computed exactly, with the normal taken where the
// two first touched (found by running their relative motion back over the last step), not where
// detection finds them already overlapping: glancing hits then leave along the true line of centres.
// While the two keep overlapping and draw apart, that normal is kept, so a hit is not solved a second
// time along a skewed line. One fresh point per test, no warm start.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace engine {

class SphereContactAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    /// `slop`: a gap up to this still gives a (reported, unsolved) contact point. `window`: how far back
    /// in time a first touch is looked for (the longest sub-step).
    SphereContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                           const btCollisionObjectWrapper* b, btScalar slop, btScalar window);
    ~SphereContactAlgorithm() override;
    SphereContactAlgorithm(const SphereContactAlgorithm&) = delete;
    SphereContactAlgorithm& operator=(const SphereContactAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* out) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    /// Creates the algorithm for sphere-sphere and sphere-box pairs (registered with a dispatcher).
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btScalar slop = 0;
        btScalar window = 0;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

  private:
    btPersistentManifold* manifold_ = nullptr;
    btScalar slop_ = 0;
    btScalar window_ = 0;
    bool touching_ = false;  // overlapping at the last test
    btVector3 normal_{1, 0, 0};
};

}  // namespace engine

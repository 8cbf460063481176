#pragma once
// Exact geometry of a sphere against a sphere or a box: the nearest surface point and the time a moving
// sphere first touches. The physics world uses it for ball contacts and ball sweeps, where Bullet's
// general (iterative) routines would be slower and only approximately right.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <optional>

namespace engine {

/// Where a sphere stands relative to another shape.
struct SurfacePoint {
    btScalar distance = 0;  // between the surfaces; negative while overlapping
    btVector3 normal;       // unit, out of the other shape toward the sphere's centre
    btVector3 onShape;      // nearest point of the other shape's surface
};

/// A sphere (centre c, radius r) against another sphere.
SurfacePoint sphereToSphere(const btVector3& c, btScalar r, const btVector3& other, btScalar otherRadius);
/// A sphere against a box (pose and half extents); a centre inside the box leaves by the nearest face.
SurfacePoint sphereToBox(const btVector3& c, btScalar r, const btTransform& box, const btVector3& half);

/// Travel along unit direction d, up to `reach`, before a sphere starting at c touches another sphere.
std::optional<btScalar> sweepSphereSphere(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                          const btVector3& other, btScalar otherRadius);
/// The same against a box; 0 when the sphere starts touching or inside it.
std::optional<btScalar> sweepSphereBox(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                       const btTransform& box, const btVector3& half);

/// True for the shapes the functions below handle: spheres and boxes.
bool isSphereOrBox(const btCollisionShape& shape);
/// A sphere against a sphere or box shape at a pose.
SurfacePoint sphereToShape(const btVector3& c, btScalar r, const btCollisionShape& shape,
                           const btTransform& pose);
/// Travel before a moving sphere touches a sphere or box shape at a pose.
std::optional<btScalar> sweepSphereToShape(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                           const btCollisionShape& shape, const btTransform& pose);

}  // namespace engine

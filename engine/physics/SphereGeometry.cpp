/*
 * Measures how far a sphere stands from another sphere or a box, and when it first meets one while
 * moving, in closed form without iteration. The sweeps shrink the moving sphere to its centre and
 * grow the target by its radius, which leaves a ray test: against a larger sphere, or against a
 * box tried first as slabs and then, off its faces, as capsules along its edges. Box work happens
 * in the box's own frame, and surface points and normals are turned back to world space. The last
 * two functions choose the routine by shape type. Nothing here keeps state between calls.
 */
#include "engine/physics/SphereGeometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Below this, a length, squared length or direction component counts as zero and is not divided
// by.
constexpr btScalar kTiny = btScalar(1e-12);

// Entry time of the ray p + d t (t in [0, reach]) into a sphere; 0 when it starts inside.
std::optional<btScalar> raySphere(const btVector3& p, const btVector3& d, btScalar reach,
                                  const btVector3& centre, btScalar radius) {
    const btVector3 m = p - centre;
    const btScalar b = m.dot(d);
    const btScalar c = m.length2() - radius * radius;
    if (c <= 0) return btScalar(0);
    // The start is outside by now, so a positive b means the motion leads away from the centre.
    if (b > 0) return std::nullopt;
    const btScalar a = d.length2();
    const btScalar disc = b * b - a * c;
    if (disc < 0 || a < kTiny) return std::nullopt;
    // The smaller root is the entry. From p = (-5, 0, 0) along (1, 0, 0) toward radius 2 at the
    // origin: b = -5, c = 21, disc = 4, so t = (5 - 2) / 1 = 3. With d not of unit length, t
    // counts multiples of d rather than distance.
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t > reach) return std::nullopt;
    return std::max(t, btScalar(0));
}

// Entry time of the ray into a capsule (segment a-b, radius r), starting outside it.
std::optional<btScalar> rayCapsule(const btVector3& p, const btVector3& d, btScalar reach, const btVector3& a,
                                   const btVector3& b, btScalar r) {
    std::optional<btScalar> best;
    auto keep = [&](std::optional<btScalar> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    keep(raySphere(p, d, reach, a, r));
    keep(raySphere(p, d, reach, b, r));
    const btVector3 axis = b - a;
    const btScalar len2 = axis.length2();
    if (len2 < kTiny) return best;
    const btVector3 ao = p - a;
    // Removing the part along the axis from motion and offset leaves a ray against a circle of
    // radius r, seen end-on.
    const btVector3 dPerp = d - axis * (d.dot(axis) / len2);
    const btVector3 oPerp = ao - axis * (ao.dot(axis) / len2);
    const btScalar qa = dPerp.length2();
    if (qa < kTiny) return best;  // moving along the axis: only the end spheres can be met
    const btScalar qb = oPerp.dot(dPerp);
    const btScalar qc = oPerp.length2() - r * r;
    const btScalar disc = qb * qb - qa * qc;
    if (disc < 0) return best;
    const btScalar t = std::max(btScalar(0), (-qb - std::sqrt(disc)) / qa);
    if (t > reach) return best;
    // The circle test treats the cylinder as endless; s is the place along the segment, 0 at a and
    // 1 at b, and a meeting beyond either end is left to the end spheres.
    const btScalar s = (ao + d * t).dot(axis) / len2;
    if (s >= 0 && s <= 1) keep(t);
    return best;
}

// Bit i of bits selects the positive side on axis i: bits = 5 gives (h.x, -h.y, h.z).
btVector3 corner(const btVector3& h, int bits) {
    return {bits & 1 ? h.x() : -h.x(), bits & 2 ? h.y() : -h.y(), bits & 4 ? h.z() : -h.z()};
}

}  // namespace

SurfacePoint sphereToSphere(const btVector3& c, btScalar r, const btVector3& other, btScalar otherRadius) {
    const btVector3 d = c - other;
    const btScalar len = d.length();
    SurfacePoint s;
    // Coincident centres give no direction, so the x axis stands in and the normal stays a unit
    // vector.
    s.normal = len > kTiny ? d / len : btVector3(1, 0, 0);
    s.distance = len - r - otherRadius;
    s.onShape = other + s.normal * otherRadius;
    return s;
}

SurfacePoint sphereToBox(const btVector3& c, btScalar r, const btTransform& box, const btVector3& half) {
    const btVector3 local = box.invXform(c);
    // The box point nearest the centre. It equals local when the centre is inside or on the
    // surface; out is then zero and the nearest-face search below takes over.
    const btVector3 clamped(std::clamp(local.x(), -half.x(), half.x()),
                            std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    SurfacePoint s;
    const btVector3 out = local - clamped;
    const btScalar len = out.length();
    if (len > kTiny) {
        s.distance = len - r;
        s.normal = box.getBasis() * (out / len);
        s.onShape = box * clamped;
        return s;
    }
    // The centre is inside: leave by the nearest face.
    int axis = 0;
    btScalar depth = std::numeric_limits<btScalar>::max();
    btScalar side = 1;
    for (int i = 0; i < 3; ++i) {
        for (const btScalar sgn : {btScalar(1), btScalar(-1)}) {
            const btScalar toFace = half[i] - sgn * local[i];
            // Strictly less, so on a tie the lower axis wins, and its positive side before its
            // negative one.
            if (toFace < depth) {
                depth = toFace;
                axis = i;
                side = sgn;
            }
        }
    }
    btVector3 n(0, 0, 0);
    n[axis] = side;
    btVector3 onFace = local;
    onFace[axis] = side * half[axis];
    // The centre must travel depth to the face and r beyond it to part the surfaces. With half
    // extents 1, r = 0.5 and local = (0.7, 0, 0), depth is 0.3 and the distance -0.8.
    s.distance = -depth - r;
    s.normal = box.getBasis() * n;
    s.onShape = box * onFace;
    return s;
}

std::optional<btScalar> sweepSphereSphere(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                          const btVector3& other, btScalar otherRadius) {
    return raySphere(c, d, reach, other, r + otherRadius);
}

std::optional<btScalar> sweepSphereBox(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                       const btTransform& box, const btVector3& half) {
    // The box grown by r with rounded edges: first the grown box (slabs), then, off the faces, the
    // capsules along its edges.
    const btVector3 p = box.invXform(c);
    const btVector3 dir = box.getBasis().transpose() * d;
    // Starting enter at 0 makes a start inside the grown box enter at once; starting leave at
    // reach drops boxes that lie too far ahead.
    btScalar enter = 0, leave = reach;
    for (int i = 0; i < 3; ++i) {
        const btScalar lo = -half[i] - r, hi = half[i] + r;
        if (std::abs(dir[i]) < kTiny) {
            if (p[i] < lo || p[i] > hi) return std::nullopt;
            continue;
        }
        btScalar t0 = (lo - p[i]) / dir[i], t1 = (hi - p[i]) / dir[i];
        // Motion toward the negative side crosses hi before lo.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    const btVector3 q = p + dir * enter;
    int below = 0, above = 0;
    for (int i = 0; i < 3; ++i) {
        if (q[i] < -half[i]) below |= 1 << i;
        if (q[i] > half[i]) above |= 1 << i;
    }
    const int outside = below | above;
    if ((outside & (outside - 1)) == 0) return enter;  // a face (or inside): the grown box is exact
    if (outside == 7) {
        // Near a vertex: the three edges meeting there.
        std::optional<btScalar> best;
        for (const int flip : {1, 2, 4}) {
            // The bits in above name the vertex, as unset ones mean the negative side here;
            // flipping one bit gives the far end of one edge.
            const auto t = rayCapsule(p, dir, reach, corner(half, above), corner(half, above ^ flip), r);
            if (t && (!best || *t < *best)) best = t;
        }
        return best;
    }
    // The two corners differ just on the axis where q lies within the box. For q beyond +x and -y,
    // above = 1 and below = 2, so the corners are 5 and 1: the edge along z.
    return rayCapsule(p, dir, reach, corner(half, below ^ 7), corner(half, above), r);
}

bool isSphereOrBox(const btCollisionShape& shape) {
    return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

SurfacePoint sphereToShape(const btVector3& c, btScalar r, const btCollisionShape& shape,
                           const btTransform& pose) {
    // Whatever is not a sphere is cast to a box below, so callers must pass one of the two.
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return sphereToSphere(c, r, pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius());
    return sphereToBox(c, r, pose, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
}

std::optional<btScalar> sweepSphereToShape(const btVector3& c, const btVector3& d, btScalar reach, btScalar r,
                                           const btCollisionShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return sweepSphereSphere(c, d, reach, r, pose.getOrigin(),
                                 static_cast<const btSphereShape&>(shape).getRadius());
    return sweepSphereBox(c, d, reach, r, pose,
                          static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
}

}  // namespace engine

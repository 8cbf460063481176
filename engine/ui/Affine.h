#pragma once
// A 3-D affine map (linear part as three columns, then a translation), composed down the object tree
// once per hit test pass instead of walking every object's parent chain.

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< unit length
};

struct Affine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1};  ///< images of the unit axes
    Vec3 t;

    /// Translation, then rotation, then scale, as a transform's local values apply.
    static Affine trs(Vec3 position, Quaternion rotation, Vec3 scale) {
        Affine a;
        if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {  // unrotated, as most UI is
            a.cx = {scale.x, 0, 0};
            a.cy = {0, scale.y, 0};
            a.cz = {0, 0, scale.z};
            a.t = position;
            return a;
        }
        a.cx = rotation * Vec3{scale.x, 0, 0};
        a.cy = rotation * Vec3{0, scale.y, 0};
        a.cz = rotation * Vec3{0, 0, scale.z};
        a.t = position;
        return a;
    }
    constexpr Vec3 applyVector(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    constexpr Vec3 apply(Vec3 p) const { return applyVector(p) + t; }
    /// this after `local`: a child's world map from its parent's and its own.
    constexpr Affine operator*(const Affine& local) const {
        return {applyVector(local.cx), applyVector(local.cy), applyVector(local.cz), apply(local.t)};
    }
    /// Where a ray meets this map's local z = 0 plane, as local x and y; false when it runs along the
    /// plane, starts beyond it, or the plane has collapsed (a zero scale).
    bool rayToLocal(const Ray& ray, Vec2& out) const {
        const Vec3 n = Vec3::cross(cx, cy);
        const float dn = Vec3::dot(ray.direction, n);
        if (std::fabs(dn) < 1e-12f) return false;
        const float s = Vec3::dot(t - ray.origin, n) / dn;
        if (s < 0) return false;
        const Vec3 d = ray.origin + ray.direction * s - t;
        const Vec3 yn = Vec3::cross(cy, n), nx = Vec3::cross(n, cx);
        out = {Vec3::dot(d, yn) / Vec3::dot(cx, yn), Vec3::dot(d, nx) / Vec3::dot(cy, nx)};
        return true;
    }
    /// The world map of a transform, walking its parents.
    template <class T>
    static Affine of(const T& transform) {
        const Affine local =
            trs(transform.localPosition(), transform.localRotation(), transform.localScale());
        const T* p = transform.parent();
        return p ? of(*p) * local : local;
    }
};

}  // namespace engine

#pragma once
// Rotation as a unit quaternion (x, y, z, w); the identity faces +z.
// Euler angles are degrees and compose as R = Ry(y) * Rx(x) * Rz(z): z first, then x, then y.
// Positive angles: about +y turns +z toward +x, about +x turns +z toward -y, about +z turns +x toward +y.

#include "engine/core/Vec3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    /// Rotation of `degrees` about `axis` (need not be unit; a zero axis gives the identity).
    static Quaternion angleAxis(float degrees, Vec3 axis);
    /// Rotation from Euler angles in degrees (see the convention above).
    static Quaternion euler(Vec3 degrees);
    static Quaternion euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
    /// Rotation whose forward is `forward` and whose up is as close to `up` as possible; identity for zero.
    static Quaternion lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    /// Shortest rotation taking direction `from` to direction `to`.
    static Quaternion fromToRotation(Vec3 from, Vec3 to);
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations.
    static float angle(Quaternion a, Quaternion b);

    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    Quaternion normalized() const;
    /// Inverse of a unit quaternion (its conjugate).
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

    /// Composition: (a * b) applied to v is a applied to (b applied to v).
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    /// Rotates a vector.
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    /// Same rotation (q and -q are equal) within a tiny tolerance.
    bool operator==(Quaternion o) const;
};

}  // namespace engine

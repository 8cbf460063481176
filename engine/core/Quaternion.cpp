/*
 * Builds unit quaternions from angles, axes and directions, and reads them back as angles. Euler
 * input is a product of three axis rotations, look directions pass through an orthonormal basis,
 * and reading back expands the quaternion into matrix entries. Zero-length axes and directions
 * give the identity, so they cause no division by zero.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

// Rotation matrix with orthonormal columns (right, up, forward) to quaternion.
Quaternion fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch divides by four times a component that is at least about one half, so s stays
    // near 2 or above. For the identity the trace is 3, s is 4 and qw is 1.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw)}
        .normalized();
}

double wrap360(double deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line lifts it to 270.
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    // Float noise just below a full turn reads back as 0 so that set-then-read returns what was set.
    return r >= 360.0 - 1e-4 ? 0.0 : r;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vec3 axis) {
    const Vec3 a = axis.normalized();
    if (a.sqrMagnitude() == 0) return identity();
    // Quaternions hold half the angle: 90 degrees about up gives y and w both about 0.707.
    const double half = degrees * math::kDegToRad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {a.x * s, a.y * s, a.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::euler(Vec3 d) {
    // The rightmost factor turns first. eulerAngles assumes this same order, so the two must
    // change together.
    return angleAxis(d.y, Vec3::up()) * angleAxis(d.x, Vec3::right()) * angleAxis(d.z, Vec3::forward());
}

Vec3 Quaternion::eulerAngles() const {
    // Matrix entries of R = Ry Rx Rz: m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x,
    // m10 = cos x sin z, m11 = cos x cos z.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m12 = 2 * (qy * qz - qw * qx);
    const double m02 = 2 * (qx * qz + qw * qy);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    const double m10 = 2 * (qx * qy + qw * qz);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double toDeg = 180.0 / 3.14159265358979323846;
    // This is the absolute cosine of x, so x comes back between -90 and 90 before wrapping: (100,
    // 0, 0) reads back as (80, 180, 180), the same rotation.
    const double cx = std::hypot(m10, m11);
    const double ex = std::atan2(-m12, cx) * toDeg;
    double ey, ez;
    if (cx > 1e-5) {
        ey = std::atan2(m02, m22) * toDeg;
        ez = std::atan2(m10, m11) * toDeg;
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        const double m00 = 1 - 2 * (qy * qy + qz * qz);
        const double m20 = 2 * (qx * qz - qw * qy);
        // With x at 90 only y - z can be recovered, so (90, 30, 10) reads back as (90, 20, 0).
        ey = std::atan2(-m20, m00) * toDeg;
        ez = 0;
    }
    return {static_cast<float>(wrap360(ex)), static_cast<float>(wrap360(ey)),
            static_cast<float>(wrap360(ez))};
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vec3 r = Vec3::cross(up, f).normalized();
    if (r.sqrMagnitude() == 0) {
        // Forward parallel to up: keep right as close to world right as possible.
        for (Vec3 c : {Vec3::right(), Vec3::forward()}) {
            // Removing the part of c along f leaves a perpendicular right. World forward is needed
            // only when f lies along world right.
            r = (c - f * Vec3::dot(c, f)).normalized();
            if (r.sqrMagnitude() > 0) break;
        }
    }
    // f and r are perpendicular unit vectors, so u is already unit length, as fromBasis requires.
    const Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    const float d = Vec3::dot(a, b);
    if (d > 0.999999f) return identity();
    if (d < -0.999999f) {
        // A half turn about any perpendicular axis works; world up replaces world right when a
        // lies along the x axis.
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180, axis);
    }
    const Vec3 c = Vec3::cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalize to the half-angle sine
    // and cosine. Both vanish for opposite directions, hence the earlier branch.
    return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = math::clamp01(t);
    float d = dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal inputs would make the sine divisor below tiny, so they are blended linearly and
    // renormalized.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product past 1, where acos would give NaN.
    const float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    return 2.0f * std::acos(d) * math::kRadToDeg;
}

bool Quaternion::operator==(Quaternion o) const {
    // Assumes unit length on both sides; rotations within about 0.16 degrees compare equal.
    return std::fabs(dot(*this, o)) > 1.0f - 1e-6f;
}

}  // namespace engine

/*
 * Holds the vector operations that need a square root, a clamp or an arc cosine, with guards
 * against dividing by a zero length.
 */
#include "engine/core/Vec3.h"

#include <algorithm>

#include "engine/core/MathUtil.h"

namespace engine {

Vec3 Vec3::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : Vec3{};
}

float Vec3::angle(Vec3 a, Vec3 b) {
    const float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine to 1.0000001, for which acos would return NaN.
    const float c = std::clamp(dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * math::kRadToDeg;
}

Vec3 Vec3::lerp(Vec3 a, Vec3 b, float t) {
    return lerpUnclamped(a, b, math::clamp01(t));
}

Vec3 Vec3::moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float m = d.magnitude();
    if (m <= maxStep || m == 0) return to;
    return from + d / m * maxStep;
}

Vec3 Vec3::clampMagnitude(Vec3 v, float maxLength) {
    const float m2 = v.sqrMagnitude();
    // Comparing squares leaves the square root to vectors that are really shortened: (3, 4, 0)
    // with limit 2 becomes (1.2, 1.6, 0).
    if (m2 <= maxLength * maxLength) return v;
    return v / std::sqrt(m2) * maxLength;
}

}  // namespace engine

#pragma once
// Tag and name tests of the pool table's colliders. "cueball" contains "ball", so a test for the cue ball
// comes before a test for object balls wherever tags are compared by "contains".

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Vec3.h"

namespace pooltags {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
inline bool IsCueBall(std::string_view tag) {
    return tag == "cueball";
}
/// An object ball's tag: contains "ball" but is not the cue ball's.
inline bool IsObjectBallTag(std::string_view tag) {
    return Contains(tag, "ball") && !Contains(tag, "cueball");
}
/// A pocket's trigger: named "...Goal..." and not the pocket's floor ("GoalBottom", tag "goalbottom"),
/// which a ball passing through as a trigger also reports.
inline bool IsPocketTrigger(std::string_view name, std::string_view tag) {
    return Contains(name, "Goal") && !Contains(tag, "goalbottom");
}
/// The angle in degrees between two directions, to a thousandth of a degree, so that the rules' exact
/// thresholds (82, 90) hold for directions that are that angle up to float rounding.
inline float ContactAngle(engine::Vec3 a, engine::Vec3 b) {
    return std::round(engine::Vec3::angle(a, b) * 1000.0f) / 1000.0f;
}
/// The number a ball's name carries; 0 when the name is not a number.
int BallNumber(std::string_view name);

}  // namespace pooltags

/*
 * Turns a tween's progress into its eased fraction, and maps curves to names and back. easeValue
 * clamps t and answers both end points itself, so curve only sees values strictly between 0 and 1.
 * The name functions share kNames, whose order must match the Ease enum because positions in it
 * are cast to and from curves.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;             // overshoot of the back curves
constexpr double kBackInOut = kBack * 1.525;  // the same, for the two halves of in-out
constexpr double kElastic = 2 * kPi / 3;      // one period of the elastic curves is 0.3 of t
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Four parabolas of the same steepness, each later one dipping less far below 1. They meet at 1:
// at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1 and the second gives 0.25 + 0.75 = 1, so
// there is no jump.
double outBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double curve(Ease ease, double t) {
    const double u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Spring:
            // The wobble speeds up with t and fades as u goes to 0, so the curve settles on 1 at
            // the end.
            return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(u, 2.2) + t) * (1 + 1.2 * u);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            // The in-out curves join two halves at 0.5: here t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(u, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(u, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, hence the separate case.
            return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - u * u);
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack:
            // Stays below 0 until t is about 0.63, with its lowest value near -0.1 at about t =
            // 0.42.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kElastic);
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t;
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
        case Ease::InBounce:
            // The in curve is the out curve run backwards and turned upside down, so one bounce
            // formula serves all three.
            return 1 - outBounce(u);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        // Count is the number of curves, not a curve; it and values outside the enum end up
        // linear.
        case Ease::Count:
            break;
    }
    return t;
}

// A new curve needs its name at the same position here; leaving one out would shift the later
// names and leave an empty one at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kNames = {
    "linear",        "spring",         "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",
    "easeOutCubic",  "easeInOutCubic", "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",
    "easeOutQuint",  "easeInOutQuint", "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",
    "easeOutExpo",   "easeInOutExpo",  "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",
    "easeOutBack",   "easeInOutBack",  "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce",
    "easeOutBounce", "easeInOutBounce"};

std::string folded(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "easeOutExpo" becomes "outexpo"; a bare "ease" is kept whole, as nothing would be left to
    // compare.
    if (out.starts_with("ease") && out.size() > 4) out.erase(0, 4);
    return out;
}

}  // namespace

// Clamping comes first because some formulas have no value outside the range: InCirc would take
// the root of a negative number for t above 1.
double easeValue(Ease ease, double t) {
    if (!(t > 0)) t = 0;  // NaN starts at the beginning
    if (t > 1) t = 1;
    // The end points are exact for every curve, whatever rounding the formula does.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return curve(ease, t);
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("linear");
}

std::optional<Ease> easeFromName(std::string_view name) {
    const std::string want = folded(name);
    // Both sides are folded, so "OutExpo" and "easeoutexpo" find the same curve.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (folded(kNames[i]) == want) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine

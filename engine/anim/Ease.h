#pragma once
// Easing curves of tweens, all in one place. Each maps t in [0, 1] to the fraction f(t) of the way from
// start to end (value = start + (end - start) * f(t)); every curve gives f(0) = 0 and f(1) = 1, and the
// back, elastic and spring curves overshoot in between.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Spring,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

/// f(t) of the curve; t is clamped to [0, 1].
double easeValue(Ease ease, double t);
/// The curve's name as scenes and logs write it: "linear", "spring", "easeOutExpo", ...
std::string_view easeName(Ease ease);
/// The curve of that name (case-insensitive, with or without the "ease" prefix), or none.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine

/*
 * Draws floats and integers from a 64-bit Mersenne Twister; both ranges exclude max unless the
 * range is empty.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

Random::Random() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    gen_.seed(seq);
}

float Random::range(float min, float max) {
    // Written negated so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    const float u = static_cast<float>(gen_() >> 40) * (1.0f / 16777216.0f);
    const float r = min + (max - min) * u;
    // Rounding in the sum can land on max, so step one float back.
    return r < max ? r : std::nextafter(max, min);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<std::int64_t> d(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(d(gen_));
}

Random& Random::shared() {
    static Random generator;
    return generator;
}

}  // namespace engine

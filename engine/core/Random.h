#pragma once
// Random numbers. The shared generator starts from the operating system's entropy (never the time);
// tests seed it. `fresh()` gives an independent generator seeded from the OS, for ids that two devices
// must not share.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    /// Seeded from the operating system's entropy.
    Random();
    explicit Random(std::uint64_t seed) : gen_(seed) {}

    /// Uniform float in [min, max); min when max <= min.
    float range(float min, float max);
    /// Uniform integer in [min, max); min when max <= min.
    int range(int min, int max);
    /// Uniform float in [0, 1).
    float value() { return range(0.0f, 1.0f); }
    void seed(std::uint64_t seed) { gen_.seed(seed); }

    /// The process-wide generator.
    static Random& shared();
    /// A new generator seeded from the operating system's entropy.
    static Random fresh() { return Random(); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine

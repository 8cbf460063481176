#pragma once
// Drives the frame loop by hand for tests: frames of a given or the default delta (1 / target rate).

#include <optional>

namespace engine {

class Engine;

class ManualClock {
  public:
    explicit ManualClock(Engine& engine) : engine_(engine) {}

    /// Runs `n` frames of `delta` real seconds each (default: 1 / target frame rate).
    void advanceFrames(int n = 1, std::optional<double> delta = {});
    /// Runs default-delta frames until `seconds` of real time have passed; returns the frames run.
    int advanceSeconds(double seconds);

  private:
    Engine& engine_;
};

}  // namespace engine

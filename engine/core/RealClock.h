#pragma once
// Drives the frame loop in real time, paced to the engine's target frame rate.

#include <chrono>

namespace engine {

class Engine;

class RealClock {
  public:
    explicit RealClock(Engine& engine);

    /// Sleeps until the next frame is due, then runs one frame with the real time elapsed since the last.
    void runFrame();

  private:
    using Clock = std::chrono::steady_clock;
    Engine& engine_;
    Clock::time_point last_;
    Clock::time_point next_;
};

}  // namespace engine

#pragma once
// Frame time: scaled (game) and unscaled (real) clocks, time scale, frame count, target frame rate and the
// fixed physics step. The engine advances it once per frame in P1; everything reads it.

#include <cstdint>

namespace engine {

class Time {
  public:
    /// Longest scaled frame delta; a stall never fires a burst of logic.
    static constexpr double kMaxDelta = 1.0 / 3.0;
    /// Most fixed steps run in one frame; the surplus is dropped.
    static constexpr int kMaxFixedSteps = 10;

    /// Scaled seconds since the engine started (as of this frame).
    double time() const { return time_; }
    /// Scaled seconds of this frame; inside a fixed step, the fixed step length.
    double delta() const { return inFixedStep_ ? fixedDelta_ : delta_; }
    /// Unscaled (real) seconds since the engine started, and this frame's real delta.
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDelta() const { return unscaledDelta_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Frames begun so far; 1 during the first frame.
    std::int64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    /// Frames per second the real clock paces to; <= 0 restores the default 60.
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    /// Frame delta used when none is given: 1 / target frame rate.
    double defaultDelta() const { return 1.0 / targetFrameRate_; }
    double fixedDelta() const { return fixedDelta_; }
    void setFixedDelta(double step) { fixedDelta_ = step > 0 ? step : fixedDelta_; }
    /// Scaled time of the current (or last) fixed step.
    double fixedTime() const { return fixedTime_; }
    bool inFixedStep() const { return inFixedStep_; }

    /// P1: starts a frame that lasted `realDelta` real seconds; returns how many fixed steps it runs.
    int beginFrame(double realDelta) {
        if (realDelta < 0) realDelta = 0;
        ++frameCount_;
        unscaledDelta_ = realDelta;
        unscaledTime_ += realDelta;
        delta_ = (realDelta > kMaxDelta ? kMaxDelta : realDelta) * timeScale_;
        time_ += delta_;
        accumulator_ += delta_;
        int steps = 0;
        while (accumulator_ + 1e-9 >= fixedDelta_ && steps < kMaxFixedSteps) {
            accumulator_ -= fixedDelta_;
            ++steps;
        }
        while (accumulator_ + 1e-9 >= fixedDelta_) accumulator_ -= fixedDelta_;
        if (accumulator_ < 0) accumulator_ = 0;
        return steps;
    }
    /// Brackets one fixed step.
    void enterFixedStep() {
        inFixedStep_ = true;
        fixedTime_ += fixedDelta_;
    }
    void leaveFixedStep() { inFixedStep_ = false; }

  private:
    double time_ = 0, delta_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0;
    double timeScale_ = 1.0;
    double fixedDelta_ = 0.02, fixedTime_ = 0, accumulator_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

}  // namespace engine

#include "engine/core/RealClock.h"

#include <thread>

#include "engine/core/Engine.h"

namespace engine {

RealClock::RealClock(Engine& engine) : engine_(engine), last_(Clock::now()), next_(last_) {}

void RealClock::runFrame() {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / engine_.time().targetFrameRate()));
    next_ += period;
    auto now = Clock::now();
    if (next_ > now) {
        std::this_thread::sleep_until(next_);
        now = Clock::now();
    } else if (now - next_ > period) {
        next_ = now;  // fell behind by more than a frame: do not try to catch up
    }
    const double delta = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    engine_.runFrame(delta);
}

}  // namespace engine

/*
 * Steps the engine synchronously, one runFrame per loop pass, and stops early once the engine has
 * quit.
 */
#include "engine/core/ManualClock.h"

#include "engine/core/Engine.h"

namespace engine {

void ManualClock::advanceFrames(int n, std::optional<double> delta) {
    for (int i = 0; i < n && !engine_.hasQuit(); ++i)
        engine_.runFrame(delta ? *delta : engine_.time().defaultDelta());
}

int ManualClock::advanceSeconds(double seconds) {
    const double end = engine_.time().unscaledTime() + seconds;
    int frames = 0;
    // The 1e-9 slack keeps floating-point rounding in the clock from costing an extra frame.
    while (engine_.time().unscaledTime() < end - 1e-9 && !engine_.hasQuit()) {
        engine_.runFrame(engine_.time().defaultDelta());
        ++frames;
    }
    return frames;
}

}  // namespace engine

#pragma once
// Waiting in real time for something another thread or process does (network I/O, a child process):
// the condition is tried until it holds or the deadline passes. Timers of the code under test never need
// this: they run on the manual clock.

#include <chrono>
#include <thread>

#include "engine/core/Inbox.h"

namespace testsupport {

/// Runs `step`, then tries `done`, until `done` holds or `limit` of real time has passed, pausing `pause`
/// between tries. The result is `done()` after the last try.
template <class Done, class Step>
bool pollUntil(std::chrono::milliseconds limit, Done&& done, Step&& step,
               std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        step();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(pause);
    }
}

/// pollUntil with nothing to do between tries.
template <class Done>
bool pollUntil(std::chrono::milliseconds limit, Done&& done,
               std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    return pollUntil(
        limit, done, [] {}, pause);
}

/// pollUntil that drains the main-thread inbox before each try, so callbacks of network clients run.
template <class Done>
bool drainUntil(std::chrono::milliseconds limit, Done&& done) {
    return pollUntil(limit, done, [] { engine::Inbox::main().drain(); });
}

}  // namespace testsupport

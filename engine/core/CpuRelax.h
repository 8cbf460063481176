#pragma once
// A short pause for spin loops, and the turns of one that now and then offer its core.

#include <sched.h>

namespace engine {

/// A few hundred cycles of doing nothing, politely to a sibling hyper-thread.
inline void cpuRelax() {
    for (int i = 0; i < 8; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
}

/// The turns of a spin loop that looks for what another thread is to do: every few turns (of a microsecond
/// or two each) the core is offered to any other thread ready to run on it, which may well be that one,
/// held up behind the spin. With none ready it costs a system call and nothing more.
class SpinTurns {
  public:
    void next() {
        if (++turns_ < kTurnsPerOffer) return;
        turns_ = 0;
        sched_yield();
    }

  private:
    static constexpr int kTurnsPerOffer = 4;
    int turns_ = 0;
};

}  // namespace engine

#pragma once
// A short pause for spin loops.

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

}  // namespace engine

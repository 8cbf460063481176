#pragma once
// The phases of one frame, in order. Engine::runFrame (Engine.h) documents what each runs.

#include <cstddef>

namespace engine {

enum class Phase {
    Begin,       ///< P1  clocks advanced; input snapshot
    FixedStep,   ///< P2  per fixed step: fixed-step hooks, simulation and reports, fixed-step routines
    Inbox,       ///< P3  main-thread inbox
    Start,       ///< P4  start hooks
    UiInput,     ///< P5  pointer and widget events
    Update,      ///< P6  update hooks
    Routines,    ///< P7  routines whose wait has ended
    Timers,      ///< P8  delayed and repeating calls that are due
    Tweens,      ///< P9  tween steps
    Animation,   ///< P10 animator and audio bookkeeping
    LateUpdate,  ///< P11 late update hooks
    Layout,      ///< P12 text measurement and layout
    EndOfFrame,  ///< P13 routines waiting for the end of the frame
    Commit,      ///< P14 deferred destroys, pending scene load, pending quit
    Count
};

inline constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Count);

}  // namespace engine

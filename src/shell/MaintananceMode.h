#pragma once
// The maintenance screen's entry points used by start-up. This holds the fields and entry points only;
// the countdown and the reload of "Splash" come with the screen itself. Lives for the whole run; first
// instance wins.

#include <cstdint>

#include "engine/core/Singleton.h"

class MaintananceMode : public engine::Singleton<MaintananceMode> {
  public:
    /// Seconds left until the screen closes.
    std::int32_t removeTimeAfter = 0;
    /// Seconds left before an announced maintenance begins.
    std::int32_t startTimerAfter = 0;

    /// Starts the footer countdown from `timer` seconds and closes the socket link.
    void SetFooterTimer(std::int32_t timer);
    /// Turns the screen to landscape-left and shows it.
    void OpenMaintenance();
};

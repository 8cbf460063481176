#pragma once
// The rummy round clock. Until the table is built the round timer only notes its start in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

class TimeManager : public engine::Singleton<TimeManager> {
  public:
    /// Clears the table for the new round and counts the round timer down from `seconds`.
    void StartNewRoundTimer(float seconds) {
        lastRoundSeconds = seconds;
        engine::Log::info("TimeManager.StartNewRoundTimer " + std::to_string(seconds));
    }
    /// Stops the between-round countdown.
    void CancelTimer() {
        ++cancels;
        engine::Log::info("TimeManager.CancelTimer");
    }
    /// How often the countdown was stopped.
    int cancels = 0;
    /// The seconds of the last round timer started; negative before any.
    float lastRoundSeconds = -1;
};

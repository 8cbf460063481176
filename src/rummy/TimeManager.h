#pragma once
// The between-round countdown of the rummy table. A start clears the table for the new deal, ticks first
// 0.1 s later and then every second: the table's timer text reads the instruction, the seconds and
// " second(s)", the result screen's counter the seconds; below 4 s the table's menu locks. The result
// screen closes 2 s before the end. A cancel stops the ticks and hides the texts, but leaves the close of
// the result screen scheduled; the rejoin cancels that close itself.

#include <string>

#include "engine/core/Singleton.h"

class TimeManager : public engine::Singleton<TimeManager> {
  public:
    /// The names of the repeating tick and of the scheduled close of the result screen.
    static constexpr const char* kTick = "SetTimer";
    static constexpr const char* kClose = "CloseWinningUI";

    /// The number shown at the next tick; counts down by 1 per tick.
    float _totalTimer = 0;

    /// Starts (or restarts) the countdown with `totalTime` seconds.
    void StartNewRoundTimer(float totalTime);
    /// Stops the countdown and hides its texts; `fromWhere` only names the caller in the log.
    void CancelTimer(const std::string& fromWhere = "");
    /// One tick of the countdown.
    void SetTimer();
    /// Closes the confirmation, the result screen and the message pop-up.
    void CloseWinningUI();
    /// The timer text of one tick: the instruction, `seconds` in shortest form, " second(s)".
    static std::string TimerText(const std::string& instruction, float seconds);
};

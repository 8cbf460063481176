#pragma once
// The maintenance screen: closes the socket link, counts the server's "RemoveAfter" seconds down in its
// footer, then closes, reloads scene "Splash" and asks for the configuration again. Lives for the whole
// run; first instance wins. Shown and hidden by its own scale.
//
// Child found when created: "Txt_FooterTimer" (the footer text).

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class Text;
}

class MaintananceMode : public engine::Singleton<MaintananceMode> {
  public:
    /// Delay of the countdown's first step and its period, in seconds.
    static constexpr double kFirstTickSeconds = 0.1;
    static constexpr double kTickSeconds = 1.0;

    /// Seconds left until the screen closes.
    std::int32_t removeTimeAfter = 0;
    /// Seconds left before an announced maintenance begins.
    std::int32_t startTimerAfter = 0;
    engine::Handle<engine::Text> FooterTimer;

    void Awake() override;

    /// Turns the screen to landscape-left and shows it.
    void OpenMaintenance();
    /// Turns the screen to landscape-left and hides it.
    void CloseMaintanance();
    /// Shows `timer` in the footer, starts the countdown (replacing a running one) and closes the link.
    void SetFooterTimer(std::int32_t timer);
    /// One second of the countdown; at zero the screen closes and start-up runs again.
    void timerShow();
    /// "h:m:s" without leading zeros.
    static std::string FormatSeconds(std::int32_t time);

    bool IsShown() const { return transform().localScale().x > 0; }
    std::string FooterText() const;

  private:
    void ShowFooter(std::int32_t seconds);
};

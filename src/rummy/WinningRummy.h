#pragma once
// The rummy result screen. The server link calls the handlers below through `Inst`; until the screen is
// built the result handler only notes the call in the log. The countdown texts and the screen's scale are
// kept here for the between-round countdown.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"

class WinningRummy : public engine::Singleton<WinningRummy> {
  public:
    engine::Routine OnReceiveWinningData(engine::Json data, std::string kind) {
        engine::Log::info("WinningRummy.OnReceiveWinningData " + engine::writeJson(data) + " " + kind);
        co_return;
    }

    /// Sets the scale of the three round-timer texts; the centre one shows "-".
    void ShowRoundTimer(float scale) {
        roundTimerScale = scale;
        centerText = "-";
    }
    /// The scale of the text shown while no countdown runs.
    void ShowTempTimer(float scale) { tempTimerScale = scale; }
    /// The centre counter: the seconds, or "-" when their whole number is 0.
    void SetTimerText(const std::string& seconds) {
        const auto n = engine::parseInt32(seconds);
        centerText = n && *n == 0 ? "-" : seconds;
    }
    /// The temporary timer text shown, the round-timer texts hidden.
    void ResetTimerText() {
        ShowTempTimer(1);
        ShowRoundTimer(0);
    }
    /// Shows or hides the screen; the confirmation pop-up closes first, and a shown screen frees the menu.
    void ManageWinningScreen(float scale) {
        if (PlayingPopUp::Inst) PlayingPopUp::Inst->ClosePlayingPopUp();
        if (scale > 0 && name() == "winning" && PlayingUIRummy::Inst)
            PlayingUIRummy::Inst->EnablePlayingBtn(true);
        screenScale = scale;
    }

    /// The scales last set; negative before any.
    float roundTimerScale = -1;
    float tempTimerScale = -1;
    float screenScale = -1;
    /// The centre counter's text.
    std::string centerText;
};

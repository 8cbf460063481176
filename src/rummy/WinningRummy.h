#pragma once
// The rummy result screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class WinningRummy : public engine::Singleton<WinningRummy> {
  public:
    engine::Routine OnReceiveWinningData(engine::Json data, std::string kind) {
        engine::Log::info("WinningRummy.OnReceiveWinningData " + engine::writeJson(data) + " " + kind);
        co_return;
    }

    /// Sets the scale of the three round-timer texts; the centre one shows "-".
    void ShowRoundTimer(float scale) {
        roundTimerScale = scale;
        engine::Log::info("WinningRummy.ShowRoundTimer " + std::to_string(scale));
    }
    /// The last scale ShowRoundTimer set; negative before any.
    float roundTimerScale = -1;
};

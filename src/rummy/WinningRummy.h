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
};

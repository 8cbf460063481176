#pragma once
// The chess result screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class WinningChess : public engine::Singleton<WinningChess> {
  public:
    void OnReceiveWinningDataChess(const engine::Json& data) {
        engine::Log::info("WinningChess.OnReceiveWinningDataChess " + engine::writeJson(data));
    }
};

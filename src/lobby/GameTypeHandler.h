#pragma once
// The rummy table chooser. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class GameTypeHandler : public engine::Singleton<GameTypeHandler> {
  public:
    void SetSelectGameData(const engine::Json& data) {
        engine::Log::info("GameTypeHandler.SetSelectGameData " + engine::writeJson(data));
    }
};

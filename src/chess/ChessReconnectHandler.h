#pragma once
// The rebuild of a running chess game. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ChessReconnectHandler : public engine::Singleton<ChessReconnectHandler> {
  public:
    void ManageReconnecting(const engine::Json& data) {
        engine::Log::info("ChessReconnectHandler.ManageReconnecting " + engine::writeJson(data));
    }
};

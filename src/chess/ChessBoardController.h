#pragma once
// The chess board. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ChessBoardController : public engine::Singleton<ChessBoardController> {
  public:
    void OnReceiveTokenMovePath(const engine::Json& data) {
        engine::Log::info("ChessBoardController.OnReceiveTokenMovePath " + engine::writeJson(data));
    }
};

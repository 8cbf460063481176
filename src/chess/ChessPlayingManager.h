#pragma once
// The chess table; exists only in scene "Chess". The server link calls the handlers below through `Inst`;
// until the screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ChessPlayingManager : public engine::Singleton<ChessPlayingManager> {
  public:
    void OnReceiveChessTokenMove(const engine::Json& data) {
        engine::Log::info("ChessPlayingManager.OnReceiveChessTokenMove " + engine::writeJson(data));
    }
    void OnReceiveUserTurnStart(const engine::Json& data) {
        engine::Log::info("ChessPlayingManager.OnReceiveUserTurnStart " + engine::writeJson(data));
    }
    void OnReceiveCurrentTap(const engine::Json& data) {
        engine::Log::info("ChessPlayingManager.OnReceiveCurrentTap " + engine::writeJson(data));
    }
    void OnReceiveChessUserLeave(const engine::Json& data) {
        engine::Log::info("ChessPlayingManager.OnReceiveChessUserLeave " + engine::writeJson(data));
    }
};

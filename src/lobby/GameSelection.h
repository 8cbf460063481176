#pragma once
// The game selection screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class GameSelection : public engine::Singleton<GameSelection> {
  public:
    void OnReceiveOnlinePlayer(const engine::Json& data) {
        engine::Log::info("GameSelection.OnReceiveOnlinePlayer " + engine::writeJson(data));
    }
    void OnReceiveMassageNotification(const engine::Json& data) {
        engine::Log::info("GameSelection.OnReceiveMassageNotification " + engine::writeJson(data));
    }
};

#pragma once
// The matchmaking screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class MatchMacking : public engine::Singleton<MatchMacking> {
  public:
    void OnMatchPlayerFind(const engine::Json& data) {
        engine::Log::info("MatchMacking.OnMatchPlayerFind " + engine::writeJson(data));
    }
    void OnReceiveChessUserLeave(const engine::Json& data) {
        engine::Log::info("MatchMacking.OnReceiveChessUserLeave " + engine::writeJson(data));
    }
};

#pragma once
// The chess table's balances and clocks. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ChessPlayingUi : public engine::Singleton<ChessPlayingUi> {
  public:
    void OnReceiveUpdatePlayingUserCash(const engine::Json& data) {
        engine::Log::info("ChessPlayingUi.OnReceiveUpdatePlayingUserCash " + engine::writeJson(data));
    }
};

#pragma once
// The pool result screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class Winning : public engine::Singleton<Winning> {
  public:
    void OnReceiveWinningData(const engine::Json& data) {
        engine::Log::info("Winning.OnReceiveWinningData " + engine::writeJson(data));
    }
    void CheckOpponentAndDecideWinner(const engine::Json& data) {
        engine::Log::info("Winning.CheckOpponentAndDecideWinner " + engine::writeJson(data));
    }
};

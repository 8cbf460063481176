#pragma once
// The rummy table header. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class PlayingUIRummy : public engine::Singleton<PlayingUIRummy> {
  public:
    void setWinAmount(const std::string& text) { engine::Log::info("PlayingUIRummy.setWinAmount " + text); }
};

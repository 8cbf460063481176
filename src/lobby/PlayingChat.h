#pragma once
// The in-game chat. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class PlayingChat : public engine::Singleton<PlayingChat> {
  public:
    void DisplyMsgOnUserProfile(const engine::Json& data) {
        engine::Log::info("PlayingChat.DisplyMsgOnUserProfile " + engine::writeJson(data));
    }
    void DisplayImojiOnUserProfile(const engine::Json& data) {
        engine::Log::info("PlayingChat.DisplayImojiOnUserProfile " + engine::writeJson(data));
    }
    void SetSeverPredefineMsg(const engine::Json& data) {
        engine::Log::info("PlayingChat.SetSeverPredefineMsg " + engine::writeJson(data));
    }
};

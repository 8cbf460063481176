#pragma once
// The support chat. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class UserSupport : public engine::Singleton<UserSupport> {
  public:
    void OnReceiveUserSupport(const engine::Json& data) {
        engine::Log::info("UserSupport.OnReceiveUserSupport " + engine::writeJson(data));
    }
};

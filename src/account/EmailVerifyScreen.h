#pragma once
// The e-mail verification pop-up. The server link calls the handlers below through `Inst`; until the screen
// is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class EmailVerifyScreen : public engine::Singleton<EmailVerifyScreen> {
  public:
    void OnReceiveEmailVerification(const engine::Json& data) {
        engine::Log::info("EmailVerifyScreen.OnReceiveEmailVerification " + engine::writeJson(data));
    }
};

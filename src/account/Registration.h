#pragma once
// The registration panel. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class Registration : public engine::Singleton<Registration> {
  public:
    void OnReceiveRegistrationData(const engine::Json& data) {
        engine::Log::info("Registration.OnReceiveRegistrationData " + engine::writeJson(data));
    }
};

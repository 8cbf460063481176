#pragma once
// The automatic sign-in on start. The server link calls the handlers below through `Inst`; until the screen
// is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class LoginProcess : public engine::Singleton<LoginProcess> {
  public:
    std::string Ult;  ///< sign-in type of the road under way

    void ConnectAgain() { engine::Log::info("LoginProcess.ConnectAgain"); }
    void LoginGuest() { engine::Log::info("LoginProcess.LoginGuest"); }
};

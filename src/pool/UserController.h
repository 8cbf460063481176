#pragma once
// The pool players' turn state. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class UserController : public engine::Singleton<UserController> {
  public:
    void OnUserTurnTaken() { engine::Log::info("UserController.OnUserTurnTaken"); }
};

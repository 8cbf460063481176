#pragma once
// The wallet screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class Wallete : public engine::Singleton<Wallete> {
  public:
    void OnReceiveVerificationStatus(const engine::Json& data) {
        engine::Log::info("Wallete.OnReceiveVerificationStatus " + engine::writeJson(data));
    }
    void SetSubmittedView() { engine::Log::info("Wallete.SetSubmittedView"); }
    void OnReceiveWithdrawalData(const engine::Json& data) {
        engine::Log::info("Wallete.OnReceiveWithdrawalData " + engine::writeJson(data));
    }
};

#pragma once
// The payment-gateway callbacks. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class CashFeeCallback : public engine::Singleton<CashFeeCallback> {
  public:
    void OnReceieveCashFreeRequest(const engine::Json& data) {
        engine::Log::info("CashFeeCallback.OnReceieveCashFreeRequest " + engine::writeJson(data));
    }
};

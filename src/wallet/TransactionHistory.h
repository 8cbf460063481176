#pragma once
// The transaction history screen. The server link calls the handlers below through `Inst`; until the screen
// is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class TransactionHistory : public engine::Singleton<TransactionHistory> {
  public:
    void OnReceiveTransactionHistoryData(const engine::Json& data) {
        engine::Log::info("TransactionHistory.OnReceiveTransactionHistoryData " + engine::writeJson(data));
    }
};

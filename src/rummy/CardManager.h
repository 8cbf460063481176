#pragma once
// The rummy hand. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class CardManager : public engine::Singleton<CardManager> {
  public:
    void OnReceivePickCardFromOpenDeck(const engine::Json& data) {
        engine::Log::info("CardManager.OnReceivePickCardFromOpenDeck " + engine::writeJson(data));
    }
    void OnReceivePickCardFromCloseDeck(const engine::Json& data) {
        engine::Log::info("CardManager.OnReceivePickCardFromCloseDeck " + engine::writeJson(data));
    }
    void SetWildCardAndOpenDeck(const engine::Json& data) {
        engine::Log::info("CardManager.SetWildCardAndOpenDeck " + engine::writeJson(data));
    }
};

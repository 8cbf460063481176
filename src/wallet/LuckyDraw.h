#pragma once
// The lucky draw. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class LuckyDraw : public engine::Singleton<LuckyDraw> {
  public:
    void OnReceiveLuckyDrawData(const engine::Json& data) {
        engine::Log::info("LuckyDraw.OnReceiveLuckyDrawData " + engine::writeJson(data));
    }
    void OnReceiveParticipatedData(const engine::Json& data) {
        engine::Log::info("LuckyDraw.OnReceiveParticipatedData " + engine::writeJson(data));
    }
};

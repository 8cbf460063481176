#pragma once
// The feedback screen. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class FeedBack : public engine::Singleton<FeedBack> {
  public:
    void OnReceiveFeedbackUsers(const engine::Json& data) {
        engine::Log::info("FeedBack.OnReceiveFeedbackUsers " + engine::writeJson(data));
    }
};

#pragma once
// The pool reconnection. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ReConnectionHandler : public engine::Singleton<ReConnectionHandler> {
  public:
    void PassTurnSetDataOnTableAndResumePlaying(const engine::Json& data) {
        engine::Log::info("ReConnectionHandler.PassTurnSetDataOnTableAndResumePlaying " +
                          engine::writeJson(data));
    }
    void SetBallPositionOnTurnStartAndResumePlaying(const engine::Json& data) {
        engine::Log::info("ReConnectionHandler.SetBallPositionOnTurnStartAndResumePlaying " +
                          engine::writeJson(data));
    }
};

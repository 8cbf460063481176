#pragma once
// The pool match's per-frame synchroniser. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class PhotonPlayingManager : public engine::Singleton<PhotonPlayingManager> {
  public:
    void CheckAndMatchBallPositions(const engine::Json& data) {
        engine::Log::info("PhotonPlayingManager.CheckAndMatchBallPositions " + engine::writeJson(data));
    }
};

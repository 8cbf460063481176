#pragma once
// The pool referee and shot loop; exists only in scene "Pool". The server link calls the handlers below
// through `Inst`; until the screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class GamePlayController : public engine::Singleton<GamePlayController> {
  public:
    void OnUserExitGame(const engine::Json& data) {
        engine::Log::info("GamePlayController.OnUserExitGame " + engine::writeJson(data));
    }

    bool IsCueBallMovable = false;
    bool IsTurnTaken = false;
    /// The shooter's keep-or-pass decision; `label` is a log text.
    void TurnManagement(const std::string& label) {
        engine::Log::info("GamePlayController.TurnManagement " + label);
    }
    /// Reports the table with turn id `turnId` ("TURNPASS"); `label` is a log text.
    void ShareTableDataToOurServer(const std::string& turnId, const std::string& label) {
        engine::Log::info("GamePlayController.ShareTableDataToOurServer " + turnId + " " + label);
    }
};

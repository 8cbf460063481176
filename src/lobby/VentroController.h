#pragma once
// The running-game record and seating. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "shell/SharedEnums.h"

class VentroController : public engine::Singleton<VentroController> {
  public:
    bool isUserAlowed = false;
    bool isOpponentAlowed = false;
    bool isOpponentFind = false;
    /// Set while a running game is being rejoined.
    bool IsFromRJT = false;
    /// Money mode of the running game.
    GameMode _gameMode = GameMode::Practice;

    void OnReceiveBootValueForEightBallPool(const engine::Json& data) {
        engine::Log::info("VentroController.OnReceiveBootValueForEightBallPool " + engine::writeJson(data));
    }
    void OnReceiveBootValueForChess(const engine::Json& data) {
        engine::Log::info("VentroController.OnReceiveBootValueForChess " + engine::writeJson(data));
    }
    void SetGameTableInformation(const engine::Json& data) {
        engine::Log::info("VentroController.SetGameTableInformation " + engine::writeJson(data));
    }
    void SetAndSitPlayerOnTable(const engine::Json& data) {
        engine::Log::info("VentroController.SetAndSitPlayerOnTable " + engine::writeJson(data));
    }
    void SetChessGameTableInformation(const engine::Json& data) {
        engine::Log::info("VentroController.SetChessGameTableInformation " + engine::writeJson(data));
    }
    void SetAndSitPlayerOnChessTable(const engine::Json& data) {
        engine::Log::info("VentroController.SetAndSitPlayerOnChessTable " + engine::writeJson(data));
    }
    engine::Routine OnRecievdRJT(engine::Json data) {
        engine::Log::info("VentroController.OnRecievdRJT " + engine::writeJson(data));
        co_return;
    }
};

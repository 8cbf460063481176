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

    // Filled by the pool rejoin of the running-game record.
    engine::Json ReconnectionData = engine::Json::object();
    engine::Json UpdatedAllBallPosList = engine::Json::array();
    engine::Json UpdatedPotedBallList = engine::Json::array();
    engine::Json UpdatedSolidBallList = engine::Json::array();
    engine::Json UpdatedStripesBallList = engine::Json::array();
    engine::Json UpdateAvailableBallList = engine::Json::array();
    std::string currentTurnId;
    /// User id of the player holding the solids / the stripes; "" while undecided.
    std::string SolidUserId;
    std::string StripesUserId;
    bool IsBallDecidedFlag = false;
    bool IsRJTManged = false;

    /// Gives up the rejoin when the table did not come back.
    void CheckIfTableIsPresentOrNot() { engine::Log::info("ReConnectionHandler.CheckIfTableIsPresentOrNot"); }
};

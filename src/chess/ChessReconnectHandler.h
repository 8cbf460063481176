#pragma once
// The rebuild of a running chess game after a reconnect. Lives for the whole run (first instance wins).
// The table's set-up asks IsFromRejoin: while it is set, the set-up rebuilds the snapshot instead of
// placing the start position.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class ChessReconnectHandler : public engine::Singleton<ChessReconnectHandler> {
  public:
    /// The chess scene is opened by a rejoin.
    bool IsFromRejoin = false;

    void ManageReconnecting(const engine::Json& data) {
        engine::Log::info("ChessReconnectHandler.ManageReconnecting " + engine::writeJson(data));
    }
    /// Rebuilds the board, captured pieces, seats and turn of the snapshot; not built yet.
    void MangeCurrentGameState() { engine::Log::info("ChessReconnectHandler.MangeCurrentGameState"); }
};

#pragma once
// The pool result. The server link calls the handlers below through `Inst`; until the result screen is
// built each handler only notes the call in the log. The cash report of a winner is real: it marks the
// winner decided and sends "WD" with the winner's id.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class Winning : public engine::Singleton<Winning> {
  public:
    /// Result screens asked for, by seat (-1 none yet).
    int ScreenOpenedFor = -1;

    void OnReceiveWinningData(const engine::Json& data) {
        engine::Log::info("Winning.OnReceiveWinningData " + engine::writeJson(data));
    }
    void CheckOpponentAndDecideWinner(const engine::Json& data) {
        engine::Log::info("Winning.CheckOpponentAndDecideWinner " + engine::writeJson(data));
    }
    /// Cash: the winner is decided here and "WD" names the winner (own id for seat 0, the opponent's for 1).
    void ShareWinningData(int seat);
    /// Opens the result screen for a seat after `startWaiting` seconds (the screen comes with the match UI).
    engine::Routine SetAndOpenWinningScreen(int UserIndex, double startWaiting,
                                            engine::Json winningUsersData);
};

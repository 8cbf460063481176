#pragma once
// The realtime-room manager; run-wide. The server link calls the handlers below through `Inst`; until the
// screen is built each handler only notes the call in the log.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "shell/SharedEnums.h"

class RadivezIvarevUravere : public engine::Singleton<RadivezIvarevUravere> {
  public:
    bool IsRoomOwner = false;
    /// This device is the shooter.
    bool isServer = false;
    bool WhenOpponentLeft = false;
    /// The opponent has reported being on the table (room event 19).
    bool OpponentInPlaying = false;
    /// The pool match was rebuilt by a rejoin ("RJT_GTI"): turns come through the reconnection.
    bool IsFromRJT = false;

    void DisconnectFormPhotonServer() {
        engine::Log::info("RadivezIvarevUravere.DisconnectFormPhotonServer");
    }
    void ConectPhotonServerUsingUserData(const std::string& userId, const std::string& userName) {
        engine::Log::info("RadivezIvarevUravere.ConectPhotonServerUsingUserData " + userId + " " + userName);
    }
    void OnOpponentBallStopedEventRecieved(const engine::Json& data) {
        engine::Log::info("RadivezIvarevUravere.OnOpponentBallStopedEventRecieved " +
                          engine::writeJson(data));
    }

    // Used by the lobby: the pool search, the matchmaking start, the pool rejoin and the time-out.
    /// Keeps `tableId` as the room to rejoin and starts the repeating room-rejoin check.
    void ReConnectPlaying(const std::string& tableId) {
        engine::Log::info("RadivezIvarevUravere.ReConnectPlaying " + tableId);
    }
    /// Joins (or creates) a room of the chosen pool type, stake and level.
    void StartRandomGame() { engine::Log::info("RadivezIvarevUravere.StartRandomGame"); }
    /// Leaves the room of a pool search (`game` a pool type) and gives up its ownership; the lobby empties
    /// the search's seats and flags.
    void ClearCurrentCreatedRoom(VentroSelectionType game);
    /// A decided cash match: leaves the room and resets the match state (the room comes with the cash match).
    void ClearCurrentRoomData() { engine::Log::info("RadivezIvarevUravere.ClearCurrentRoomData"); }
    /// Waits until both devices are ready, then loads scene "Pool".
    engine::Routine WaitAndStartGame();
    void TellOponentSetMyTurn(bool cueBallMovable) {
        engine::Log::info(std::string("RadivezIvarevUravere.TellOponentSetMyTurn ") +
                          (cueBallMovable ? "true" : "false"));
    }
    /// The opponent's report that its balls stopped has arrived (the shooter decides then).
    bool opponentBallsStoped = false;
    void TellOponentSetYourTurn(bool cueBallMovable) {
        engine::Log::info(std::string("RadivezIvarevUravere.TellOponentSetYourTurn ") +
                          (cueBallMovable ? "true" : "false"));
    }
    void SetOpponentTurn(bool cueBallMovable) {
        engine::Log::info(std::string("RadivezIvarevUravere.SetOpponentTurn ") +
                          (cueBallMovable ? "true" : "false"));
    }
    void TellOpponentForDecideBall(int ballNum) {
        engine::Log::info("RadivezIvarevUravere.TellOpponentForDecideBall " + std::to_string(ballNum));
    }
    /// Room event 5: a snapshot of the balls (3 vectors per ball, cue ball first).
    void TellOpponentUpdatedBallValues(const std::vector<engine::Vec3>& snapshot) {
        engine::Log::info("RadivezIvarevUravere.TellOpponentUpdatedBallValues " +
                          std::to_string(snapshot.size() / 3) + " balls");
    }
    void SetMyTurn(bool cueBallMovable) {
        engine::Log::info(std::string("RadivezIvarevUravere.SetMyTurn ") +
                          (cueBallMovable ? "true" : "false"));
    }
};

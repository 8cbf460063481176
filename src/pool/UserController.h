#pragma once
// The pool players' turn state. The server link calls the handlers below through `Inst`; until the seats are
// built each handler only notes the call in the log.

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class UserController : public engine::Singleton<UserController> {
  public:
    void OnUserTurnTaken() { engine::Log::info("UserController.OnUserTurnTaken"); }

    bool IsTimeOut = false;
    bool IsHitCue = false;
    /// The seat with the turn: 0 this device's player, 1 the opponent.
    int current_Turn = 0;
    /// Hand-overs so far; 1 is the break.
    int turnCount = 1;
    /// Per seat: only the 8 is left of that seat's group, so it may strike the 8 first.
    std::array<bool, 2> can8BallStrike{};

    bool Can8BallStrike(int seat) const {
        return seat >= 0 && seat < static_cast<int>(can8BallStrike.size()) &&
               can8BallStrike[static_cast<std::size_t>(seat)];
    }
};

#pragma once
// The pool footer hints. Until the match UI is built each hint is only noted in the log and kept in the hint
// history.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "pool/UserController.h"

class PlayingInstructionController : public engine::Singleton<PlayingInstructionController> {
  public:
    /// Every hint shown, oldest first.
    std::vector<std::string> History;

    void ShowTimeUpInstruction() { engine::Log::info("PlayingInstructionController.ShowTimeUpInstruction"); }
    /// "You Pot the CueBall" or "Opponent Pot the CueBall", by the seat with the turn.
    void ShowCueBallPotedInstruction() {
        const bool own = !UserController::Inst || UserController::Inst->current_Turn == 0;
        Show(own ? "You Pot the CueBall" : "Opponent Pot the CueBall",
             own ? "You Pot a CueBall" : "Opponent Pot a CueBall");
    }
    /// "You" or "Opponent" followed by `msg`.
    void ShowWrongBallHitedInstruction(const std::string& msg) {
        const bool own = !UserController::Inst || UserController::Inst->current_Turn == 0;
        const std::string text = (own ? "You" : "Opponent") + msg;
        Show(text, text);
    }

  private:
    void Show(const std::string& footer, const std::string& history) {
        engine::Log::info("pool hint: " + footer);
        History.push_back(history);
    }
};

#pragma once
// The pool footer hints and the table's messages. Until the match UI is built each hint is only noted in
// the log and kept in the hint history; the result calls are noted the same way.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "pool/UserController.h"

class PlayingInstructionController : public engine::Singleton<PlayingInstructionController> {
  public:
    /// Every hint shown, oldest first.
    std::vector<std::string> History;

    void ShowTimeUpInstruction() { Show("Time Up", "Time Up"); }
    /// "You Pot the CueBall" or "Opponent Pot the CueBall", by the seat with the turn.
    void ShowCueBallPotedInstruction() {
        const bool own = Own();
        Show(own ? "You Pot the CueBall" : "Opponent Pot the CueBall",
             own ? "You Pot a CueBall" : "Opponent Pot a CueBall");
    }
    /// "You" or "Opponent" followed by `msg`.
    void ShowWrongBallHitedInstruction(const std::string& msg) {
        const std::string text = (Own() ? "You" : "Opponent") + msg;
        Show(text, text);
    }
    void ShowInstructionOnFooter(const std::string& msg) { Show(msg, msg); }
    /// The group the player now owns: "solid" or "stripes".
    void ShowBallDecision(const std::string& group) { Show("group " + group, "group " + group); }
    void ShowNoBallHitToBorderInstruction() { Show("No ball hit a cushion", "No ball hit a cushion"); }
    /// The shooter's name, then `suffix`.
    void ShowCueNotHitAnyBallInstruction(const std::string& suffix) {
        const std::string text = (Own() ? "You" : "Opponent") + suffix;
        Show(text, text);
    }
    void ShowBallInHandInstruction() { Show("Ball in hand", "Ball in hand"); }
    void ShowUserBreakingInstruction() { Show("Break", "Break"); }
    void ShowEightBallPotEarlyMsgs(const std::string& msg) { Show(msg, msg); }
    /// The winner's message; the result screen comes with the match UI.
    void ShowResultInstruction(int seat, const engine::Json&) {
        const std::string text = std::string(seat == 0 ? "You" : "Opponent") + " Won The Game.";
        Show(text, text);
    }

  private:
    static bool Own() { return !UserController::Inst || UserController::Inst->current_Turn == 0; }
    void Show(const std::string& footer, const std::string& history) {
        engine::Log::info("pool hint: " + footer);
        History.push_back(history);
    }
};

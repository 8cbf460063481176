#pragma once
// The pool turn time-out's decision: what this device does when the server reports that a turn timed out.

#include <string_view>

enum class PoolTimeOutAction {
    Nothing,
    /// The turn decision passes the turn to the opponent.
    PassToOpponent,
    /// This device takes the turn and reports the table.
    TakeTurn,
};

struct PoolTimeOutDecision {
    PoolTimeOutAction action = PoolTimeOutAction::Nothing;
    /// Taking the turn also clears the table's turn-taken flag.
    bool clearTurnTaken = false;
    /// The log label passed along with the action.
    std::string_view label;
};

/// The decision for a rejoined match or not, a time-out of this player's own turn or not, this device
/// watching (not the shooter) or not, and the opponent gone or not.
PoolTimeOutDecision DecidePoolTimeOut(bool rejoined, bool mine, bool watcher, bool left);

/// True when the time-out names the player: the id is not empty and the time-out value is the id, or ends
/// with it right after a character that cannot be part of an id (a letter or a digit).
bool PoolTimeOutIsMine(std::string_view timeout, std::string_view ownId);

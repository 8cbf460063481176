/*
 * Decides what a reported turn time-out means for this device, without touching any game state.
 * One function tests whether the time-out value names the player; the other turns that answer and
 * three more flags into an action, a flag and a log label.
 */
#include "pool/PoolTimeOut.h"

#include <cctype>

// Past the first test, watcher implies left, so the watcher branches below are the cases with the
// opponent gone. The labels are string literals, so the returned view stays valid.
PoolTimeOutDecision DecidePoolTimeOut(bool rejoined, bool mine, bool watcher, bool left) {
    using A = PoolTimeOutAction;
    // While watching with the opponent still there, the opponent's device decides.
    if (watcher && !left) return {};
    if (mine) {
        if (!rejoined) return {A::PassToOpponent, false, "TimeOut Received And Pass Turn"};
        return watcher
                   ? PoolTimeOutDecision{A::PassToOpponent, false,
                                         "In the Rejoin Case and Opponent is left and Timeout received"}
                   : PoolTimeOutDecision{A::PassToOpponent, false, "In the Rejoin case and TimeOut received"};
    }
    if (rejoined) {
        return watcher ? PoolTimeOutDecision{A::TakeTurn, true,
                                             "In the Rejoin Case and Opponent is Left And Turn Pass"}
                       : PoolTimeOutDecision{A::TakeTurn, true,
                                             "In the Rejoin Case and TimeOut Received And Turn Pass"};
    }
    // Of the four cases that take the turn, this last one, neither rejoined nor watching, leaves
    // the turn-taken flag alone.
    return watcher ? PoolTimeOutDecision{A::TakeTurn, true, "Time Out Received and Turn Pass On Oponent Left"}
                   : PoolTimeOutDecision{A::TakeTurn, false, "Time Out Received And Turn Pass"};
}

bool PoolTimeOutIsMine(std::string_view timeout, std::string_view ownId) {
    // An empty id would match the end of any value, and a value shorter than the id would make the
    // subtraction below wrap around.
    if (ownId.empty() || timeout.size() < ownId.size()) return false;
    if (timeout.substr(timeout.size() - ownId.size()) != ownId) return false;
    if (timeout.size() == ownId.size()) return true;
    // The character before the id decides: with id "42", "turn:42" matches because of the colon,
    // while "142" does not, since "1" could belong to a longer id. The unsigned cast is needed
    // because isalnum is undefined for negative char values.
    const unsigned char before = static_cast<unsigned char>(timeout[timeout.size() - ownId.size() - 1]);
    return !std::isalnum(before);
}

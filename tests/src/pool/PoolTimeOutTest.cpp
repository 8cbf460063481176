// The pool turn time-out: the decision row by row, and whose time-out it is.

#include <gtest/gtest.h>

#include "pool/PoolTimeOut.h"

namespace {

using A = PoolTimeOutAction;

// The four flags stand in the order DecidePoolTimeOut takes them, followed by the decision wanted.
struct Row {
    bool rejoined, mine, watcher, left;
    A action;
    bool clearTurnTaken;
    const char* label;
};

TEST(PoolTimeOut, DecidesEveryRowOfTheTable) {
    // All sixteen combinations of the four flags. A watcher whose opponent has not left does
    // nothing. In the other rows the player's own time-out passes the turn, and the opponent's
    // takes it. clearTurnTaken is set only when the turn is taken and the player has rejoined or
    // is a watcher.
    const Row rows[] = {
        {true, true, true, false, A::Nothing, false, ""},
        {true, true, true, true, A::PassToOpponent, false,
         "In the Rejoin Case and Opponent is left and Timeout received"},
        {true, true, false, false, A::PassToOpponent, false, "In the Rejoin case and TimeOut received"},
        {true, true, false, true, A::PassToOpponent, false, "In the Rejoin case and TimeOut received"},
        {true, false, true, false, A::Nothing, false, ""},
        {true, false, true, true, A::TakeTurn, true, "In the Rejoin Case and Opponent is Left And Turn Pass"},
        {true, false, false, false, A::TakeTurn, true,
         "In the Rejoin Case and TimeOut Received And Turn Pass"},
        {true, false, false, true, A::TakeTurn, true,
         "In the Rejoin Case and TimeOut Received And Turn Pass"},
        {false, true, true, false, A::Nothing, false, ""},
        {false, true, true, true, A::PassToOpponent, false, "TimeOut Received And Pass Turn"},
        {false, true, false, false, A::PassToOpponent, false, "TimeOut Received And Pass Turn"},
        {false, true, false, true, A::PassToOpponent, false, "TimeOut Received And Pass Turn"},
        {false, false, false, false, A::TakeTurn, false, "Time Out Received And Turn Pass"},
        {false, false, false, true, A::TakeTurn, false, "Time Out Received And Turn Pass"},
        {false, false, true, false, A::Nothing, false, ""},
        {false, false, true, true, A::TakeTurn, true, "Time Out Received and Turn Pass On Oponent Left"},
    };
    for (const Row& r : rows) {
        const PoolTimeOutDecision d = DecidePoolTimeOut(r.rejoined, r.mine, r.watcher, r.left);
        // Spells out the flags for the failure text, since labels repeat between rows and are
        // empty where nothing happens.
        const std::string row = std::string("rejoined ") + (r.rejoined ? "yes" : "no") + ", mine " +
                                (r.mine ? "yes" : "no") + ", watcher " + (r.watcher ? "yes" : "no") +
                                ", left " + (r.left ? "yes" : "no");
        EXPECT_EQ(d.action, r.action) << row;
        EXPECT_EQ(d.clearTurnTaken, r.clearTurnTaken) << row;
        // Compared as text, so the characters count and not the address of the literal.
        EXPECT_EQ(d.label, std::string_view(r.label)) << row;
    }
}

TEST(PoolTimeOut, IsMineOnlyWhenItNamesThePlayersIdExactly) {
    struct Case {
        const char* timeout;
        const char* id;
        bool mine;
    };
    // In the matching rows the id ends the text, and what stands before it matters: '_' and ':'
    // are accepted, the letter in "xu-17" is not. An empty id needs its own rule, because any text
    // ends with an empty string. "7" is shorter than the id and cannot hold it.
    const Case cases[] = {
        {"u-17", "u-17", true},
        {"timeout_u-17", "u-17", true},
        {"tbl:u-17", "u-17", true},
        {"u-117", "u-17", false},  // another player whose id ends the same way
        {"xu-17", "u-17", false},
        {"u-17", "", false},  // no id yet: never mine
        {"", "", false},
        {"7", "u-17", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolTimeOutIsMine(c.timeout, c.id), c.mine) << c.timeout << " / " << c.id;
}

}  // namespace

// The keep-or-pass rule of a shot, for both games.

#include <gtest/gtest.h>

#include "pool/GamePlayController.h"

namespace {

struct Case {
    const char* name;
    // Filled by position: the five flags come first, in the order the table names, and two swapped
    // flags would still compile.
    ShotFacts facts;
    bool keeps;
};

// The games differ when something drops without a valid pot: in 8-ball that keeps the turn at
// turnCount 0 and loses it at 1, in 9-ball it is the reverse. A scratch or a wrong first contact
// loses the turn even where the pot alone would keep it.
TEST(KeepsTurn, TableOfShots) {
    const Case cases[] = {
        // 8-ball: nineBall, wrong first contact, scratch, anything potted, valid pot, turnCount
        {"8: own group potted", {false, false, false, true, true, 3}, true},
        {"8: nothing potted", {false, false, false, false, false, 3}, false},
        {"8: only the opponent's balls", {false, false, false, true, false, 3}, false},
        {"8: only the opponent's balls on turn 0", {false, false, false, true, false, 0}, true},
        {"8: own ball with a scratch", {false, false, true, true, true, 3}, false},
        {"8: own ball after a wrong first ball", {false, true, false, true, true, 3}, false},
        {"8: the break, nothing valid", {false, false, false, true, false, 1}, false},
        // 9-ball
        {"9: the lowest potted", {true, false, false, true, true, 4}, true},
        {"9: the break pots something legally", {true, false, false, true, false, 1}, true},
        {"9: legal shot, nothing potted", {true, false, false, false, false, 4}, false},
        {"9: wrong first contact pots the lowest", {true, true, false, true, true, 4}, false},
        {"9: a scratch on the break", {true, false, true, true, false, 1}, false},
        {"9: turn 0 is no exemption", {true, false, false, true, false, 0}, false},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row's name says which one
    // failed.
    for (const Case& c : cases) EXPECT_EQ(KeepsTurn(c.facts), c.keeps) << c.name;
}

}  // namespace

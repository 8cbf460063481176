/*
 * Holds the level table and finds a row by one of its names. The three lookups share one linear
 * search and differ only in the column they compare. The table is built on the first call and
 * never changes, so returned pointers stay valid while the program runs.
 */
#include "lobby/GameLevels.h"

namespace {

// Returns the earliest matching row, so row order would decide between duplicates.
template <class Match>
const GameLevel* first(Match match) {
    for (const GameLevel& l : GameLevels()) {
        if (match(l)) return &l;
    }
    return nullptr;
}

}  // namespace

const std::vector<GameLevel>& GameLevels() {
    // The columns spell a level differently and are compared exactly: button "towX" finds the
    // "2x_diamond" row, while button "2x_diamond" finds nothing.
    static const std::vector<GameLevel> table = {
        {"rabit", "Rabit", "rabit", "rabit", "ConfirmRabbit", "Rabbit", nullptr},
        {"antelope", "Antelope", "antelope", "antelope", "ConfirmAntelope", "Antelope", nullptr},
        {"falcon", "Falcon", "falcon", "falcon", "ConfirmFalcon", "Falcon", nullptr},
        {"sailfish", "SailFish", "sailfish", "sailfish", "ConfirmSailfish", "Sailfish", nullptr},
        {"chitah", "Chitah", "chitah", "chitah", "ConfirmChitah", "Cheetah", nullptr},
        {"bronze", "Bronze", "Bronze", "bronze", nullptr, nullptr, "Bronze"},
        {"silver", "Silver", "Silver", "silver", nullptr, nullptr, "Silver"},
        {"golden", "Golden", "Golden", "golden", nullptr, nullptr, "Golden"},
        {"ruby", "Ruby", "Ruby", "ruby", nullptr, nullptr, "Ruby"},
        {"crown", "Crown", "Crown", "crown", nullptr, nullptr, "Crown"},
        {"god", "God", "God", "god", nullptr, nullptr, "God"},
        {"diamond", "Daimond", "Daimond", "diamond", nullptr, nullptr, "Diamond"},
        {"2x_diamond", "TwoX_Diamond", "TwoX_Diamond", "towX", nullptr, nullptr, "TwoXDiamond"},
    };
    return table;
}

const GameLevel* GameLevelOfType(std::string_view levelType) {
    return first([&](const GameLevel& l) { return levelType == l.levelType; });
}

const GameLevel* GameLevelOfButton(std::string_view button) {
    return first([&](const GameLevel& l) { return button == l.button; });
}

const GameLevel* GameLevelConfirmedBy(std::string_view popUpType) {
    // Pool rows have no popUpType; the null test must come first, because comparing a string_view
    // with a null pointer is undefined.
    return first([&](const GameLevel& l) { return l.popUpType && popUpType == l.popUpType; });
}

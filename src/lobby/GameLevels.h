#pragma once
// The chess and pool levels, one row each: the stake list's name of the level, the dashboard's card and
// button, and how a chess level is confirmed. The dashboard and the pop-up actions read this table; a new
// level is one new row.

#include <string_view>
#include <vector>

struct GameLevel {
    const char* levelType;  ///< "leveltype" of the stake list; the level a chess entry sends
    const char* card;       ///< the dashboard's card object
    const char* stored;     ///< the table type kept with the stake (also a pool level's card)
    const char* button;     ///< the dashboard button's name
    const char* popUpType;  ///< chess only: the confirmation's PopUpType; null for pool
    const char* word;       ///< chess only: the level's word in the confirmation
    const char* poolType;   ///< pool only: the table type of the search; null for chess
};

const std::vector<GameLevel>& GameLevels();
/// The level of that stake-list name, button or confirmation PopUpType; null for none.
const GameLevel* GameLevelOfType(std::string_view levelType);
const GameLevel* GameLevelOfButton(std::string_view button);
const GameLevel* GameLevelConfirmedBy(std::string_view popUpType);

#pragma once
// The running-game record's seat records, filled from the seat events of a pool or chess match, and the
// level card of the chess and pool dashboard.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

/// One seat of a match: what a pool and a chess seat both carry.
struct PoolUsersData {
    std::string UserName;
    float UserTurn = 0;
    std::string UserId;
    std::string UserProfilePic;  ///< avatar number as text
    double UserChips = 0;
    std::int32_t Index = -1;
};

/// One chess seat: a seat with the chess table's values.
struct ChessUsersData : PoolUsersData {
    ChessUsersData() { Index = -1; }
    double UserCash = 0;
    std::int32_t UserSeatIndex = -1;
    std::int32_t UserTimer = 0;
    std::string Token;
    double CurrentGameBootValue = 0;
    std::vector<std::int32_t> MyKilledTokenList;
};

/// One pool or chess level card.
struct PoolTableData {
    std::string PoolTableType;
    double Prize = 0;
    double Fee = 0;
};

/// A pool seat from its seat object ("name", "userId", "pp", "turn", "chips", "index"); none when a key is
/// missing or a value does not parse.
std::optional<PoolUsersData> ReadPoolSeat(const engine::Json& seat);
/// A chess seat: the pool seat's keys and "token", "timer", "cash", "bv", "si" and "killed"; none the same.
std::optional<ChessUsersData> ReadChessSeat(const engine::Json& seat);

#pragma once
// One chess seat, filled from the seat events by the running-game record.

#include <cstdint>
#include <string>
#include <vector>

struct ChessUsersData {
    std::string UserName;
    float UserTurn = 0;
    std::string UserId;
    std::string UserProfilePic;  ///< avatar number as text
    double UserChips = 0;
    double UserCash = 0;
    std::int32_t Index = 0;
    std::int32_t UserSeatIndex = 0;
    std::int32_t UserTimer = 0;
    std::string Token;
    double CurrentGameBootValue = 0;
    std::vector<std::int32_t> MyKilledTokenList;
};

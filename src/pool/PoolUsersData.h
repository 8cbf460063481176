#pragma once
// The pool records the lobby fills: one seat of a match, and one level card of the chess and pool dashboard.

#include <cstdint>
#include <string>

/// One pool seat.
struct PoolUsersData {
    std::string UserName;
    float UserTurn = 0;
    std::string UserId;
    std::string UserProfilePic;  ///< avatar number as text
    double UserChips = 0;
    std::int32_t Index = -1;
};

/// One pool or chess level card.
struct PoolTableData {
    std::string PoolTableType;
    double Prize = 0;
    double Fee = 0;
};

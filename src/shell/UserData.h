#pragma once
// The record of one player as the client knows it. It holds no password.

#include <cstdint>
#include <string>

class UserData {
  public:
    std::string Id;  ///< server id; sent as "uid" or "_id"
    std::string Name;
    std::string EmailId;         ///< "" when the player has none
    std::string MobileNumber;    ///< as the server sends it
    std::string ProfilePicture;  ///< avatar number as text
    std::string Ult;             ///< sign-in type: "guest", "google", "FB"
    double Chips = 0;            ///< practice chips
    double Cash = 0;             ///< total cash balance
    double WinningCash = 0;      ///< withdrawable part
    double DepositCash = 0;
    double BonusCash = 0;
    std::string GameType;        ///< game of the table the player is still seated at
    std::string CurrentTableId;  ///< "" when none
    std::int32_t ProfileSize = 0;
    std::string UserProfilePicture;  ///< address or file path of the photo last loaded
    std::string UserUniqueId;        ///< public unique id
};

#pragma once
// Keys of the key-value preferences. A missing key reads as "" (or 0 for a number); log-out deletes all.

#include <string_view>

struct PrefKeys {
    // "True" / "False", written "True" by the first start.
    static constexpr std::string_view BGSound = "BGSound";
    static constexpr std::string_view BTNSound = "BTNSound";
    static constexpr std::string_view Vibration = "Vibration";
    static constexpr std::string_view PlayingSound = "PlayingSound";
    /// Integer 0 to 3, written 3 by the first start.
    static constexpr std::string_view BGVolume = "BGVolume";
    /// Sign-in type of the first sign-in since the last log-out.
    static constexpr std::string_view ULT = "ULT";
    /// Sign-in type of the latest sign-in answer.
    static constexpr std::string_view ult = "ult";
    static constexpr std::string_view USERNAME = "USERNAME";
    static constexpr std::string_view EMAILID = "EMAILID";
    static constexpr std::string_view MOBILE = "MOBILE";
    static constexpr std::string_view GoogleID = "GoogleID";
    /// "T" while the app is paused, "F" otherwise.
    static constexpr std::string_view APP_PAUSE = "APP_PAUSE";
    static constexpr std::string_view isFromReconnection = "isFromReconnection";
    static constexpr std::string_view AssetLoaded = "AssetLoaded";
};

#pragma once
// Run-wide shared values: resource folders, scene names, the player's and the opponent's pictures, the
// maintenance flags, the avatar- and name-changed events and the input validators. First instance wins.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextureSprite.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Singleton.h"

class GlobalClass : public engine::Singleton<GlobalClass> {
  public:
    std::string dashboardFolder = "sprites/dashboard/";
    std::string MainDashBoardFolderEightBallPool = "sprites/dashboard_eightballpool/";
    std::string PlayingFolderEightBallPool = "sprites/playing_eightballpool/";
    std::string SettingFolder = "sprites/settings/";
    std::string MaterialFolder = "material/PoolTable_Material/";
    std::string InformationFolder = "sprites/Info/";
    std::string ReffPrgrmFolder = "sprites/Reff_programme/";
    std::string PrefabeFolder = "_prefabs/";
    std::string ChessPlayingFolder = "chess_playing/";
    /// The player's current picture; none until one is loaded.
    std::shared_ptr<const engine::TextureSprite> _userProfile;
    /// The opponent's picture; emptied when a chess or pool match is left.
    std::shared_ptr<const engine::TextureSprite> _opponentProfile;
    bool isUnderMaintenance = false;
    bool isGoingUnderMaintenance = false;

    // Scene names.
    static constexpr std::string_view Rummy = "Rummy";
    static constexpr std::string_view Chess = "Chess";
    static constexpr std::string_view RummyDashboard = "RumyyDashboard";
    static constexpr std::string_view PoolChessDashboard = "EightBallPoolDashboard";
    static constexpr std::string_view Login = "Login";
    static constexpr std::string_view GameSelection = "GameSelection";

    /// Raised with the new avatar number; add and remove swap the list by compare-and-swap.
    static inline engine::StaticEvent<std::int32_t> OnUpdateUserAvtar;
    /// Raised with the new user name.
    static inline engine::StaticEvent<std::string> OnUpdateUserName;

    /// Calls every avatar-changed callback with the number.
    static void UpdateUserAvtar(std::int32_t avtaarId);
    /// Calls every name-changed callback with the name.
    static void UpdateUserName(const std::string& userName);
    /// The name of the active scene ("" before any scene).
    static std::string GetCurrentScene();

    // Validators.
    /// True when the text contains an address of lower-case letters and digits anywhere.
    static bool IsValidEmail(std::string_view email);
    /// At least one character, the first not a line feed, and no blank.
    static bool IsValidPass(std::string_view pass);
    /// Exactly ten digits.
    static bool IsMobileNumberAlso(std::string_view number);
    /// Exactly twelve digits.
    static bool IsValidAdharNumber(std::string_view number);
    /// Five letters, four digits, one letter (either case).
    static bool IsValidPanCardNumer(std::string_view pannumber);
};

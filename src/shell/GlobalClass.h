#pragma once
// Run-wide shared values: resource folders, scene names, the player's and the opponent's pictures, the
// maintenance flags, the avatar- and name-changed events and the input validators. First instance wins.
//
// It also routes a picture the image picker handed over (BriskoNativeListener sets `isUploadImage` and
// `filePathProfile`): once per frame it shows the "Uploading..." overlay, reads and decodes the picked file
// into `Icon` (off the main thread) and, by the document tag in `CameraOpenFrom`, hands path and picture to
// the document form (HandOver::RouteDocumentPicture), which stores the path, starts the upload and shows the
// preview. A picture it cannot route never leaves the overlay up: it stops the overlay and says why in the
// log.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextureSprite.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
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

    // Picked-picture routing.
    /// A picked picture waits to be routed at the next frame.
    bool isUploadImage = false;
    /// The picked picture's file path as the picker gave it.
    std::string filePathProfile;
    /// The last picked picture, decoded; none until one is read.
    std::shared_ptr<const engine::TextureSprite> Icon;
    /// Which document the next picked picture is for; set by the document form, never reset here.
    std::string CameraOpenFrom;

    // The document tags the form sets and the routing reads.
    static constexpr std::string_view kPanCardTag = "UploadPanCard";
    static constexpr std::string_view kAdharFrontTag = "UploadAdharCard";
    static constexpr std::string_view kAdharBackTag = "UploadAdharCardBack";
    /// One name for the licence photo in the form and in the routing.
    static constexpr std::string_view kLicenseTag = "UploadLicense";
    /// The bank form's tag: a picture for it is read and routed nowhere.
    static constexpr std::string_view kBankDetailsTag = "UploadBankDetais";
    struct DocumentRoute {
        std::string_view tag;
        std::string_view docType;  ///< the upload's document type
    };
    static constexpr std::array<DocumentRoute, 4> kDocumentRoutes{{
        {kPanCardTag, "pan"},
        {kAdharFrontTag, "adharfront"},
        {kAdharBackTag, "adharback"},
        {kLicenseTag, "license"},
    }};
    /// The alert for a picked file that cannot be read.
    static constexpr const char* kUnreadablePictureMessage =
        "The picture could not be read. Please pick it again.";
    /// The document type of a tag; "" for any other tag.
    static std::string_view DocTypeOf(std::string_view tag);

    /// False: the picked file is read and decoded on the main thread (tests that count frames); true, on a
    /// worker, the routing waiting for it.
    static inline bool DecodeOffMainThread = true;

    void Update() override;
    /// Reads the picture at `filePath` (under the persistent-data folder unless absolute) and routes it.
    void UploadPhotoinForeGround(const std::string& filePath);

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

  private:
    engine::Routine RoutePicture(std::string filePath);
};

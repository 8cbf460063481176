#pragma once
// The state of the run (the signed-in player, the opponent, the device, the running pool table, the rummy
// lobby mode, referral data, queues of early messages) and the helpers every subsystem calls: scene
// loading with memory clean-up, picture loading, sharing a text, the Indian number format, log-out and
// vectors from JSON. First instance wins.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "shell/SharedEnums.h"
#include "shell/UserData.h"

namespace engine {
class Image;
class ScrollRect;
class SceneObject;
}  // namespace engine

class GS : public engine::Singleton<GS> {
  public:
    UserData _userData;
    UserData _opponentData;
    std::string DEVICE_Id;
    /// Device model, one blank, device kind ("Handheld").
    std::string OS_Info;
    /// Operating-system description.
    std::string DEVICE_Info;
    /// "ios" on an iPhone, else "android".
    std::string DEVICE_Type;
    /// Access token of a social sign-in.
    std::string AT;
    std::string CurrentPoolPlayingTableId;
    std::string AfterProfileAPIResProfilePath;
    std::string RFCCode;
    std::string RFCLink;
    bool IsUserProfileLoadedOnMatchMaking = false;
    bool ISOpponentProfileLoadedOnMAtchMaking = false;
    bool IsNewUser = false;
    RummyPlayingMode _rummyPlayingMode = RummyPlayingMode::None;
    /// 1 verified; -1 until the sign-in answer arrives.
    std::int32_t IsMobileVerified = -1;
    /// Chess and pool messages that arrived before their table existed.
    engine::Json RemainingEventList = engine::Json::array();
    std::string DASHBOARDPNGFOLDER = "Rummy/";
    std::string PrefabFolder = "Rummy/PlayingPrefab/";
    bool isPaymentRun = false;
    engine::Json RemainingEventListForMobile = engine::Json::array();
    engine::Json RemainingEventListForOTP = engine::Json::array();

    /// Callbacks taking the chips and the cash balance; screens add theirs while enabled.
    static inline engine::MainThreadEvent<double, double> OnupdateChips;

    /// Calls every OnupdateChips callback.
    static void UpdateChips(double chipsVal, double cashVal);
    /// The signed-in player's server id, or "" when nobody is signed in (or there is no GS).
    static std::string SignedInPlayerId();

    void Awake() override;
    /// Sets DEVICE_Type from the platform.
    void SetDeviceType();

    /// (x, y, z) from "x", "y", "z"; (0, 0, 0) when one is missing; none when one is not a number.
    static std::optional<engine::Vec3> GetVectorOfJson(const engine::Json& data);
    /// The same from "rotx", "roty", "rotz".
    static std::optional<engine::Vec3> GetRotationVector(const engine::Json& data);

    /// Loads a picture into `icon` (online: a web address; offline: a file path) while GS is enabled.
    void LoadIMG(const std::string& url, bool isOnline, engine::Image* icon);
    /// The picture loader, a waiting routine on GS.
    engine::Routine Load(std::string url, bool IsOnline, engine::Handle<engine::Image> icon);

    /// Deletes every preference, empties the player's identity and opens scene "Login".
    void LogOutFormVentro();
    /// Opens the share chooser for `msg`; `url` is not used.
    static void Share(const std::string& msg, const std::string& url);
    /// The card picture at resource path "Cards/" + name, or none.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view name) const;
    /// The amount in Indian digit grouping ("1,00,000", "12.50", "-1,500"); none when not a decimal number.
    static std::optional<std::string> GetIndianFormat(std::string_view inr);
    /// Grows a pop-up panel to full size: after 0.1 s, over 0.3 s, with a spring.
    static void OpenPanelWithAnim(engine::SceneObject& panel);
    /// Shrinks a pop-up panel to nothing over 0.1 s, easing in with a back swing.
    static void ClosePanelWithAnim(engine::SceneObject& panel);
    /// A waiting routine the caller starts: after `startwait` s, puts the scroll view's content back at the
    /// top (anchored y 0) with scrolling off, and turns scrolling on again 0.5 s later.
    static engine::Routine SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect> scrollObj,
                                                       float startwait);
    /// Collects garbage and starts unloading every asset nothing uses.
    void freeMemory();
    /// The shared scene loader, a waiting routine the caller starts.
    engine::Routine LoadScene(std::string sceneName);

  private:
    void ShowLoadedPicture(const std::string& url, const std::shared_ptr<engine::Texture>& texture,
                           engine::Image& icon, bool online);
};

/*
 * Implements the helpers that work across frames or reach into other subsystems. LoadIMG starts
 * Load, and Load ends in ShowLoadedPicture, which fills the image and records the picture for the
 * player or the opponent, here and in GlobalClass. Load, LoadScene and SetScrollFromStart_Vertical
 * are coroutines, so they take strings by value and scene components by handle, and test a handle
 * again after a wait. Log-out clears the state held here first, then lets other subsystems forget
 * theirs through HandOver, and changes scene last.
 */
#include "shell/GS.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/TextureSprite.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginStandIns.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"

namespace {

/// Pause before an online picture is asked for again after a transport error.
constexpr double kPictureRetrySeconds = 2.0;

// Reads three named fields as a vector, shared by the position and the rotation reader. The test
// for missing fields comes first and wins: {"x": true, "y": 1} lacks z, so it gives (0, 0, 0) and
// x is never converted. With all three present, one that does not read as a float gives none.
std::optional<engine::Vec3> vectorOf(const engine::Json& data, const char* kx, const char* ky,
                                     const char* kz) {
    const engine::Json* x = engine::getField(data, kx);
    const engine::Json* y = engine::getField(data, ky);
    const engine::Json* z = engine::getField(data, kz);
    if (!x || !y || !z) return engine::Vec3{0, 0, 0};
    const auto fx = engine::readFloat(*x), fy = engine::readFloat(*y), fz = engine::readFloat(*z);
    if (!fx || !fy || !fz) return std::nullopt;
    return engine::Vec3{*fx, *fy, *fz};
}

}  // namespace

std::string GS::SignedInPlayerId() {
    return Inst ? Inst->_userData.Id : std::string();
}

void GS::UpdateChips(double chipsVal, double cashVal) {
    OnupdateChips.raise(chipsVal, cashVal);
}

void GS::Awake() {
    DEVICE_Id = engine::Device::uniqueId();
    OS_Info = engine::Device::model() + " " + engine::Device::kind();
    DEVICE_Info = engine::Device::osDescription();
    SetDeviceType();
}

void GS::SetDeviceType() {
    DEVICE_Type = engine::Device::platform() == engine::Platform::IPhone ? "ios" : "android";
}

std::optional<engine::Vec3> GS::GetVectorOfJson(const engine::Json& data) {
    return vectorOf(data, "x", "y", "z");
}

std::optional<engine::Vec3> GS::GetRotationVector(const engine::Json& data) {
    return vectorOf(data, "rotx", "roty", "rotz");
}

void GS::LoadIMG(const std::string& url, bool isOnline, engine::Image* icon) {
    if (!isActiveAndEnabled()) return;
    startCoroutine(Load(url, isOnline, engine::Handle<engine::Image>(icon)), "Load");
}

// The url is a by-value parameter because the coroutine outlives the call that started it; a
// reference could dangle after the first wait. A file is tried once and a failure is only logged,
// while an online picture is asked for until an answer arrives or the image is gone.
engine::Routine GS::Load(std::string url, bool IsOnline, engine::Handle<engine::Image> icon) {
    if (!IsOnline) {
        std::string error;
        const auto bytes = engine::Files::readAllBytes(url, &error);
        if (!bytes) {
            engine::Log::warning("picture file \"" + url + "\" cannot be read: " + error);
            co_return;
        }
        const engine::ImageDecodeResult decoded = engine::ImageCodec::decode(*bytes);
        if (!decoded) {
            engine::Log::warning("picture file \"" + url + "\" is not a picture: " + decoded.error);
            co_return;
        }
        if (icon) ShowLoadedPicture(url, decoded.texture, *icon, false);
        co_return;
    }
    for (;;) {
        // Tested at the top of each pass, so the retry loop ends once the image has been
        // destroyed, even during the pause.
        if (!icon) {
            engine::Log::info("picture \"" + url + "\" is no longer wanted: its image is gone");
            co_return;
        }
        const auto request = engine::HttpClient::main().getPicture(url);
        // A named awaiter: g++ 12 destroys a lambda made inside a co_await expression twice.
        engine::WaitUntil answered([request] { return request->isDone(); });
        co_await answered;
        const engine::WebRequestResult& result = request->result();
        // Only a transport error leads to another try. An answer without a texture ends the
        // loading and leaves the image as it was.
        if (!result.transportError) {
            // The image may have been destroyed while the request ran, so the handle is tested
            // again before it is dereferenced.
            if (result.texture && icon) ShowLoadedPicture(url, result.texture, *icon, true);
            co_return;
        }
        engine::Log::warning("picture \"" + url + "\" failed (" + result.error + "); asking again in 2 s");
        co_await engine::WaitSeconds(kPictureRetrySeconds);
    }
}

void GS::ShowLoadedPicture(const std::string& url, const std::shared_ptr<engine::Texture>& texture,
                           engine::Image& icon, bool online) {
    // One shared sprite serves both the image on screen and the copy in GlobalClass, so the
    // picture stays alive there after the image is gone.
    auto picture = std::make_shared<const engine::TextureSprite>(texture);
    icon.setSprite(picture);
    GlobalClass* global = GlobalClass::Inst.get();
    // The image's object name decides whose picture this is, so renaming that object in the scene
    // changes where the url is stored. A picture from a file takes the other branch whatever the
    // name, and counts as the player's.
    if (online && icon.name() == "OpponentProfilePicture_Matchmaking") {
        _opponentData.UserProfilePicture = url;
        if (global) global->_opponentProfile = picture;
        ISOpponentProfileLoadedOnMAtchMaking = true;
    } else {
        if (online && icon.name() == "UserProfilePicture_MatchMaking")
            IsUserProfileLoadedOnMatchMaking = true;
        _userData.UserProfilePicture = url;
        if (global) global->_userProfile = picture;
    }
    if (online && Preloader::Inst) Preloader::Inst->stopPreLoader();
}

void GS::LogOutFormVentro() {
    // Preferences and identity are emptied before the hooks run, so a hook that asks
    // SignedInPlayerId already gets "". The scene is loaded last, after each subsystem has had its
    // turn.
    Prefs::Get().deleteAll();
    _userData.Id = "";
    _userData.Name = "";
    _userData.EmailId = "";
    _userData.ProfilePicture = "";
    _userData.Chips = 0;
    for (const auto& [subsystem, forget] : HandOver::OnLoggedOut) {
        if (forget) forget();
    }
    HandOver::StopDashBoardBgSound();
    engine().loadScene(std::string(GlobalClass::Login));
}

void GS::Share(const std::string& msg, const std::string& /*url*/) {
    engine::Log::info("<Color=blue><b>♥ Share ♥</b></Color>");
    engine::Log::info("♥ • SHARE BTN CALL • ♥");
    using engine::PluginStandIns;
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    // The text is put into a send intent, which is wrapped in a chooser and started from the
    // current activity. A PluginError at any step skips the remaining ones and is logged, so the
    // caller is not told of the failure.
    try {
        engine::PluginRef intent = bridge.create(PluginStandIns::kIntent);
        bridge.call(intent, "setAction", {bridge.getStatic(PluginStandIns::kIntent, "ACTION_SEND")});
        bridge.call(intent, "setType", {"text/plain"});
        bridge.call(intent, "putExtra", {bridge.getStatic(PluginStandIns::kIntent, "EXTRA_TEXT"), msg});
        const engine::PluginValue chooser =
            bridge.callStatic(PluginStandIns::kIntent, "createChooser", {intent, "invite Your Friend"});
        bridge.call(bridge.currentActivity(), "startActivity", {chooser});
    } catch (const engine::PluginError& e) {
        engine::Log::error(std::string("share failed: ") + e.what());
    }
}

std::shared_ptr<const engine::Sprite> GS::GetSprite(std::string_view name) const {
    engine::AssetLookup* assets = engine::AssetLookup::of(engine());
    return assets ? assets->sprite("Cards/" + std::string(name)) : nullptr;
}

std::optional<std::string> GS::GetIndianFormat(std::string_view inr) {
    const std::optional<double> amount = engine::parseDouble(inr);
    if (!amount) return std::nullopt;
    // Two decimals are always produced first and a fraction of "00" is cut afterwards: 100000
    // becomes "1,00,000.00" and then "1,00,000", while 12.5 stays "12.50".
    std::string text = engine::formatGrouped(*amount, 2, engine::DigitGrouping::Indian);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.compare(point + 1, std::string::npos, "00") == 0)
        text.resize(point);
    // A tiny negative amount can round to "-0.00", which the cut above turns into "-0"; the sign
    // is dropped so that zero reads the same from either side.
    if (text == "-0") text = "0";
    return text;
}

// With the delay, the panel reaches full size 0.4 s after the call. Only the scale is animated;
// the object is not activated here.
void GS::OpenPanelWithAnim(engine::SceneObject& panel) {
    engine::Tweens::scale(panel, engine::Vec3::one(), 0.3).setDelay(0.1).setEase(engine::Ease::Spring);
}

void GS::ClosePanelWithAnim(engine::SceneObject& panel) {
    // The object stays active at scale zero, ready for OpenPanelWithAnim to grow it again.
    engine::Tweens::scale(panel, engine::Vec3{0, 0, 0}, 0.1).setEase(engine::Ease::InBack);
}

engine::Routine GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect> scrollObj,
                                                float startwait) {
    co_await engine::WaitSeconds(startwait);
    if (!scrollObj) co_return;
    // Scrolling is off while the content is moved and for the half second after it, so that the
    // view does not move the content itself in the meantime.
    scrollObj->setEnabled(false);
    if (engine::RectTransform* content = scrollObj->content()) {
        // The whole position is read and only y replaced, which keeps the content's x and z.
        engine::Vec3 at = content->anchoredPosition3D();
        at.y = 0;
        content->setAnchoredPosition3D(at);
    }
    co_await engine::WaitSeconds(0.5);
    // The view may have been destroyed during the wait, so the handle is tested a second time.
    if (scrollObj) scrollObj->setEnabled(true);
}

void GS::freeMemory() {
    engine().unloadUnusedAssets();
}

engine::Routine GS::LoadScene(std::string sceneName) {
    engine::Log::info("<b>___In The Load Scree____</b>" + sceneName);
    // Unused assets are released before the new scene loads, so the clean-up does not compete with
    // the loading. The wait is skipped when the operation has already finished; the 0.1 s pause
    // follows either way.
    const auto unloading = engine().unloadUnusedAssets();
    if (!unloading->isDone()) co_await engine::WaitOperation(unloading);
    co_await engine::WaitSeconds(0.1);
    engine().loadScene(std::move(sceneName));
}

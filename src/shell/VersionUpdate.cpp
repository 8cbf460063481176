/*
 * Shows the update pop-up and carries out the player's choice. Awake finds the texts and buttons
 * below this object, Show fills them for an optional or a mandatory update, and OnClickBtn passes
 * the button name on to the update or the later path. Whether the update is mandatory is kept only
 * in the second button's label, which Update_Leter reads back.
 */
#include "shell/VersionUpdate.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PluginError.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"
#include "shell/ErrorPopUp.h"
#include "shell/HandOver.h"
#include "shell/InAppUpdate.h"
#include "shell/VentrosConfig.h"

namespace {

GameMode flavour() {
    // Without a configuration the app counts as Practice, whose update path then finds no link and
    // shows the alert.
    return VentrosConfig::Inst ? VentrosConfig::Inst->Flavour : GameMode::Practice;
}

void alert(const std::string& message) {
    if (ErrorPopUp::Inst) {
        ErrorPopUp::Inst->ShowAlert(message);
    } else {
        engine::Log::warning("no message pop-up to show \"" + message + "\"");
    }
}

engine::Text* textAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* o = root.find(path);
    engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
    if (!t) engine::Log::error(std::string("the update pop-up has no text \"") + path + "\"");
    return t;
}

/// The package is downloaded only over https.
bool isHttpsLink(const std::string& link) {
    // The length test asks for at least one character after the eight of the prefix, so the bare
    // prefix is refused. The comparison is case-sensitive.
    return link.size() > 8 && link.compare(0, 8, "https://") == 0;
}

}  // namespace

void VersionUpdate::Awake() {
    VersionUpdateTitle = engine::Handle<engine::Text>(
        textAt(object(), "Bg_VersionUpdatePopUp/Header/Txt_VersionUpdateHeader"));
    VersionUpdateMsg =
        engine::Handle<engine::Text>(textAt(object(), "Bg_VersionUpdatePopUp/Txt_VersionUpdateMsg"));
    Btn_Update =
        engine::Handle<engine::SceneObject>(object().find("Bg_VersionUpdatePopUp/Footer/Btn_Update"));
    Btn_Later = engine::Handle<engine::SceneObject>(object().find("Bg_VersionUpdatePopUp/Footer/Btn_Later"));
    // Missing parts are logged but do not stop the set-up; Show tests the handles and fills what
    // is there.
    if (!Btn_Update || !Btn_Later) engine::Log::error("the update pop-up lacks its buttons");
}

void VersionUpdate::Start() {
    engine::Log::info(std::string("___GameMode Version Update___") + EnumName(flavour()));
}

void VersionUpdate::Show(bool val) {
    std::string title = val ? "Mandatory Version Update" : "Version Update";
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (VersionUpdateTitle) VersionUpdateTitle->setText(title);
    if (VersionUpdateMsg) {
        VersionUpdateMsg->setText(
            val ? "New version with exciting features is available, you must upgrade to play this game!"
                : "New version with exciting features is available, you can upgrade to play this game!");
    }
    // Update_Leter compares this label with "LATER" to choose between going on and quitting, so a
    // change of the wording here must be made there too.
    if (Btn_Later && Btn_Later->childCount() > 0) {
        if (engine::Text* label = Btn_Later->child(0)->getComponent<engine::Text>())
            label->setText(val ? "EXIT" : "LATER");
    }
    transform().setLocalScale(engine::Vec3::one());
    engine::Log::info(std::string("update pop-up shown (") + (val ? "mandatory" : "optional") + ")");
}

std::string VersionUpdate::LaterLabel() const {
    // A missing button, child or text gives an empty string, which Update_Leter treats like
    // "EXIT".
    if (!Btn_Later || Btn_Later->childCount() == 0) return {};
    const engine::Text* label = Btn_Later->child(0)->getComponent<engine::Text>();
    return label ? label->text() : std::string();
}

void VersionUpdate::OnClickBtn(const std::string& btnName) {
    if (btnName == "update") {
        Update_Version();
    } else if (btnName == "later") {
        Update_Leter();
    }
}

void VersionUpdate::Update_Version() {
    const VentrosConfig* config = VentrosConfig::Inst.get();
    switch (flavour()) {
        case GameMode::Practice: {
            const std::string link = config ? config->Android_Store_Link : std::string();
            if (link.empty()) return alert("Download link not Available.");
            engine::UrlOpener::open(link);
            return;
        }
        case GameMode::Cash: {
            const std::string link = config ? config->Android_Web_Link : std::string();
            // The link only serves as a condition here: it is not passed to InAppUpdate, which is
            // started without arguments. An empty link gives just the alert, a link of another
            // scheme is logged as well.
            if (!isHttpsLink(link)) {
                if (!link.empty())
                    engine::Log::warning("the package link is not https and is not used: " + link);
                return alert("Download link not Available.");
            }
            // The package update runs on Android only; on other platforms the click ends here
            // without a message.
            if (engine::Device::platform() != engine::Platform::Android) return;
            if (!InAppUpdate::Inst) return alert("Application Not Available.");
            // A plugin error is turned into a log line, so it does not leave the click handler,
            // and the pop-up stays up for another try.
            try {
                InAppUpdate::Inst->OnAppUpdateStart();
            } catch (const engine::PluginError& e) {
                engine::Log::error(std::string("____In App Update Error____") + e.what());
            }
            return;
        }
        default:
            return;
    }
}

void VersionUpdate::Update_Leter() {
    // Start-up stopped at the version gate when the pop-up was shown, so putting the update off
    // has to create the socket link itself. Any label other than "LATER" quits the app.
    if (LaterLabel() == "LATER") {
        transform().setLocalScale(engine::Vec3::zero());
        HandOver::CreateSocketLink();
    } else {
        engine().quit();
    }
}

#pragma once
// Scene tests of the wallet: a lobby scene with the wallet panel, the player signed in, the socket link on
// the scripted client, plug-in callbacks delivered to the scene's objects as on the phone.

#include <string>
#include <vector>

#include "../lobby/LobbySceneFixture.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "shell/ErrorPopUp.h"
#include "shell/VentrosConfig.h"
#include "wallet/Wallete.h"

namespace wallettest {

using engine::Json;
using Sent = std::vector<std::string>;

class WalletScene : public lobbytest::LobbyScene {
  protected:
    WalletScene() {
        engine::PluginBridge::main().resetFaults();
        engine::PluginBridge::main().setMessageRouter(
            [this](const std::string& object, const std::string& method, const std::string& text) {
                return engine().sendMessage(object, method, text);
            });
    }
    ~WalletScene() override {
        engine::PluginBridge::main().setMessageRouter(nullptr);
        engine::PluginBridge::main().resetFaults();
    }
    void signedIn() override {
        VentrosConfig& c = *VentrosConfig::Inst;
        c.DEPOSITE_MIN = "100";
        c.MIN_WITHDRAW_LIMIT = "200";
        c.WITHDRAW_COMMISSION = "2.5";
    }

    Wallete& wallet() { return *Wallete::Inst; }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }
    /// "Alert / message" of the shown pop-up, or "" when none shows.
    std::string alert() {
        return popUp().IsShown() ? popUp().HeaderText() + " / " + popUp().MessageText() : "";
    }
    /// The picture's name: the last part of its resource path.
    static std::string pictureName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    bool interactable(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* s = o ? o->getComponent<engine::Selectable>() : nullptr;
        return s && s->interactable();
    }
    engine::Vec3 positionOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        return o ? o->transform().localPosition() : engine::Vec3{-1, -1, -1};
    }
    bool shown(const std::string& name) { return scaleOf(name) > 0; }
    /// The server's answer `en` with `data` (JSON text).
    void answer(const std::string& en, const std::string& data) {
        receive(R"({"en":")" + en + R"(","data":)" + data + "}");
        frames(1);
    }
};

}  // namespace wallettest

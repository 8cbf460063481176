#pragma once
// Scene tests of the lobby: the persistent root of "Splash", then a lobby scene, on the app's scene
// fixture. The socket link runs on the scripted client, which opens at once and answers the heartbeat:
// every request it emits is kept, and a test hands it the server's answers, which reach the dispatcher as
// a received "res" would.

#include <string>
#include <vector>

#include "../AppScene.h"
#include "engine/json/JsonWriter.h"
#include "link/LinkComponents.h"
#include "link/SocketHandler.h"
#include "shell/GS.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace lobbytest {

using engine::Json;

class LobbyScene : public scenetest::AppScene {
  protected:
    LobbyScene() {
        // A player signed in before: the automatic sign-in sends its request instead of opening "Login".
        Prefs::Get().setString(PrefKeys::ULT, "mobile");
        Prefs::Get().setString(PrefKeys::MOBILE, "9876543210");
        VentrosConfig::Overrides.connectionType = ConnectionType::WebSocket;
        ConnectShellToLink();
        // The lobby's frames never wait for the web: pictures and bundles it asks for stay in flight.
        waitForWebEachFrame = false;
        useScriptedLink(true, true);
    }

    /// Starts on "Splash" until the link is up, signs the player in and opens `scene`.
    void open(const std::string& scene) {
        startSplash();
        frames(1);
        ASSERT_TRUE(SocketHandler::Inst) << "no socket link in \"Splash\"";
        SocketHandler::Inst->Create();
        ASSERT_TRUE(runUntil([] { return SocketHandler::Inst && SocketHandler::Inst->IsConnected(); }, 10))
            << "the link did not come up" << dumpLog();
        // The automatic sign-in's request goes out first; its answer is left out (the record is filled here).
        runUntil([this] { return !server->requests.empty(); }, 5);
        UserData& u = GS::Inst->_userData;
        u.Id = "u-1";
        u.Name = "Asha";
        u.UserUniqueId = "VN1001";
        u.ProfilePicture = "3";
        u.Chips = 2500;
        u.Cash = 120.5;
        u.WinningCash = 40;
        u.Ult = "mobile";
        GS::Inst->IsMobileVerified = 1;
        signedIn();
        ASSERT_EQ(engine().loadSceneNow(scene), "");
        frames(2);
        sent().clear();
    }
    /// Runs before the lobby scene opens, with the player's record filled (tests change it here).
    virtual void signedIn() {}

    /// Requests emitted since the scene opened, oldest first.
    std::vector<Json>& sent() { return server->requests; }
    /// The compact JSON texts of the requests sent, and forgets them.
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        for (const Json& e : server->requests) out.push_back(engine::writeJson(e));
        server->requests.clear();
        return out;
    }
    /// Hands the dispatcher a server message, given as JSON text.
    void receive(const std::string& envelope) {
        ASSERT_TRUE(server->handlers.count("res")) << "the link has no response handler";
        server->handlers.at("res")(Json::parse(envelope));
    }
};

}  // namespace lobbytest

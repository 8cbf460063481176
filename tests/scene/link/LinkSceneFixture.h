#pragma once
// Scene tests of the server link: the real "Splash" scene on the app's scene fixture. LinkScene puts the
// scripted Socket.IO client in the link (the test plays the server); StandinLink runs the stand-in game
// server over TLS with the test CA and the engine's real client, so game time moves by frames while the
// network runs in real time.

#include <string>
#include <vector>

#include "../shell/ShellSceneFixture.h"
#include "link/LinkComponents.h"
#include "link/NetworkCheck.h"
#include "link/SocketHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/VentrosConfig.h"

namespace linktest {

using engine::Json;
using ScriptedClient = scenetest::ScriptedLink;

class LinkScene : public shelltest::ShellScene {
  protected:
    LinkScene() {
        ConnectShellToLink();
        NetworkCheck::ProbeUrl.clear();
        useScriptedLink(false, false);
    }
    ~LinkScene() override { NetworkCheck::ProbeUrl.clear(); }

    /// "Splash" without a server-choice call, the socket address set, and the link created.
    void startLink() {
        startSplash();
        VentrosConfig::Inst->SocketServerURL = "wss://game.example:4000/socket.io/?EIO=4&transport=websocket";
        link().Create();
    }
    SocketHandler& link() { return *SocketHandler::Inst; }

    // The scripted server.
    void serverOpens() {
        server->open = true;
        server->onOpen();
    }
    void serverCloses() {
        server->open = false;
        server->onClose("transport close");
    }
    void serverSends(const std::string& event, const Json& arg) { server->handlers.at(event)(arg); }
    /// Names of the events the link emitted, in order.
    std::vector<std::string> emittedNames() const {
        std::vector<std::string> out;
        for (const auto& e : server->emitted) out.push_back(e.first);
        return out;
    }
    int heartbeats() const {
        int n = 0;
        for (const auto& e : server->emitted) n += e.first == "hb";
        return n;
    }
};

}  // namespace linktest

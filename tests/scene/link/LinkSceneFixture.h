#pragma once
// Scene tests of the server link: the real "Splash" scene on a manual clock. LinkScene puts a scripted
// Socket.IO client in the link (the test plays the server); StandinLink runs the stand-in game server over
// TLS with the test CA and the engine's real client, so game time moves by frames while the network runs
// in real time.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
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

/// A client the test drives: it records what the link asks and delivers what the test plays.
class ScriptedClient final : public SocketLinkClient {
  public:
    struct Shared {
        std::string url;
        int connects = 0;
        int closes = 0;
        bool open = false;
        std::vector<std::pair<std::string, Json>> emitted;
        std::map<std::string, EventHandler> handlers;
        std::function<void()> onOpen;
        TextHandler onClose, onError;
        int handlerSets = 0;
    };
    explicit ScriptedClient(std::shared_ptr<Shared> s) : s_(std::move(s)) {}

    void setUrl(const std::string& url) override { s_->url = url; }
    void on(const std::string& name, EventHandler handler) override {
        ++s_->handlerSets;
        s_->handlers[name] = std::move(handler);
    }
    void onOpen(std::function<void()> handler) override { s_->onOpen = std::move(handler); }
    void onClose(TextHandler handler) override { s_->onClose = std::move(handler); }
    void onError(TextHandler handler) override { s_->onError = std::move(handler); }
    void connect() override { ++s_->connects; }
    void close() override { ++s_->closes; }
    bool emit(std::string_view name, const Json& arg) override {
        s_->emitted.emplace_back(std::string(name), arg);
        return s_->open;
    }

  private:
    std::shared_ptr<Shared> s_;
};

class LinkScene : public shelltest::ShellScene {
  protected:
    LinkScene() : server(std::make_shared<ScriptedClient::Shared>()) {
        ConnectShellToLink();
        NetworkCheck::ProbeUrl.clear();
        SocketHandler::MakeClient = [s = server] { return std::make_unique<ScriptedClient>(s); };
    }
    ~LinkScene() override {
        SocketHandler::MakeClient = nullptr;
        NetworkCheck::ProbeUrl.clear();
    }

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

    std::shared_ptr<ScriptedClient::Shared> server;
};

}  // namespace linktest

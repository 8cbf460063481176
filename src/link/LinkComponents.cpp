/*
 * Makes the link's components available to scene files by name and connects the shell to them
 * through HandOver's callbacks. The shell thus creates and closes the socket, reports settings
 * switches and probes the network without calling the link classes directly.
 */
#include "link/LinkComponents.h"

#include "engine/core/Log.h"
#include "link/NetworkCheck.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "link/SocketHandler.h"
#include "shell/HandOver.h"

void RegisterLinkComponents(engine::ComponentRegistry& registry) {
    registry.add<SocketHandler>("SocketHandler")
        .method("Create", &SocketHandler::Create)
        .method("Connect", &SocketHandler::Connect)
        .method("CloseSocket", &SocketHandler::CloseSocket);
    registry.add<NetworkCheck>("NetworkCheck");
    registry.add<SocketEventManager>("SocketEventManager");
    registry.add<SocketEventReceiver>("SocketEventReceiver");
}

void ConnectShellToLink() {
    // The callbacks capture nothing and look up the live instance at each call, so they can be
    // installed before the scene's components exist.
    HandOver::CreateSocketLink = [] {
        if (SocketHandler::Inst) {
            SocketHandler::Inst->Create();
        } else {
            engine::Log::error("no socket link in the scene: the game server is not reached");
        }
    };
    HandOver::CloseSocketLink = [] {
        if (SocketHandler::Inst) SocketHandler::Inst->CloseSocket();
    };
    // The event text has to be exactly "MUSIC", "SOUND" or "NOTIF"; another one is logged and
    // nothing is sent.
    HandOver::ReportSwitch = [](std::string_view event, bool on) {
        if (event == "MUSIC") {
            SocketHandler::Send(SocketEventManager::MUSIC(on));
        } else if (event == "SOUND") {
            SocketHandler::Send(SocketEventManager::SOUND(on));
        } else if (event == "NOTIF") {
            SocketHandler::Send(SocketEventManager::NOTIF(on));
        } else {
            engine::Log::warning("no such settings switch to report: " + std::string(event));
        }
    };
    // The callback is not called when no address is set or when no component can own the routine,
    // so a caller must not rely on an answer.
    HandOver::ProbeServer = [](std::function<void(bool)> done) {
        if (NetworkCheck::ProbeUrl.empty()) return;
        engine::Component* owner = NetworkCheck::Inst.get();
        if (!owner) owner = SocketHandler::Inst.get();
        if (!owner) return;
        owner->startCoroutine(NetworkCheck::IsOurServerConnected(std::move(done)), "IsOurServerConnected");
    };
}

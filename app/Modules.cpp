#include "Modules.h"

#include "TableDrawers.h"

#include "account/AccountComponents.h"
#include "chess/ChessComponents.h"
#include "engine/core/Engine.h"
#include "engine/device/PluginBridge.h"
#include "engine/physics/Physics.h"
#include "link/LinkComponents.h"
#include "lobby/LobbyComponents.h"
#include "pool/PoolComponents.h"
#include "rummy/RummyComponents.h"
#include "shell/ShellComponents.h"
#include "wallet/WalletComponents.h"

namespace ventro {

void registerSubsystems() {
    engine::Physics::registerComponents();  // the bodies and colliders of the pool table's scene
    RegisterShellComponents();
    RegisterLinkComponents();
    RegisterAccountComponents();
    RegisterLobbyComponents();
    RegisterRummyComponents();
    RegisterPoolComponents();
    RegisterChessComponents();
    RegisterWalletComponents();
    registerTableDrawers();  // how the tables look in the window and in screenshots
}

void registerModules(engine::Engine& engine) {
    registerSubsystems();
    ConnectShellToLink();
    // Plug-in callbacks reach the scene's objects by name.
    engine::PluginBridge::main().setMessageRouter(
        [&engine](const std::string& object, const std::string& method, const std::string& text) {
            return engine.sendMessage(object, method, text);
        });
}

}  // namespace ventro

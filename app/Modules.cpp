#include "Modules.h"

#include "account/AccountComponents.h"
#include "engine/core/Engine.h"
#include "engine/device/PluginBridge.h"
#include "engine/physics/Physics.h"
#include "link/LinkComponents.h"
#include "shell/ShellComponents.h"

namespace ventro {

void registerModules(engine::Engine& engine) {
    engine::Physics::registerComponents();
    RegisterShellComponents();
    RegisterLinkComponents();
    ConnectShellToLink();
    RegisterAccountComponents();
    // Plug-in callbacks reach the scene's objects by name.
    engine::PluginBridge::main().setMessageRouter(
        [&engine](const std::string& object, const std::string& method, const std::string& text) {
            return engine.sendMessage(object, method, text);
        });
}

}  // namespace ventro

#include "Modules.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "shell/ShellComponents.h"

namespace ventro {

void registerModules(engine::Engine& /*engine*/) {
    engine::Physics::registerComponents();
    RegisterShellComponents();
}

}  // namespace ventro

#include "Modules.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace ventro {

void registerModules(engine::Engine& /*engine*/) {
    engine::Physics::registerComponents();
}

}  // namespace ventro

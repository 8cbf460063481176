#pragma once
// Registers the lobby's components (and the rummy table's and the pool's that the lobby's scenes and the
// server link reach) with their bindable methods, and installs the message pop-up's confirmation actions.

#include "engine/core/ComponentRegistry.h"

void RegisterLobbyComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

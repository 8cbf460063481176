#pragma once
// Registers the server link's components for scene files and hands the shell its entry points into the
// link (create, close, the reachability probe).

#include "engine/core/ComponentRegistry.h"

void RegisterLinkComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

#pragma once
// Registers the app shell's components (and the run-wide rummy table model) with their bindable methods,
// so scene files can name them. The runner and the tests call it once before loading a scene.

#include "engine/core/ComponentRegistry.h"

void RegisterShellComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

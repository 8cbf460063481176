#pragma once
// Registers the sign-in components with their bindable methods, so scene files can name them.

#include "engine/core/ComponentRegistry.h"

void RegisterAccountComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

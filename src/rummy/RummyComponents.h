#pragma once
// Registers the rummy table's component types, its dispatcher rows and the hand-overs it supplies.

#include "engine/core/ComponentRegistry.h"

void RegisterRummyComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

#pragma once
// Registers the pool table's component types, its dispatcher rows and the hand-overs it supplies.

#include "engine/core/ComponentRegistry.h"

void RegisterPoolComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

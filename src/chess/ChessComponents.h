#pragma once
// Registers the chess table's component types and its dispatcher rows.

#include "engine/core/ComponentRegistry.h"

void RegisterChessComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

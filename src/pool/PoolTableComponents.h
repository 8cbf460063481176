#pragma once
// Registers the pool table's components: the balls, the cue ball, the ball-return rail, the tuning values,
// the 9-ball rules, the table's look and lights, and the cue screen of the pool dashboard.

#include "engine/core/ComponentRegistry.h"

void RegisterPoolTableComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

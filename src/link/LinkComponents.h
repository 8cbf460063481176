#pragma once
// Registers the server link's components for scene files, and hands the shell its entry points into the
// link (create, close, the reachability probe).

#include "engine/core/ComponentRegistry.h"

void RegisterLinkComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());
/// Points the shell's hand-over entries (HandOver) at the socket link and its network check.
void ConnectShellToLink();

#pragma once
// Registers the wallet, KYC and rewards screens' component types (none while no scene names them) and
// their dispatcher rows.

#include "engine/core/ComponentRegistry.h"

void RegisterWalletComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

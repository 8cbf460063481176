#pragma once
// Registers the wallet, KYC and rewards screens' component types and
// their dispatcher rows.

#include "engine/core/ComponentRegistry.h"

void RegisterWalletComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::global());

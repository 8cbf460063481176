#include "wallet/WalletComponents.h"

#include "wallet/WalletRoutes.h"

void RegisterWalletComponents(engine::ComponentRegistry&) {
    // No scene names the wallet's types yet: only the rows are added.
    RegisterWalletRoutes();
}

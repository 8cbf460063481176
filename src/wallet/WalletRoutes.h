#pragma once
// The wallet, KYC and rewards screens' rows of the server dispatcher.

/// Adds the rows; called by RegisterWalletComponents.
void RegisterWalletRoutes();

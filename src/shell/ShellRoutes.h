#pragma once
// The app shell's rows of the server dispatcher: the server's own pop-up, balances and the player's name.

/// Adds the rows; called by RegisterShellComponents.
void RegisterShellRoutes();

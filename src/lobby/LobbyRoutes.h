#pragma once
// The lobby's rows of the server dispatcher: boot values, seats, matchmaking, history, the game-type lists
// and the in-game chat.

/// Adds the rows; called by RegisterLobbyComponents.
void RegisterLobbyRoutes();

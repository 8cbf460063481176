#pragma once
// The chess table's rows of the server dispatcher: moves, turns, cash, taps, move paths, the result and a
// player leaving.

/// Adds the rows; called by RegisterChessComponents.
void RegisterChessRoutes();

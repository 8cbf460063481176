#pragma once
// The chess table's rows of the server dispatcher: moves, turns, cash, taps, move paths, the result, a
// player leaving, and the rejoin of a running chess or pool table.

/// Adds the rows; called by RegisterChessComponents.
void RegisterChessRoutes();

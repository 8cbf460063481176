#pragma once
// The pool table's rows of the server dispatcher: the turn time-out, shots, turns, the result and leaving.

/// Adds the rows; called by RegisterPoolComponents.
void RegisterPoolRoutes();

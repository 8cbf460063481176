#pragma once
// The rummy table's rows of the server dispatcher: the table join and rejoin, the round start, and the
// table's events, held in the rummy table model's list until the table starts.

#include "shell/Routes.h"

/// The rummy table model's list ("RummyPlayingManager.RemainingEventList").
extern const HeldList kRummyHeld;

/// Adds the rows; called by RegisterRummyComponents.
void RegisterRummyRoutes();

#pragma once
// The set-up of the 32 piece objects by side: the signed-in player's pieces on children 16..31 of
// "ChessPlayersHandler" (listed in MyPlayerList), the opponent's on children 0..15. Offered beside the
// start layout and the rejoin rebuild, which the table uses; neither calls it (its Black layout swaps the
// king and the queen).

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

class ChessPlayer;

class ChessPlayerController : public engine::Singleton<ChessPlayerController> {
  public:
    /// The signed-in player's pieces, in child order; each call of the set-up appends its 16 again.
    std::vector<engine::Handle<ChessPlayer>> MyPlayerList;
    /// The opponent's pieces; nothing adds to it.
    std::vector<engine::Handle<ChessPlayer>> OpponentPlayerList;

    void AddandSetMyplayerList();
    void AddAndSetOpponentPlayerList();
    /// Does nothing.
    void PlacedPlayerBasedOnMyID(int id);
};

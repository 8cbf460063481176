#pragma once
// The rebuild of a running chess game after a reconnect. Lives for the whole run on the persistent root
// (first instance wins), so a snapshot ("RJT_GTI" for chess) is kept whatever scene is open when it
// arrives: it rebuilds the two seat records, sets the game mode and loads the chess scene; the table's
// set-up then asks IsFromRejoin and, while it is set, rebuilds the board, the captured pieces, the player
// on turn and the running clock from the snapshot instead of placing the start position.
//
// Bad snapshot data never stops the app: each part of the rebuild that cannot go on logs why and leaves
// the rest as the table had it.

#include <optional>
#include <string>

#include "chess/ChessRejoin.h"

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class ChessPlayer;

class ChessReconnectHandler : public engine::Singleton<ChessReconnectHandler> {
  public:
    /// The last snapshot; an empty object until one arrives.
    engine::Json ChessReconnectionData = engine::Json::object();
    /// The chess scene is opened by a rejoin; cleared by the table once it has rebuilt itself.
    bool IsFromRejoin = false;
    /// The next piece object (child of "ChessPlayersHandler") and the next number of each colour and kind.
    int PlayerCounter = 0;
    int BlackPwanCounter = 0, BlackRookCounter = 0, BalckKnightCounter = 0, BlackBishoopCounter = 0,
        BlackQueenCounter = 0, BlackKingCounter = 0;
    int WhitePwanCounter = 0, WhiteRookCounter = 0, WhiteKnightCounter = 0, WhiteBishoopCounter = 0,
        WhiteQueenCounter = 0, WhiteKingCounter = 0;

    /// "RJT_GTI" for chess: keeps the snapshot, rebuilds the seats and loads the chess scene.
    void ManageReconnecting(const engine::Json& data);
    /// The running game's seat records and game mode from the snapshot.
    void SetChessUserOnReconnect(const engine::Json& data);
    /// The table's rebuild: board, captured pieces and turn.
    void MangeCurrentGameState();
    /// The pieces on the board, then the captured pieces of both sides.
    void SetBoardTokenUsingIntList();
    /// The captured pieces of one colour (`playerId` 0 White, 1 Black) for "user" (the signed-in player's
    /// own lost pieces) or "opponent".
    void SetDeadTokens(int playerId, const std::string& UserType);
    /// The player on turn and the running clock.
    void SetCurrentUserTurn();
    /// One captured piece onto the next free slot of "user" or "opponent".
    void SetDeadPlayerPosition(ChessPlayer& token, const std::string& userType);

  private:
    /// Copies the rebuild's counters into the named fields.
    void KeepCounters();

    std::optional<ChessRejoinBoard> board_;
    ChessRejoinPlan plan_;
};

#pragma once
// Reading a running chess game's snapshot (the chess "RJT_GTI") and planning its rebuild on the piece
// objects. Pure values and functions; ChessReconnectHandler applies them to the scene.
//
// The board pass walks rows 0..7 and columns 0..7 and gives each piece the next piece object (child of
// "ChessPlayersHandler"), named by its colour and kind with a per-colour, per-kind number from 0; the
// captured pieces follow on the next piece objects, numbered on from their own colour's counters, so no
// name is shared with a live piece.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chess/ChessBoardModel.h"
#include "engine/json/Json.h"
#include "lobby/SeatRecords.h"
#include "shell/SharedEnums.h"

/// The seat records of a snapshot's "plyer", in order. Reading stops at the first player with a missing key,
/// a value that does not parse or no "killed" list (`stopped` says why); players read before stay, an
/// element with no fields is skipped.
struct ChessRejoinSeats {
    std::vector<ChessUsersData> seats;
    std::string stopped;
};
ChessRejoinSeats ReadChessRejoinSeats(const engine::Json& data);

/// "mode" trimmed with `trimChars`: exactly "practice" or "cash"; none for any other text or without it.
std::optional<GameMode> ReadChessRejoinMode(const engine::Json& data, std::string_view trimChars);

/// The snapshot's "board": the codes of the cells it gives. A cell outside 8 x 8 or with a code other than
/// 0 or +-1..6 is not given (noted in `skipped`); the scene keeps what it had there.
struct ChessRejoinBoard {
    ChessIntBoard codes{};
    std::array<std::array<bool, kChessBoardSize>, kChessBoardSize> given{};
    std::vector<std::string> skipped;
};
/// None, with the reason in `error`, when "board" is missing, is not a list of lists, or holds a value that
/// is not a whole number; the codes are trimmed with `trimChars`.
std::optional<ChessRejoinBoard> ReadChessRejoinBoard(const engine::Json& data, std::string_view trimChars,
                                                     std::string& error);

/// Counters of one rebuild: the next piece object and the next number per colour (0 White, 1 Black) and
/// kind (index kind - 1).
struct ChessRejoinCounters {
    int PlayerCounter = 0;
    std::array<std::array<int, 6>, 2> kind{};
};

/// One piece object as the rebuild sets it.
struct ChessRejoinPiece {
    int pieceChild = 0;
    int code = 0;
    std::string name;
    /// On the board: its square; captured: the blank square.
    ChessSquare square;
    /// Captured: whose area it goes to and its slot there (-1: every slot taken, the piece stays put).
    ChessSlotSide side = ChessSlotSide::None;
    int slot = -1;
};

struct ChessRejoinPlan {
    std::vector<ChessRejoinPiece> pieces;
    ChessRejoinCounters counters;
    int userSlotsUsed = 0;
    int opponentSlotsUsed = 0;
    /// The board pass ran out of piece objects: later pieces and every captured piece are left out.
    bool outOfPieces = false;
    std::vector<std::string> notes;
};

/// The board pass: a piece object for every piece of the given cells, rows then columns, from the counters
/// on. Sets `outOfPieces` (and stops) when the piece objects run out.
void PlanChessRejoinBoard(const ChessRejoinBoard& board, int pieceObjects, ChessRejoinPlan& plan);
/// The captured pieces of one colour (`sign` +1 White, -1 Black) from `killed`, in list order, for the
/// area `side` with `slots` slots: codes of the other colour, 0 and non-piece codes are left out.
void PlanChessRejoinCaptured(std::span<const int> killed, int sign, ChessSlotSide side, int slots,
                             int pieceObjects, ChessRejoinPlan& plan);
/// The whole rebuild: the board, then the captured pieces of the local player's colour from `userKilled`
/// into the player's area and those of the other colour from `opponentKilled` into the opponent's. No
/// captured pieces after the board ran out of piece objects or without a colour (`myPlayerId` not 0 or 1).
ChessRejoinPlan PlanChessRejoin(const ChessRejoinBoard& board, std::span<const int> userKilled,
                                std::span<const int> opponentKilled, int myPlayerId, int pieceObjects,
                                int userSlots, int opponentSlots);

#pragma once
// A "MOVE" broadcast read whole, then turned into what the board must do. The server has applied the move
// already; nothing here judges it, but a move the board cannot play (a square off the board, no piece to
// move, a kind it does not know) is refused with the reason, so the caller logs it and replays nothing.
//
// "data": "source", "dest" ([row, column]), "uid", "mType" ("normal", "enPassant", "castling",
// "promotion"); "enPassant" adds "tgtDes" (the taken pawn's square), "castling" adds "tgtSrc" and "tgtDes"
// (the rook's square and destination), "promotion" adds "tgtToken" (the new piece's signed code).

#include <optional>
#include <string>
#include <string_view>

#include "chess/ChessBoardModel.h"
#include "engine/json/Json.h"

enum class ChessMoveKind { Normal, EnPassant, Castling, Promotion };

struct ChessMoveBroadcast {
    ChessMoveKind kind = ChessMoveKind::Normal;
    ChessSquare source;
    ChessSquare dest;
    std::string uid;  ///< the mover; read, not acted on
    /// Castling: the rook's square and destination ("tgtSrc", "tgtDes"), the blank square for an absent,
    /// empty or malformed array; en passant: the taken pawn's square in `tgtDes`.
    ChessSquare tgtSrc;
    ChessSquare tgtDes;
    /// Promotion: the signed code of "tgtToken".
    int tgtToken = 0;

    /// Reads a broadcast; none, with the reason in `error`, when "source", "dest" or "mType" is missing or
    /// malformed, the kind is unknown, an en passant names no pawn square or a promotion's "tgtToken" is not
    /// an integer. Coordinates are read as they come (the plan checks the board). `trimChars` is the
    /// configuration's trim set, applied to "tgtToken".
    static std::optional<ChessMoveBroadcast> Read(const engine::Json& data, std::string_view trimChars,
                                                  std::string& error);
};

/// What the board does for one broadcast, in order: the mover glides from `from` to `to`; a piece on `to`
/// is captured when the mover arrives; the rook glides beside the king in castling; the taken pawn leaves
/// after the pawn arrives in en passant; the piece on `to` becomes `promoteTo` after a promotion.
struct ChessMovePlan {
    ChessMoveKind kind = ChessMoveKind::Normal;
    ChessSquare from;
    ChessSquare to;
    int mover = 0;
    /// The piece standing on `to` before the move (0: none); it goes to its slot.
    int captured = 0;
    /// Castling's rook half; blank squares when it is skipped (the rook's squares are missing or off the
    /// board, no piece stands on the first or a piece stands on the second, the king's squares included).
    ChessSquare rookFrom;
    ChessSquare rookTo;
    /// En passant: the taken pawn's square and code; blank and 0 when that half is skipped.
    ChessSquare enPassantSquare;
    int enPassantTaken = 0;
    /// Promotion: the new piece's code (2..5, signed); 0 when the code is none of those (the pawn stays).
    int promoteTo = 0;
    /// Why a half of the move was skipped (the rook's or the taken pawn's); empty when none was.
    std::string skipped;

    /// Plans a broadcast on the board; none, with the reason in `error`, when the source or target is off
    /// the board, they are the same square or the source holds no piece.
    static std::optional<ChessMovePlan> Make(const ChessIntBoard& board, const ChessMoveBroadcast& move,
                                             std::string& error);
};

/// Plays a plan on the model the way the board's move ends leave it: every moved piece loses its first
/// step, emptied squares hold 0, a promotion changes the code on the target.
void ApplyChessMove(ChessBoardModel& board, const ChessMovePlan& plan);

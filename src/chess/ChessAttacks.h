#pragma once
// Attack scans of the integer board, for the check glow and for the king's safety in the local move
// rules. Two kinds: from a piece (which opposing king does the piece on this square attack?) and onto a
// square (does a piece of the given king's opponent attack this square?). Rays stop at the first occupied
// square; nothing outside rows and columns 0..7 is read.

#include "chess/ChessBoardModel.h"

namespace ChessAttacks {

/// Knight steps in scan order: (+2,+1) (+2,-1) (-2,-1) (-2,+1) (+1,+2) (-1,+2) (-1,-2) (+1,-2).
inline constexpr int kKnightSteps[8][2] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1},
                                           {1, 2}, {-1, 2}, {-1, -2}, {1, -2}};
/// King steps in scan order: (+1,+1) (-1,-1) (+1,-1) (-1,+1) (0,+1) (0,-1) (+1,0) (-1,0).
inline constexpr int kKingSteps[8][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1},
                                         {0, 1}, {0, -1},  {1, 0},  {-1, 0}};
/// Straight rays: down (towards row 7), up, right (towards column 7), left.
inline constexpr int kStraightRays[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
/// Diagonal rays: down-right, down-left, up-left, up-right.
inline constexpr int kDiagonalRays[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// ---- From a piece: the square of the opposing king it attacks, or the blank square ----
// The opposing king is -6 for a White piece and 6 for a Black one; an empty square attacks nothing.

/// Pawn: a Black pawn attacks [r+1, c-1] and [r+1, c+1], a White pawn [r-1, c-1] and [r-1, c+1].
ChessSquare CheckIfKingHitedByPownOnMoveEnd(const ChessIntBoard& board, ChessSquare currentChessBox);
/// Rook: rays down, up, right, left.
ChessSquare CheckIfKingHitedByRookOnMoveEnd(const ChessIntBoard& board, ChessSquare currentRookChessBox);
/// Knight: the eight knight steps; nothing blocks.
ChessSquare CheckIfKingHitedByKnightOnMoveEnd(const ChessIntBoard& board, ChessSquare currentKnightChessBox);
/// Bishop: diagonal rays down-right, down-left, up-left, up-right.
ChessSquare CheckIfKingHitedByBishopOnMoveEnd(const ChessIntBoard& board, ChessSquare currentBidhopChessBox);
/// Queen: the bishop's rays, then the rook's.
ChessSquare ChecIfKingHitedByQueenOnMoveEnd(const ChessIntBoard& board, ChessSquare currentQueenChessBox);
/// King: the eight neighbours.
ChessSquare CheckIfKingHitedByOtherKingOnMoveEnd(const ChessIntBoard& board, ChessSquare currentKingChessBox);
/// The scan of the kind standing on the square; the blank square for an empty square or any other code.
ChessSquare CheckKing(const ChessIntBoard& board, ChessSquare CheckPlayerFor);

// ---- Onto a square: does a piece of the opponent of king `kingId` (6 or -6) attack it? ----
// False for any other `kingId` and for a square off the board. The tested king's own square blocks rays
// like any occupied square.

/// Pawns of the king's opponent: White pawns on [r+1, c+-1] against -6, Black pawns on [r-1, c+-1] against 6.
bool CheckIfAnyPawnHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
bool CheckIfAnyRookHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
bool CheckIfAnyKnightHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
bool CheckIfAnyBishopHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
/// The queen's eight rays, all of them read the same on both devices.
bool CheckIfQueenHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
bool CheckIfKingHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId);
/// The six scans above in the order pawn, rook, knight, bishop, queen, king; true at the first hit.
bool IsSquareAttacked(const ChessIntBoard& board, ChessSquare square, int kingId);

/// The first square in [row][column] order holding `code`, or the blank square.
ChessSquare FindPiece(const ChessIntBoard& board, int code);

}  // namespace ChessAttacks

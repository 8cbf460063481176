/*
 * Finds attacks on an integer board where White codes are positive and Black codes negative. Two
 * small scanners do the work: one tries fixed steps, the other walks rays to the first occupied
 * square. The scans from a piece look for the opposing king's code, while the scans onto a square
 * start at that square and look outwards for an attacker's code. Nothing is stored or changed, so
 * the functions can be called in any order, and the result depends only on the board passed in.
 */
#include "chess/ChessAttacks.h"

namespace ChessAttacks {

namespace {

// The sign of the code is the colour, so the wanted king has the opposite sign: 4 gives -6 and -4
// gives 6.
constexpr int opposingKing(int code) {
    return code > 0 ? -kChessKing : code < 0 ? kChessKing : 0;
}

// The attacker's code of a kind against king `kingId`; 0 (no attacker) unless the king is 6 or -6.
constexpr int attackerOf(int kingId, int kind) {
    return kingId == -kChessKing ? kind : kingId == kChessKing ? -kind : 0;
}

// Single steps: the first step square holding `wanted`; nothing from a square off the board.
template <std::size_t N>
ChessSquare stepsFind(const ChessIntBoard& board, ChessSquare from, const int (&steps)[N][2], int wanted) {
    if (!IsOnBoard(from)) return kNoChessSquare;
    for (const auto& step : steps) {
        const int r = from.row + step[0], c = from.column + step[1];
        // The bounds test must stay first, since it keeps the index from leaving the array.
        if (IsOnBoard(r, c) && board[r][c] == wanted) return {r, c};
    }
    return kNoChessSquare;
}

// Rays: the first occupied square of a ray, when it holds `wanted`; nothing from a square off the board.
template <std::size_t N>
ChessSquare raysFind(const ChessIntBoard& board, ChessSquare from, const int (&rays)[N][2], int wanted) {
    if (!IsOnBoard(from)) return kNoChessSquare;
    for (const auto& ray : rays) {
        int r = from.row + ray[0], c = from.column + ray[1];
        // Starts one step out, so the scanning piece does not block its own rays.
        while (IsOnBoard(r, c) && board[r][c] == 0) {
            r += ray[0];
            c += ray[1];
        }
        if (IsOnBoard(r, c) && board[r][c] == wanted) return {r, c};
    }
    return kNoChessSquare;
}

// The code on a square, 0 off the board.
int codeAt(const ChessIntBoard& board, ChessSquare square) {
    return IsOnBoard(square) ? board[square.row][square.column] : 0;
}

}  // namespace

// Like the other scans from a piece, this takes only the colour from the square and does not test
// the kind; CheckKing chooses the matching scan. A White pawn on [6,4] looks at [5,3] and then
// [5,5].
ChessSquare CheckIfKingHitedByPownOnMoveEnd(const ChessIntBoard& board, ChessSquare currentChessBox) {
    const int code = codeAt(board, currentChessBox);
    // An empty square must leave here: its wanted code would be 0, and stepsFind would report an
    // empty neighbour as an attacked king.
    if (code == 0) return kNoChessSquare;
    const int forward = code < 0 ? 1 : -1;
    const int steps[2][2] = {{forward, -1}, {forward, 1}};
    return stepsFind(board, currentChessBox, steps, opposingKing(code));
}

ChessSquare CheckIfKingHitedByRookOnMoveEnd(const ChessIntBoard& board, ChessSquare currentRookChessBox) {
    const int code = codeAt(board, currentRookChessBox);
    if (code == 0) return kNoChessSquare;
    return raysFind(board, currentRookChessBox, kStraightRays, opposingKing(code));
}

ChessSquare CheckIfKingHitedByKnightOnMoveEnd(const ChessIntBoard& board, ChessSquare currentKnightChessBox) {
    const int code = codeAt(board, currentKnightChessBox);
    if (code == 0) return kNoChessSquare;
    return stepsFind(board, currentKnightChessBox, kKnightSteps, opposingKing(code));
}

ChessSquare CheckIfKingHitedByBishopOnMoveEnd(const ChessIntBoard& board, ChessSquare currentBidhopChessBox) {
    const int code = codeAt(board, currentBidhopChessBox);
    if (code == 0) return kNoChessSquare;
    return raysFind(board, currentBidhopChessBox, kDiagonalRays, opposingKing(code));
}

ChessSquare ChecIfKingHitedByQueenOnMoveEnd(const ChessIntBoard& board, ChessSquare currentQueenChessBox) {
    const int code = codeAt(board, currentQueenChessBox);
    if (code == 0) return kNoChessSquare;
    const ChessSquare hit = raysFind(board, currentQueenChessBox, kDiagonalRays, opposingKing(code));
    return hit != kNoChessSquare ? hit
                                 : raysFind(board, currentQueenChessBox, kStraightRays, opposingKing(code));
}

ChessSquare CheckIfKingHitedByOtherKingOnMoveEnd(const ChessIntBoard& board,
                                                 ChessSquare currentKingChessBox) {
    const int code = codeAt(board, currentKingChessBox);
    if (code == 0) return kNoChessSquare;
    return stepsFind(board, currentKingChessBox, kKingSteps, opposingKing(code));
}

// Off the board codeAt gives 0, so such a square ends in the default case like an empty one.
ChessSquare CheckKing(const ChessIntBoard& board, ChessSquare CheckPlayerFor) {
    switch (PieceKind(codeAt(board, CheckPlayerFor))) {
        case kChessPawn:
            return CheckIfKingHitedByPownOnMoveEnd(board, CheckPlayerFor);
        case kChessRook:
            return CheckIfKingHitedByRookOnMoveEnd(board, CheckPlayerFor);
        case kChessKnight:
            return CheckIfKingHitedByKnightOnMoveEnd(board, CheckPlayerFor);
        case kChessBishop:
            return CheckIfKingHitedByBishopOnMoveEnd(board, CheckPlayerFor);
        case kChessQueen:
            return ChecIfKingHitedByQueenOnMoveEnd(board, CheckPlayerFor);
        case kChessKing:
            return CheckIfKingHitedByOtherKingOnMoveEnd(board, CheckPlayerFor);
        default:
            return kNoChessSquare;
    }
}

// Looks backwards along the pawn's capture. For king -6 and square [3,4] it tests [4,3] and [4,5],
// the two squares from which a White pawn captures onto [3,4].
bool CheckIfAnyPawnHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessPawn);
    if (attacker == 0) return false;
    // A White pawn attacks the row above it, so it stands one row below the square; a Black one above.
    const int row = attacker > 0 ? 1 : -1;
    const int steps[2][2] = {{row, -1}, {row, 1}};
    return stepsFind(board, MovableBoxForKing, steps, attacker) != kNoChessSquare;
}

bool CheckIfAnyRookHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessRook);
    return attacker != 0 && raysFind(board, MovableBoxForKing, kStraightRays, attacker) != kNoChessSquare;
}

bool CheckIfAnyKnightHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessKnight);
    return attacker != 0 && stepsFind(board, MovableBoxForKing, kKnightSteps, attacker) != kNoChessSquare;
}

bool CheckIfAnyBishopHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessBishop);
    return attacker != 0 && raysFind(board, MovableBoxForKing, kDiagonalRays, attacker) != kNoChessSquare;
}

bool CheckIfQueenHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessQueen);
    return attacker != 0 && (raysFind(board, MovableBoxForKing, kDiagonalRays, attacker) != kNoChessSquare ||
                             raysFind(board, MovableBoxForKing, kStraightRays, attacker) != kNoChessSquare);
}

bool CheckIfKingHitedKing(const ChessIntBoard& board, ChessSquare MovableBoxForKing, int kingId) {
    const int attacker = attackerOf(kingId, kChessKing);
    return attacker != 0 && stepsFind(board, MovableBoxForKing, kKingSteps, attacker) != kNoChessSquare;
}

// The content of the tested square itself plays no part, so an occupied square can be tested too,
// for instance whether a piece standing there is protected.
bool IsSquareAttacked(const ChessIntBoard& board, ChessSquare square, int kingId) {
    return CheckIfAnyPawnHitedKing(board, square, kingId) || CheckIfAnyRookHitedKing(board, square, kingId) ||
           CheckIfAnyKnightHitedKing(board, square, kingId) ||
           CheckIfAnyBishopHitedKing(board, square, kingId) || CheckIfQueenHitedKing(board, square, kingId) ||
           CheckIfKingHitedKing(board, square, kingId);
}

// If the code occurs more than once, the lowest row wins, then the lowest column. Code 0 finds the
// first empty square.
ChessSquare FindPiece(const ChessIntBoard& board, int code) {
    for (int r = 0; r < kChessBoardSize; ++r)
        for (int c = 0; c < kChessBoardSize; ++c)
            if (board[r][c] == code) return {r, c};
    return kNoChessSquare;
}

}  // namespace ChessAttacks

/*
 * Works out a piece's destinations from the board model without changing it. MovesFrom picks the
 * rule by the kind on the square, and each rule confirms that kind again, so it can also be called
 * directly. Sliding pieces share one ray walker, and king moves are also filtered through the
 * attack test. Two further functions compute the codes and piece children for the board's child
 * squares.
 */
#include "chess/ChessMoveRules.h"

#include "chess/ChessAttacks.h"

bool ChessMoveList::contains(ChessSquare square) const {
    for (const ChessSquare& s : *this)
        if (s == square) return true;
    return false;
}

namespace ChessMoveRules {

namespace {

// Of the other colour than `code` (both nonzero).
constexpr bool isFoe(int other, int code) {
    // Without the zero test an empty square would count as a foe of a positive code, since 0 is
    // not above 0.
    return other != 0 && (other > 0) != (code > 0);
}

template <std::size_t N>
void rays(const ChessBoardModel& board, ChessSquare from, const int (&directions)[N][2], ChessMoveList& out) {
    const int code = board.at(from);
    for (const auto& d : directions) {
        int r = from.row + d[0], c = from.column + d[1];
        // Stops off the board or on the first occupied square, hence the second board test below.
        // For a rook of code 2 on [7, 0] with a -1 on [4, 0], the upward ray lists [6, 0], [5, 0]
        // and [4, 0].
        while (IsOnBoard(r, c) && board.codes[r][c] == 0) {
            out.push({r, c});
            r += d[0];
            c += d[1];
        }
        if (IsOnBoard(r, c) && isFoe(board.codes[r][c], code)) out.push({r, c});
    }
}

// The piece on `from`, when it is of the given kind; 0 otherwise.
int pieceOf(const ChessBoardModel& board, ChessSquare from, int kind) {
    if (!IsOnBoard(from)) return 0;
    const int code = board.at(from);
    return PieceKind(code) == kind ? code : 0;
}

}  // namespace

ChessMoveList CheckForPown(const ChessBoardModel& board, ChessSquare currentChessBox) {
    ChessMoveList out;
    const int code = pieceOf(board, currentChessBox, kChessPawn);
    if (code == 0) return out;
    const int r = currentChessBox.row, c = currentChessBox.column;
    // Positive codes move towards row 0 and start on row 6; negative ones move towards row 7 and
    // start on row 1.
    const int forward = code > 0 ? -1 : 1;
    const int startRow = code > 0 ? kChessBoardSize - 2 : 1;
    const int steps = board.firstStep[r][c] && r == startRow ? 2 : 1;
    // An occupied square ends the loop, so a pawn cannot jump: from [6, 4] with a piece on [5, 4]
    // nothing is listed, even if [4, 4] is empty.
    for (int i = 1, row = r + forward; i <= steps && IsOnBoard(row, c) && board.codes[row][c] == 0;
         ++i, row += forward)
        out.push({row, c});
    // Computed afresh because the loop's `row` may have gone two squares ahead; captures always
    // lie one row forward.
    const int row = r + forward;
    if (IsOnBoard(row, c - 1) && isFoe(board.codes[row][c - 1], code)) out.push({row, c - 1});
    if (IsOnBoard(row, c + 1) && isFoe(board.codes[row][c + 1], code)) out.push({row, c + 1});
    return out;
}

ChessMoveList CheckForRook(const ChessBoardModel& board, ChessSquare currentRookChessBox) {
    ChessMoveList out;
    if (pieceOf(board, currentRookChessBox, kChessRook) != 0)
        rays(board, currentRookChessBox, ChessAttacks::kStraightRays, out);
    return out;
}

ChessMoveList CheckForKnight(const ChessBoardModel& board, ChessSquare currentKnightChessBox) {
    ChessMoveList out;
    const int code = pieceOf(board, currentKnightChessBox, kChessKnight);
    if (code == 0) return out;
    for (const auto& step : ChessAttacks::kKnightSteps) {
        const int r = currentKnightChessBox.row + step[0], c = currentKnightChessBox.column + step[1];
        if (IsOnBoard(r, c) && (board.codes[r][c] == 0 || isFoe(board.codes[r][c], code))) out.push({r, c});
    }
    return out;
}

ChessMoveList CheckForBishop(const ChessBoardModel& board, ChessSquare currentBidhopChessBox) {
    ChessMoveList out;
    if (pieceOf(board, currentBidhopChessBox, kChessBishop) != 0)
        rays(board, currentBidhopChessBox, ChessAttacks::kDiagonalRays, out);
    return out;
}

ChessMoveList CheckForQueen(const ChessBoardModel& board, ChessSquare currentQueenChessBox) {
    ChessMoveList out;
    if (pieceOf(board, currentQueenChessBox, kChessQueen) != 0) {
        rays(board, currentQueenChessBox, ChessAttacks::kDiagonalRays, out);
        rays(board, currentQueenChessBox, ChessAttacks::kStraightRays, out);
    }
    return out;
}

ChessMoveList CheckForKing(const ChessBoardModel& board, ChessSquare currentKingChessBox) {
    ChessMoveList out;
    const int code = pieceOf(board, currentKingChessBox, kChessKing);
    if (code == 0) return out;
    ChessMoveList candidates;
    for (const auto& step : ChessAttacks::kKingSteps) {
        const int r = currentKingChessBox.row + step[0], c = currentKingChessBox.column + step[1];
        if (IsOnBoard(r, c) && (board.codes[r][c] == 0 || isFoe(board.codes[r][c], code)))
            candidates.push({r, c});
    }
    if (candidates.empty()) return out;
    // Tests against a copy without the king, which would otherwise block a ray passing through it.
    // With a foe rook on [7, 0], a king on [7, 4] and nothing between, [7, 5] would wrongly look
    // safe.
    ChessIntBoard lifted = board.codes;
    lifted[currentKingChessBox.row][currentKingChessBox.column] = 0;
    for (const ChessSquare square : candidates)
        if (!ChessAttacks::IsSquareAttacked(lifted, square, code)) out.push(square);
    return out;
}

ChessMoveList MovesFrom(const ChessBoardModel& board, ChessSquare square) {
    if (!IsOnBoard(square)) return {};
    switch (PieceKind(board.at(square))) {
        case kChessPawn:
            return CheckForPown(board, square);
        case kChessRook:
            return CheckForRook(board, square);
        case kChessKnight:
            return CheckForKnight(board, square);
        case kChessBishop:
            return CheckForBishop(board, square);
        case kChessQueen:
            return CheckForQueen(board, square);
        case kChessKing:
            return CheckForKing(board, square);
        default:
            return {};
    }
}

// The player id only decides whether there is a list at all. The colour still comes from the piece
// on the square, so either side's pieces can be asked about.
ChessMoveList LocalMovesFrom(const ChessBoardModel& board, ChessSquare square, int myPlayerId) {
    if (OwnSign(myPlayerId) == 0) return {};
    return MovesFrom(board, square);
}

// An off-board square gives false, the same answer as an attacked one. Whether the king could
// reach the square is not checked.
bool IsSafeMove(const ChessIntBoard& board, ChessSquare currentEmptyBox, ChessSquare checkForKing) {
    if (!IsOnBoard(currentEmptyBox) || !IsOnBoard(checkForKing)) return false;
    // Read before the square is cleared, since the attack test needs the king's code to tell the
    // sides apart.
    const int kingId = board[checkForKing.row][checkForKing.column];
    ChessIntBoard lifted = board;
    lifted[checkForKing.row][checkForKing.column] = 0;
    return !ChessAttacks::IsSquareAttacked(lifted, currentEmptyBox, kingId);
}

std::array<ChessChildPlacement, 16> PlaceChessPlayerBasedOnMyID(int Id) {
    constexpr int backRank[8] = {kChessRook, kChessKnight, kChessBishop, kChessQueen,
                                 kChessKing, kChessBishop, kChessKnight, kChessRook};
    const int sign = OwnSign(Id);
    constexpr int first = 6 * kChessBoardSize;
    std::array<ChessChildPlacement, 16> out{};
    for (int i = 0; i < 16; ++i) {
        const int child = first + i;
        const int kind = i < kChessBoardSize ? kChessPawn : backRank[i - kChessBoardSize];
        // For i = 12 this gives child 60, the king's kind from backRank[4], and piece 28. The sign
        // changes with the seat but the layout does not, and a sign of 0 makes each code 0.
        out[i] = {child, sign * kind, child - 32};
    }
    return out;
}

std::array<ChessChildPlacement, 64> SetChessBoxPropertiesBasedOnChessPlayer(
    std::span<const int, 32> pieceTypes) {
    std::array<ChessChildPlacement, 64> out{};
    for (int child = 0; child < 64; ++child) {
        if (child < 16) {
            out[child] = {child, pieceTypes[child], child};
        } else if (child >= 48) {
            // Skips the 32 middle squares, which have no piece object: child 48 reads entry 16 and
            // child 63 reads entry 31, the last one.
            out[child] = {child, pieceTypes[child - 32], child - 32};
        } else {
            out[child] = {child, 0, -1};
        }
    }
    return out;
}

}  // namespace ChessMoveRules

#pragma once
// The board's own move rules: where a piece may go, worked out on the device from the board model alone.
// The server stays the referee and lists the moves that play uses; nothing in play calls these. Each list
// holds its squares in a fixed order; castling, en passant and promotion are the server's and never listed.
// Friend or foe comes from the moving piece's own code; each kind's list is empty when the square does not
// hold a piece of that kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "chess/ChessBoardModel.h"

/// Destinations of one piece, in the order the rules list them. No allocation: a queen reaches 27 at most.
/// Squares are kept packed and handed out by value; only the listed ones are ever written.
class ChessMoveList {
    struct Packed {
        std::uint8_t row, column;  // unsigned char: copying the unwritten slots is well defined
    };

  public:
    static constexpr std::size_t kCapacity = 28;

    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ChessSquare;
        using difference_type = std::ptrdiff_t;
        using reference = ChessSquare;
        using pointer = void;
        ChessSquare operator*() const { return {at_->row, at_->column}; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

      private:
        friend class ChessMoveList;
        explicit Iterator(const Packed* at) : at_(at) {}
        const Packed* at_ = nullptr;
    };

    ChessMoveList() {}  // the slots stay unwritten until listed
    void push(ChessSquare square) {
        squares_[size_++] = {static_cast<std::uint8_t>(square.row), static_cast<std::uint8_t>(square.column)};
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    ChessSquare operator[](std::size_t i) const { return {squares_[i].row, squares_[i].column}; }
    Iterator begin() const { return Iterator(squares_); }
    Iterator end() const { return Iterator(squares_ + size_); }
    bool contains(ChessSquare square) const;

  private:
    Packed squares_[kCapacity];
    std::size_t size_ = 0;
};

namespace ChessMoveRules {

/// Pawn: forward squares (two only on its first step from its start row, stopping at the first occupied
/// square, which is never listed), then the capture towards column c-1, then towards c+1.
ChessMoveList CheckForPown(const ChessBoardModel& board, ChessSquare currentChessBox);
/// Rook: rays down, up, right, left; a ray lists empty squares and ends on the first occupied one, listed
/// when it holds a piece of the other colour.
ChessMoveList CheckForRook(const ChessBoardModel& board, ChessSquare currentRookChessBox);
/// Knight: the eight knight steps in scan order, each empty or holding the other colour.
ChessMoveList CheckForKnight(const ChessBoardModel& board, ChessSquare currentKnightChessBox);
/// Bishop: rays down-right, down-left, up-left, up-right.
ChessMoveList CheckForBishop(const ChessBoardModel& board, ChessSquare currentBidhopChessBox);
/// Queen: the bishop's four rays, then the rook's four.
ChessMoveList CheckForQueen(const ChessBoardModel& board, ChessSquare currentQueenChessBox);
/// King: the eight neighbours in scan order, each empty or holding the other colour and safe.
ChessMoveList CheckForKing(const ChessBoardModel& board, ChessSquare currentKingChessBox);
/// The list of the kind standing on the square; empty for an empty square or a non-piece code.
ChessMoveList MovesFrom(const ChessBoardModel& board, ChessSquare square);
/// As `MovesFrom`, for the local player: empty while the player has no colour (`myPlayerId` not 0 or 1).
ChessMoveList LocalMovesFrom(const ChessBoardModel& board, ChessSquare square, int myPlayerId);

/// True when no piece of the other colour would attack the king of `checkForKing` standing on
/// `currentEmptyBox`. The king is lifted off its square first, so it cannot hide behind itself.
bool IsSafeMove(const ChessIntBoard& board, ChessSquare currentEmptyBox, ChessSquare checkForKing);

// ---- Filling the squares from the piece objects, by child of "BoxHandler" ----

/// What one child square of "BoxHandler" gets: its code and the child of "ChessPlayersHandler" standing
/// on it (-1: the square keeps its piece reference).
struct ChessChildPlacement {
    int boxChild;
    int code;
    int pieceChild;
};

/// The seat's 16 pieces on children 48..63: pawns on 48..55, then rook, knight, bishop, queen, king,
/// bishop, knight, rook; piece objects 16..31 (child - 32). Seat 0 is White, 1 Black, any other code 0.
std::array<ChessChildPlacement, 16> PlaceChessPlayerBasedOnMyID(int Id);
/// Every child square from the piece codes `pieceTypes` (the `PlayerType` of the 32 piece objects):
/// children 0..15 take piece i, 48..63 piece i - 32, 16..47 code 0 with their reference kept.
std::array<ChessChildPlacement, 64> SetChessBoxPropertiesBasedOnChessPlayer(
    std::span<const int, 32> pieceTypes);

}  // namespace ChessMoveRules

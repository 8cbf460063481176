#pragma once
// The chess board as numbers: piece codes, [row, column] squares, the integer board and the first-step
// flags, the start position, the piece names and sprites, and which child of "BoxHandler" draws which
// square on each colour's device. Pure values and functions; the scene objects read them.
//
// Piece code: 0 empty; pawn 1, rook 2, knight 3, bishop 4, queen 5, king 6; White positive, Black
// negative. Row 0 is Black's back rank, row 7 White's; queens stand in column 3, kings in column 4. The
// coordinates are the same on both devices and on the wire; only the drawing is turned for Black.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Squares per row and rows per board.
inline constexpr int kChessBoardSize = 8;
/// The code of a piece record that has not been placed yet.
inline constexpr int kChessUnplaced = -10;

/// Piece kinds; a code is the kind, negated for Black.
enum ChessPieceKind : int { kChessPawn = 1, kChessRook, kChessKnight, kChessBishop, kChessQueen, kChessKing };

/// A square [row, column]; the blank square (-1, -1) stands for no square.
struct ChessSquare {
    int row = -1;
    int column = -1;
    friend bool operator==(const ChessSquare&, const ChessSquare&) = default;
};

/// The blank square: not on the board.
inline constexpr ChessSquare kNoChessSquare{};

/// Both row and column within 0..7.
constexpr bool IsOnBoard(int row, int column) {
    return row >= 0 && row < kChessBoardSize && column >= 0 && column < kChessBoardSize;
}
constexpr bool IsOnBoard(ChessSquare square) {
    return IsOnBoard(square.row, square.column);
}

/// The integer board: [row][column] -> piece code.
using ChessIntBoard = std::array<std::array<int, kChessBoardSize>, kChessBoardSize>;

/// The board the local rules work on: codes and, per square, whether its piece has not moved yet.
struct ChessBoardModel {
    ChessIntBoard codes{};
    std::array<std::array<bool, kChessBoardSize>, kChessBoardSize> firstStep{};

    /// Code on a square on the board.
    int at(ChessSquare square) const { return codes[square.row][square.column]; }
    /// The start position, every piece on its first step.
    static ChessBoardModel Start();
};

// ---- Codes and sides ----

/// +1 for seat colour 0 (White), -1 for 1 (Black), 0 for any other.
constexpr int OwnSign(int myPlayerId) {
    return myPlayerId == 0 ? 1 : myPlayerId == 1 ? -1 : 0;
}
/// A piece code 1..6 or -1..-6.
constexpr bool IsPieceCode(int code) {
    return code != 0 && code >= -kChessKing && code <= kChessKing;
}
/// The kind of a piece code (1..6), 0 for anything else.
constexpr int PieceKind(int code) {
    return IsPieceCode(code) ? (code < 0 ? -code : code) : 0;
}
/// The code is one of the local player's pieces (own sign x 1..6); never true without a colour.
constexpr bool IsOwnPiece(int code, int myPlayerId) {
    const int sign = OwnSign(myPlayerId);
    return sign != 0 && IsPieceCode(code) && (code > 0) == (sign > 0);
}
/// The code is the opponent's as the highlights judge it: negative while White, 1 or more while Black,
/// never without a colour.
constexpr bool IsOpponentPiece(int code, int myPlayerId) {
    return myPlayerId == 0 ? code < 0 : myPlayerId == 1 ? code >= 1 : false;
}

/// Which captured-piece area a taken piece goes to: each player's own lost pieces gather in that player's
/// area ("Bg_UserDeadPlayers" for the local player, "Bg_OpponentDeadPlayers" for the opponent).
enum class ChessSlotSide { None, User, Opponent };
/// The area of a taken piece of code `code`; none without a colour or for a code that is not a piece.
constexpr ChessSlotSide CapturedPieceSide(int code, int myPlayerId) {
    if (OwnSign(myPlayerId) == 0 || !IsPieceCode(code)) return ChessSlotSide::None;
    return IsOwnPiece(code, myPlayerId) ? ChessSlotSide::User : ChessSlotSide::Opponent;
}

// ---- Names ----

/// "r c": the square's object name and `BoxName` ("6 4" for row 6, column 4).
std::string ChessSquareName(ChessSquare square);
/// "White" for a positive code, "Black" for a negative one, "" for 0.
std::string_view PieceColourWord(int code);
/// "Pown", "Rook", "Knight", "Bishop", "Queen", "King" for kinds 1..6, "" otherwise.
std::string_view PieceKindWord(int kind);
/// The normal sprite of a piece code: colour, "_", kind ("Black_Pown"); "" for a non-piece code.
std::string PieceSprite(int code);
/// The red sprite: the normal one with "_red" appended ("White_Queen_red"); "" for a non-piece code.
std::string PieceRedSprite(int code);
/// The name prefix of a numbered piece: the normal sprite and a blank ("White_Rook "). A promoted piece is
/// named by its normal sprite alone ("Black_Queen").
std::string PieceNamePrefix(int code);

// ---- Start position ----

/// One piece of the start position.
struct ChessStartPiece {
    ChessSquare square;
    int pieceChild;  ///< child of "ChessPlayersHandler"
    int code;
    std::string_view sprite;      ///< child 0 image
    std::string_view redSprite;   ///< child 1 image; the White king's is "White_King_ red"
    std::string_view namePrefix;  ///< the name is the prefix and the number
    int number;
};

/// The 32 pieces of the start position, in [row][column] order of rows 0, 1, 6, 7.
std::span<const ChessStartPiece> ChessStartLayout();
/// The object name and `PlayerName` of a start piece: prefix and number ("Black_Pown 3").
std::string StartPieceName(const ChessStartPiece& piece);

// ---- Drawing: children of "BoxHandler" ----

/// The logical square child `child` (0..63) of "BoxHandler" shows: White's device walks the children
/// upwards from [0, 0], Black's downwards (child 63 is [0, 0]). Blank for no colour or a child off 0..63.
constexpr ChessSquare ChessSquareOfChild(int child, int myPlayerId) {
    constexpr int count = kChessBoardSize * kChessBoardSize;
    if (child < 0 || child >= count) return kNoChessSquare;
    if (myPlayerId == 0) return {child / kChessBoardSize, child % kChessBoardSize};
    if (myPlayerId == 1)
        return {(count - 1 - child) / kChessBoardSize, (count - 1 - child) % kChessBoardSize};
    return kNoChessSquare;
}
/// The child of "BoxHandler" that shows a square; -1 for no colour or a square off the board.
constexpr int ChessChildOfSquare(ChessSquare square, int myPlayerId) {
    if (!IsOnBoard(square)) return -1;
    const int white = square.row * kChessBoardSize + square.column;
    if (myPlayerId == 0) return white;
    if (myPlayerId == 1) return kChessBoardSize * kChessBoardSize - 1 - white;
    return -1;
}

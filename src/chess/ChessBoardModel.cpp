/*
 * Turns piece codes and squares into the strings the scene uses, and supplies the start position
 * from one constant table. The integer board and the start piece names are both read from that
 * table, while sprite names and prefixes for an arbitrary code are built from a colour word and a
 * kind word. Nothing here keeps mutable state, so the functions can be called in any order.
 */
#include "chess/ChessBoardModel.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<ChessStartPiece, 32> kStartLayout{{
    {{0, 0},  0, -2, "Black_Rook",   "Black_Rook_red",   "Black_Rook ",   0},
    {{0, 1},  1, -3, "Black_Knight", "Black_Knight_red", "Black_Knight ", 0},
    {{0, 2},  2, -4, "Black_Bishop", "Black_Bishop_red", "Black_Bishop ", 0},
    {{0, 3},  3, -5, "Black_Queen",  "Black_Queen_red",  "Black_Queen ",  0},
    {{0, 4},  4, -6, "Black_King",   "Black_King_red",   "Black_King ",   0},
    {{0, 5},  5, -4, "Black_Bishop", "Black_Bishop_red", "Black_Bishop ", 1},
    {{0, 6},  6, -3, "Black_Knight", "Black_Knight_red", "Black_Knight ", 1},
    {{0, 7},  7, -2, "Black_Rook",   "Black_Rook_red",   "Black_Rook ",   1},
    {{1, 0},  8, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   0},
    {{1, 1},  9, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   1},
    {{1, 2}, 10, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   2},
    {{1, 3}, 11, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   3},
    {{1, 4}, 12, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   4},
    {{1, 5}, 13, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   5},
    {{1, 6}, 14, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   6},
    {{1, 7}, 15, -1, "Black_Pown",   "Black_Pown_red",   "Black_Pown ",   7},
    {{6, 0}, 16,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   0},
    {{6, 1}, 17,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   1},
    {{6, 2}, 18,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   2},
    {{6, 3}, 19,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   3},
    {{6, 4}, 20,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   4},
    {{6, 5}, 21,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   5},
    {{6, 6}, 22,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   6},
    {{6, 7}, 23,  1, "White_Pown",   "White_Pown_red",   "White_Pown ",   7},
    {{7, 0}, 24,  2, "White_Rook",   "White_Rook_red",   "White_Rook ",   0},
    {{7, 1}, 25,  3, "White_Knight", "White_Knight_red", "White_Knight ", 0},
    {{7, 2}, 26,  4, "White_Bishop", "White_Bishop_red", "White_Bishop ", 0},
    {{7, 3}, 27,  5, "White_Queen",  "White_Queen_red",  "White_Queen ",  0},
    {{7, 4}, 28,  6, "White_King",   "White_King_ red",  "White_King ",   0},
    {{7, 5}, 29,  4, "White_Bishop", "White_Bishop_red", "White_Bishop ", 1},
    {{7, 6}, 30,  3, "White_Knight", "White_Knight_red", "White_Knight ", 1},
    {{7, 7}, 31,  2, "White_Rook",   "White_Rook_red",   "White_Rook ",   1},
}};
// clang-format on

constexpr std::array<std::string_view, 7> kKindWords{"", "Pown", "Rook", "Knight", "Bishop", "Queen", "King"};

}  // namespace

// Only the 32 squares in the table are written; rows 2 to 5 keep the zero codes and false flags of
// the value-initialised model. The first-step flag is set for every piece, not just pawns.
ChessBoardModel ChessBoardModel::Start() {
    ChessBoardModel model;
    for (const ChessStartPiece& piece : kStartLayout) {
        model.codes[piece.square.row][piece.square.column] = piece.code;
        model.firstStep[piece.square.row][piece.square.column] = true;
    }
    return model;
}

// There is no range check: the blank square gives "-1 -1".
std::string ChessSquareName(ChessSquare square) {
    return std::to_string(square.row) + " " + std::to_string(square.column);
}

// Only the sign is tested, so kChessUnplaced (-10) also yields "Black"; callers that need a real
// piece check IsPieceCode first.
std::string_view PieceColourWord(int code) {
    return code > 0 ? "White" : code < 0 ? "Black" : "";
}

std::string_view PieceKindWord(int kind) {
    // The range test guards the array index. A negative code gives "", so pass it through
    // PieceKind first.
    return kind >= kChessPawn && kind <= kChessKing ? kKindWords[kind] : "";
}

std::string PieceSprite(int code) {
    // Without this check -10 would come out as "Black_". For a valid code such as -4, the parts
    // are "Black", "_" and "Bishop".
    if (!IsPieceCode(code)) return {};
    return std::string(PieceColourWord(code)) + "_" + std::string(PieceKindWord(PieceKind(code)));
}

std::string PieceRedSprite(int code) {
    // PieceSprite is already empty for such a code, but the suffix would still be added, leaving a
    // bare "_red".
    if (!IsPieceCode(code)) return {};
    return PieceSprite(code) + "_red";
}

std::string PieceNamePrefix(int code) {
    // Keeps a non-piece code from producing a lone blank.
    if (!IsPieceCode(code)) return {};
    return PieceSprite(code) + " ";
}

std::span<const ChessStartPiece> ChessStartLayout() {
    // The span views a constant with static storage, so it stays valid for the whole run.
    return kStartLayout;
}

std::string StartPieceName(const ChessStartPiece& piece) {
    // The prefix already ends in a blank, so "White_Rook " and 1 give "White_Rook 1". Numbers
    // restart at 0 for each colour and kind, which keeps the 32 names distinct.
    return std::string(piece.namePrefix) + std::to_string(piece.number);
}

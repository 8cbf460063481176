/*
 * Checks on sparse boards which squares a chess piece attacks. Pieces are signed codes, positive
 * for White and negative for Black: 1 pawn, 2 rook, 3 knight, 4 bishop, 5 queen, 6 king. Row 0 is
 * Black's back row, so White advances towards lower rows. The tests ask the question from both
 * ends: from a piece that has just moved, which enemy king it hits, and from a square, whether
 * that king's opponents reach it. A search that finds nothing gives kNoChessSquare.
 */
#include "chess/ChessAttacks.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace ChessAttacks;

namespace {

struct Piece {
    int row, column, code;
};

// Starts from an all-zero, empty board and writes the listed pieces in order, so a square named
// twice keeps the last code. The indices are used as given and must be 0 to 7; squares off the
// board are passed only to the functions under test.
ChessIntBoard board(std::initializer_list<Piece> pieces) {
    ChessIntBoard b{};
    for (const Piece& p : pieces) b[p.row][p.column] = p.code;
    return b;
}

TEST(ChessAttacks, PawnFromItsSquareAttacksDiagonallyForward) {
    // A Black pawn on [3, 4] attacks the White king on [4, 5] and on [4, 3]; a White pawn attacks upwards.
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{3, 4, -1}, {4, 5, 6}}), {3, 4}), (ChessSquare{4, 5}));
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{3, 4, -1}, {4, 3, 6}}), {3, 4}), (ChessSquare{4, 3}));
    // The king is diagonal to the pawn but behind it: Black moves towards higher rows, so from [3,
    // 4] it attacks row 4 and not row 2. The next line puts the king straight ahead, where a pawn
    // can move but not attack.
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{3, 4, -1}, {2, 5, 6}}), {3, 4}), kNoChessSquare);
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{3, 4, -1}, {4, 4, 6}}), {3, 4}), kNoChessSquare);
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{5, 0, 1}, {4, 1, -6}}), {5, 0}), (ChessSquare{4, 1}));
    // Its own colour's king is no target.
    EXPECT_EQ(CheckIfKingHitedByPownOnMoveEnd(board({{5, 0, 1}, {4, 1, 6}}), {5, 0}), kNoChessSquare);
}

TEST(ChessAttacks, RaysStopAtTheFirstPieceKnightsJumpOverThem) {
    EXPECT_EQ(CheckKing(board({{7, 4, 2}, {0, 4, -6}}), {7, 4}), (ChessSquare{0, 4}));
    // A piece of either colour on [3, 4] ends the rook's ray along column 4: first a Black pawn,
    // then a White one.
    EXPECT_EQ(CheckKing(board({{7, 4, 2}, {3, 4, -1}, {0, 4, -6}}), {7, 4}), kNoChessSquare);
    EXPECT_EQ(CheckKing(board({{7, 4, 2}, {3, 4, 1}, {0, 4, -6}}), {7, 4}), kNoChessSquare);
    EXPECT_EQ(CheckKing(board({{4, 0, -2}, {4, 7, 6}}), {4, 0}), (ChessSquare{4, 7}));
    EXPECT_EQ(CheckKing(board({{2, 2, 4}, {5, 5, -6}}), {2, 2}), (ChessSquare{5, 5}));
    EXPECT_EQ(CheckKing(board({{2, 2, 4}, {2, 5, -6}}), {2, 2}), kNoChessSquare);
    EXPECT_EQ(CheckKing(board({{4, 4, -5}, {4, 7, 6}}), {4, 4}), (ChessSquare{4, 7}));
    EXPECT_EQ(CheckKing(board({{4, 4, -5}, {1, 1, 6}}), {4, 4}), (ChessSquare{1, 1}));
    // Two rows down and one column right is a knight's step. The pawns on [0, 2] and [1, 1] fill
    // squares in between and would stop a sliding piece.
    EXPECT_EQ(CheckKing(board({{0, 1, -3}, {0, 2, -1}, {1, 1, -1}, {2, 2, 6}}), {0, 1}), (ChessSquare{2, 2}));
    EXPECT_EQ(CheckKing(board({{3, 3, 6}, {4, 4, -6}}), {3, 3}), (ChessSquare{4, 4}));
    // An empty start square and the unknown code 7 must give no attack, even with a king right
    // next to them. The last line does the same for a start square outside the board.
    EXPECT_EQ(CheckKing(board({{3, 3, 0}, {4, 4, -6}}), {3, 3}), kNoChessSquare);
    EXPECT_EQ(CheckKing(board({{3, 3, 7}, {4, 4, -6}}), {3, 3}), kNoChessSquare);
    EXPECT_EQ(CheckKing(board({{4, 4, -6}}), {8, 0}), kNoChessSquare);
}

// The king's code only selects whose attackers count; the square itself may be empty, which lets a
// king's possible destination be tested before it moves there. For example, -6 asks about White's
// pieces: a pawn 1 on [3, 4] reaches row 3 - 1 = 2, columns 3 and 5. With 6 the Black pieces
// count, and their pawns reach one row further down.
TEST(ChessAttacks, SquareScansLookForTheKingsOpponent) {
    struct Case {
        ChessIntBoard b;
        ChessSquare square;
        int king;
        bool attacked;
        const char* why;
    };
    // clang-format off
    const Case cases[] = {
        {board({{3, 4, 1}}),            {2, 3}, -6, true,  "a White pawn attacks the square up and left of it"},
        {board({{3, 4, 1}}),            {2, 5}, -6, true,  "and up and right"},
        {board({{3, 4, 1}}),            {4, 3}, -6, false, "never backwards"},
        {board({{3, 4, 1}}),            {2, 4}, -6, false, "never straight ahead"},
        {board({{3, 4, -1}}),           {4, 5}, 6,  true,  "a Black pawn attacks downwards"},
        {board({{3, 4, -1}}),           {2, 5}, 6,  false, "not upwards"},
        {board({{3, 4, -1}}),           {4, 5}, -6, false, "a Black pawn does not attack the Black king"},
        {board({{0, 4, -2}}),           {6, 4}, 6,  true,  "rook down the file"},
        {board({{0, 4, -2}, {3, 4, 1}}), {6, 4}, 6, false, "rook blocked"},
        {board({{6, 0, -5}}),           {6, 4}, 6,  true,  "a queen to the left of the square"},
        {board({{6, 7, -5}}),           {6, 4}, 6,  true,  "a queen to the right: that ray reads the same on both devices"},
        {board({{2, 2, 5}}),            {5, 5}, -6, true,  "queen's diagonal"},
        {board({{4, 5, 3}}),            {6, 4}, -6, true,  "knight"},
        {board({{4, 5, -3}}),           {6, 4}, -6, false, "a knight of the king's own colour"},
        {board({{1, 1, -4}, {2, 2, 6}}), {3, 3}, 6, false, "the king's own square blocks the ray"},
        {board({{5, 5, -6}}),           {6, 4}, 6,  true,  "the other king next to it"},
        {board({{5, 5, -6}}),           {6, 4}, -6, false, "a king is not its own attacker"},
        {board({}),                     {6, 4}, 1,  false, "a code that is not a king tests nothing"},
        {board({}),                     {6, 4}, 0,  false, "not even empty squares"},
        {board({{1, 0, 3}}),            {-1, -1}, -6, false, "a square off the board is attacked by nothing"},
        {board({{0, 1, -2}}),           {-1, 1}, 6, false, "not even by a ray that would enter the board"},
        {board({{1, 7, 1}}),            {0, 8}, -6, false, "nor by a pawn a step away from it"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(IsSquareAttacked(c.b, c.square, c.king), c.attacked) << c.why;
}

// The sign is part of the code searched for, so -6 and 6 find different kings. Code 5 is not on
// this board and gives kNoChessSquare.
TEST(ChessAttacks, FindPieceWalksRowsThenColumns) {
    const ChessIntBoard b = board({{7, 4, 6}, {0, 4, -6}, {0, 0, -2}, {7, 7, 2}});
    EXPECT_EQ(FindPiece(b, -6), (ChessSquare{0, 4}));
    EXPECT_EQ(FindPiece(b, 6), (ChessSquare{7, 4}));
    EXPECT_EQ(FindPiece(b, 5), kNoChessSquare);
}

}  // namespace

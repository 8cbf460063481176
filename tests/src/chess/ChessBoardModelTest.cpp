/*
 * Checks the board's starting state and the fixed tables around it: sprite and object names, the
 * child index of each square, and which side a piece belongs to. The integer board is the
 * reference, and the start layout must agree with it square by square. Player 0 is White and
 * player 1 is Black; -1 stands for no colour and gets the neutral result of each lookup.
 */
#include "chess/ChessBoardModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ChessBoardModel, StartPositionReadsAsTheIntegerBoard) {
    const ChessBoardModel start = ChessBoardModel::Start();
    const ChessIntBoard expected{{
        {-2, -3, -4, -5, -6, -4, -3, -2},
        {-1, -1, -1, -1, -1, -1, -1, -1},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 1},
        {2, 3, 4, 5, 6, 4, 3, 2},
    }};
    EXPECT_EQ(start.codes, expected);
    // The first-step flag is set for every occupied square, whatever the piece, and clear for the
    // empty middle rows.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(start.firstStep[r][c], expected[r][c] != 0) << r << " " << c;
}

TEST(ChessBoardModel, StartLayoutNamesSpritesAndPieceChildren) {
    const auto layout = ChessStartLayout();
    ASSERT_EQ(layout.size(), 32u);
    // Sets drop duplicates, so 32 entries at the end prove that no two pieces share a child index
    // or a name.
    std::set<int> children;
    std::set<std::string> names;
    for (const ChessStartPiece& piece : layout) {
        children.insert(piece.pieceChild);
        names.insert(StartPieceName(piece));
        // Children 0..15 hold Black's rows 0 and 1, 16..31 White's rows 6 and 7, by column.
        const int rowBase = piece.square.row == 0   ? 0
                            : piece.square.row == 1 ? 8
                            : piece.square.row == 6 ? 16
                                                    : 24;
        // For example, the White pawn on [6, 3] is child 16 + 3 = 19, and the White rook on [7, 0]
        // is child 24.
        EXPECT_EQ(piece.pieceChild, rowBase + piece.square.column);
        EXPECT_EQ(piece.code, ChessBoardModel::Start().at(piece.square));
        EXPECT_EQ(piece.sprite, PieceSprite(piece.code));
        EXPECT_EQ(piece.namePrefix, PieceNamePrefix(piece.code));
        // Code kChessKing is left out because the layout's red sprite for the White king has a
        // space before "red". Both kings' spellings are checked literally further down; they are
        // lookup keys, so the space must stay.
        if (piece.code != kChessKing) {
            EXPECT_EQ(piece.redSprite, PieceRedSprite(piece.code));
        }
    }
    EXPECT_EQ(children.size(), 32u);
    EXPECT_EQ(names.size(), 32u) << "every start piece has a name of its own";

    auto at = [&](int row, int column) {
        for (const ChessStartPiece& p : layout)
            if (p.square == ChessSquare{row, column}) return p;
        // A square without a start piece gives a default entry, so a wrong lookup shows up as a
        // failed name comparison.
        return ChessStartPiece{};
    };
    // The number after the name counts equal pieces of one colour by column: the rook in column 7
    // is the second, hence 1, and a pawn's number equals its column.
    EXPECT_EQ(StartPieceName(at(0, 7)), "Black_Rook 1");
    EXPECT_EQ(StartPieceName(at(0, 1)), "Black_Knight 0");
    EXPECT_EQ(StartPieceName(at(1, 3)), "Black_Pown 3");
    EXPECT_EQ(StartPieceName(at(7, 5)), "White_Bishop 1");
    EXPECT_EQ(StartPieceName(at(7, 3)), "White_Queen 0");
    EXPECT_EQ(at(7, 4).redSprite, "White_King_ red");
    EXPECT_EQ(at(0, 4).redSprite, "Black_King_red");
}

// For player 0 a child is row * 8 + column. For player 1 the board is turned by half a circle, so
// the index is first taken from 63: child 7 becomes 56, which is [7, 0].
TEST(ChessBoardModel, ChildrenOfBoxHandlerAreTurnedForBlack) {
    struct Case {
        int child, myPlayerId;
        ChessSquare square;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},          {7, 0, {0, 7}},          {8, 0, {1, 0}},          {63, 0, {7, 7}},
        {0, 1, {7, 7}},          {7, 1, {7, 0}},          {63, 1, {0, 0}},         {56, 1, {0, 7}},
        {0, -1, kNoChessSquare}, {64, 0, kNoChessSquare}, {-1, 1, kNoChessSquare},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChessSquareOfChild(c.child, c.myPlayerId), c.square) << c.child << " for " << c.myPlayerId;
        // The way back is tested only for real squares, since the refused children all map to the
        // same kNoChessSquare.
        if (IsOnBoard(c.square)) {
            EXPECT_EQ(ChessChildOfSquare(c.square, c.myPlayerId), c.child);
        }
    }
    EXPECT_EQ(ChessChildOfSquare({0, 0}, -1), -1);
    EXPECT_EQ(ChessChildOfSquare({8, 0}, 0), -1);
}

TEST(ChessBoardModel, SidesAndNames) {
    EXPECT_EQ(ChessSquareName({6, 4}), "6 4");
    EXPECT_EQ(PieceSprite(-1), "Black_Pown");
    EXPECT_EQ(PieceRedSprite(5), "White_Queen_red");
    EXPECT_EQ(PieceNamePrefix(-6), "Black_King ");
    EXPECT_EQ(PieceSprite(0), "");
    EXPECT_EQ(PieceSprite(7), "");
    EXPECT_EQ(PieceSprite(kChessUnplaced), "");

    EXPECT_TRUE(IsOwnPiece(3, 0));
    EXPECT_FALSE(IsOwnPiece(-3, 0));
    EXPECT_TRUE(IsOwnPiece(-6, 1));
    EXPECT_FALSE(IsOwnPiece(0, 1));
    EXPECT_FALSE(IsOwnPiece(7, 0));
    EXPECT_FALSE(IsOwnPiece(2, -1)) << "no colour owns nothing";
    EXPECT_TRUE(IsOpponentPiece(-1, 0));
    EXPECT_TRUE(IsOpponentPiece(1, 1));
    // Opponent is not simply the opposite of own: an empty square, and any piece when the player
    // is -1, is neither.
    EXPECT_FALSE(IsOpponentPiece(0, 0));
    EXPECT_FALSE(IsOpponentPiece(-2, 1));
    EXPECT_FALSE(IsOpponentPiece(-2, -1));

    // Each side's lost pieces gather in that side's area.
    EXPECT_EQ(CapturedPieceSide(-4, 0), ChessSlotSide::Opponent);
    // The side follows the owner of the lost piece and not the one who took it: White's bishop 4
    // goes to the user's area when the user is player 0, and to the opponent's when the user is
    // player 1.
    EXPECT_EQ(CapturedPieceSide(4, 0), ChessSlotSide::User);
    EXPECT_EQ(CapturedPieceSide(4, 1), ChessSlotSide::Opponent);
    EXPECT_EQ(CapturedPieceSide(-1, 1), ChessSlotSide::User);
    EXPECT_EQ(CapturedPieceSide(-1, -1), ChessSlotSide::None);
    EXPECT_EQ(CapturedPieceSide(0, 0), ChessSlotSide::None);
    EXPECT_EQ(CapturedPieceSide(kChessUnplaced, 0), ChessSlotSide::None);
}

}  // namespace

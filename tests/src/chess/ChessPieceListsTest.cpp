/*
 * Checks the piece lists made for the player's own side and for the opponent from one colour id: 0
 * for White, 1 for Black, -1 for none. Own pieces take children 16 to 31 and the opponent's 0 to
 * 15, and the opponent's list is in the colour the id does not name.
 */
#include "chess/ChessPieceLists.h"

#include <gtest/gtest.h>

using namespace ChessPieceLists;

namespace {

TEST(ChessPieceLists, OwnSideForWhite) {
    const auto own = AddandSetMyplayerList(0);
    ASSERT_EQ(own.size(), 16u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(own[i], (ChessPieceSetup{16 + i, "White_Pown", "White_Pown " + std::to_string(i), 1}));
    EXPECT_EQ(own[8], (ChessPieceSetup{24, "White_Rook", "White_Rook 0", 2}));
    EXPECT_EQ(own[9], (ChessPieceSetup{25, "White_Knight", "White_Knight 0", 3}));
    EXPECT_EQ(own[10], (ChessPieceSetup{26, "White_Bishop", "White_Bishop 0", 4}));
    EXPECT_EQ(own[11], (ChessPieceSetup{27, "White_Queen", "White_Queen 0", 5}));
    EXPECT_EQ(own[12], (ChessPieceSetup{28, "White_King", "White_King 0", 6}));
    EXPECT_EQ(own[13], (ChessPieceSetup{29, "White_Bishop", "White_Bishop 1", 4}));
    EXPECT_EQ(own[14], (ChessPieceSetup{30, "White_Knight", "White_Knight 1", 3}));
    // The number in a name counts within one kind, so the second rook is 1 although it is the
    // sixteenth piece.
    EXPECT_EQ(own[15], (ChessPieceSetup{31, "White_Rook", "White_Rook 1", 2}));
}

TEST(ChessPieceLists, OwnSideForBlackSwapsKingAndQueen) {
    const auto own = AddandSetMyplayerList(1);
    ASSERT_EQ(own.size(), 16u);
    EXPECT_EQ(own[0], (ChessPieceSetup{16, "Black_Pown", "Black_Pown 0", -1}));
    // From Black's side of the board the king stands to the left of the queen, so children 27 and
    // 28 trade places compared with White's list.
    EXPECT_EQ(own[11], (ChessPieceSetup{27, "Black_King", "Black_King 0", -6}));
    EXPECT_EQ(own[12], (ChessPieceSetup{28, "Black_Queen", "Black_Queen 0", -5}));
    EXPECT_EQ(own[15], (ChessPieceSetup{31, "Black_Rook", "Black_Rook 1", -2}));
}

TEST(ChessPieceLists, OpponentSidePawnsFirstInTheOtherColour) {
    const auto white = AddAndSetOpponentPlayerList(0);
    ASSERT_EQ(white.size(), 16u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(white[i], (ChessPieceSetup{8 + i, "Black_Pown", "Black_Pown " + std::to_string(i), -1}));
    // Pawns lead the list although their children come second. The back rank follows from slot 8,
    // so slot 11 is child 11 - 8 = 3.
    EXPECT_EQ(white[8], (ChessPieceSetup{0, "Black_Rook", "Black_Rook 0", -2}));
    EXPECT_EQ(white[11], (ChessPieceSetup{3, "Black_Queen", "Black_Queen 0", -5}));
    EXPECT_EQ(white[12], (ChessPieceSetup{4, "Black_King", "Black_King 0", -6}));
    EXPECT_EQ(white[14], (ChessPieceSetup{6, "Black_Knight", "Black_Knight 1", -3}));

    const auto black = AddAndSetOpponentPlayerList(1);
    EXPECT_EQ(black[0], (ChessPieceSetup{8, "White_Pown", "White_Pown 0", 1}));
    EXPECT_EQ(black[11], (ChessPieceSetup{3, "White_King", "White_King 0", 6}));
    EXPECT_EQ(black[12], (ChessPieceSetup{4, "White_Queen", "White_Queen 0", 5}));
}

TEST(ChessPieceLists, NoColourGivesColourlessNamesAndCodeZero) {
    for (const auto& pieces : {AddandSetMyplayerList(-1), AddAndSetOpponentPlayerList(-1)}) {
        ASSERT_EQ(pieces.size(), 16u);
        for (const ChessPieceSetup& p : pieces) {
            EXPECT_EQ(p.code, 0);
            // A sprite is the colour, an underscore and the kind, so without a colour the
            // underscore comes first.
            EXPECT_EQ(p.sprite.front(), '_') << p.sprite;
            // One character more than the sprite, to take in the space before the number.
            EXPECT_EQ(p.name.substr(0, p.sprite.size() + 1), p.sprite + " ");
        }
    }
    EXPECT_EQ(AddandSetMyplayerList(-1)[0].name, "_Pown 0");
}

}  // namespace

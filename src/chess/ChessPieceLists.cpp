#include "chess/ChessPieceLists.h"

#include <string_view>

#include "chess/ChessBoardModel.h"

namespace ChessPieceLists {

namespace {

// One back rank by column, with the king's and queen's columns given.
int backRankKind(int column, int queenColumn) {
    switch (column) {
        case 0:
        case 7:
            return kChessRook;
        case 1:
        case 6:
            return kChessKnight;
        case 2:
        case 5:
            return kChessBishop;
        default:
            return column == queenColumn ? kChessQueen : kChessKing;
    }
}

// The number in a back-rank piece's name: 0 on the queen's side, 1 on the king's.
int backRankNumber(int column) {
    return column >= 5 ? 1 : 0;
}

ChessPieceSetup setup(int child, std::string_view colour, int sign, int kind, int number) {
    const std::string sprite = std::string(colour) + "_" + std::string(PieceKindWord(kind));
    return {child, sprite, sprite + " " + std::to_string(number), sign * kind};
}

// Colour word and sign of one side: `own` for the player's side, else the opponent's.
void side(int myPlayerId, bool own, std::string_view& colour, int& sign) {
    const int mySign = OwnSign(myPlayerId);
    sign = own ? mySign : -mySign;
    colour = PieceColourWord(sign);
}

}  // namespace

std::vector<ChessPieceSetup> AddandSetMyplayerList(int myPlayerId) {
    std::string_view colour;
    int sign = 0;
    side(myPlayerId, true, colour, sign);
    // The queen stands on child 27 (column 3) for White and on child 28 (column 4) for Black.
    const int queenColumn = myPlayerId == 1 ? 4 : 3;
    std::vector<ChessPieceSetup> out;
    out.reserve(16);
    constexpr int n = kChessBoardSize;
    for (int child = 2 * n; child < 4 * n; ++child) {
        if (child < 3 * n) {
            out.push_back(setup(child, colour, sign, kChessPawn, child - 2 * n));
        } else {
            const int column = child - 3 * n;
            out.push_back(
                setup(child, colour, sign, backRankKind(column, queenColumn), backRankNumber(column)));
        }
    }
    return out;
}

std::vector<ChessPieceSetup> AddAndSetOpponentPlayerList(int myPlayerId) {
    std::string_view colour;
    int sign = 0;
    side(myPlayerId, false, colour, sign);
    const int queenColumn = myPlayerId == 1 ? 4 : 3;
    std::vector<ChessPieceSetup> out;
    out.reserve(16);
    constexpr int n = kChessBoardSize;
    for (int child = n; child < 2 * n; ++child)
        out.push_back(setup(child, colour, sign, kChessPawn, child - n));
    for (int child = 0; child < n; ++child)
        out.push_back(setup(child, colour, sign, backRankKind(child, queenColumn), backRankNumber(child)));
    return out;
}

}  // namespace ChessPieceLists

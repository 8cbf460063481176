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

// One side's colour and sign, and the column its queen takes (king and queen swap when the player is Black).
struct Side {
    std::string_view colour;
    int sign;
    int queenColumn;

    Side(int myPlayerId, bool own)
        : sign(own ? OwnSign(myPlayerId) : -OwnSign(myPlayerId)), queenColumn(myPlayerId == 1 ? 4 : 3) {
        colour = PieceColourWord(sign);
    }

    ChessPieceSetup pawn(int child, int number) const { return setup(child, kChessPawn, number); }
    ChessPieceSetup backRank(int child, int column) const {
        return setup(child, backRankKind(column, queenColumn), backRankNumber(column));
    }

  private:
    ChessPieceSetup setup(int child, int kind, int number) const {
        const std::string sprite = std::string(colour) + "_" + std::string(PieceKindWord(kind));
        return {child, sprite, sprite + " " + std::to_string(number), sign * kind};
    }
};

}  // namespace

std::vector<ChessPieceSetup> AddandSetMyplayerList(int myPlayerId) {
    const Side side(myPlayerId, true);
    constexpr int n = kChessBoardSize;
    std::vector<ChessPieceSetup> out;
    out.reserve(2 * n);
    for (int child = 2 * n; child < 3 * n; ++child) out.push_back(side.pawn(child, child - 2 * n));
    for (int child = 3 * n; child < 4 * n; ++child) out.push_back(side.backRank(child, child - 3 * n));
    return out;
}

std::vector<ChessPieceSetup> AddAndSetOpponentPlayerList(int myPlayerId) {
    const Side side(myPlayerId, false);
    constexpr int n = kChessBoardSize;
    std::vector<ChessPieceSetup> out;
    out.reserve(2 * n);
    for (int child = n; child < 2 * n; ++child) out.push_back(side.pawn(child, child - n));
    for (int child = 0; child < n; ++child) out.push_back(side.backRank(child, child));
    return out;
}

}  // namespace ChessPieceLists

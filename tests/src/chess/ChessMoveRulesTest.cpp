/*
 * Checks the chess move lists in three ways: against hand-written cases, against a geometric
 * reference on 3000 random boards, and against the known node counts of the start position. Boards
 * hold signed piece codes, positive for White, negative for Black and 0 for an empty square. The
 * comparison with the reference sorts both sides, so the order in which moves are listed is pinned
 * by the hand-written cases alone.
 */
#include "chess/ChessMoveRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "chess/ChessAttacks.h"

using namespace ChessMoveRules;

namespace {

// A board from the placement part of a FEN text: row 0 (Black's back rank) first; upper case White,
// lower case Black; every piece on its first step unless `firstStep` is false.
ChessBoardModel model(const std::string& placement, bool firstStep = true) {
    // The skipped squares are not written below, so this relies on a new model holding code 0
    // everywhere.
    ChessBoardModel m;
    int row = 0, column = 0;
    for (const char ch : placement) {
        if (ch == '/') {
            ++row;
            column = 0;
        } else if (ch >= '1' && ch <= '8') {
            // A digit passes over that many empty squares: in "3p1p2" the pawns land on columns 3
            // and 5.
            column += ch - '0';
        } else {
            const std::string kinds = "prnbqk";
            // The position in kinds plus one is the size of the code: 'p' is 1, 'n' is 3, 'k' is
            // 6, so "N" gives 3 and "n" gives -3. A letter outside the set finds npos, which
            // becomes -1 here and so ends as code 0.
            const auto kind = static_cast<int>(kinds.find(static_cast<char>(std::tolower(ch)))) + 1;
            m.codes[row][column] = std::isupper(static_cast<unsigned char>(ch)) ? kind : -kind;
            m.firstStep[row][column] = firstStep;
            ++column;
        }
    }
    return m;
}

// Copies the moves into a vector so that a comparison covers their order as well as the squares.
std::vector<ChessSquare> list(const ChessMoveList& moves) {
    return {moves.begin(), moves.end()};
}

using Squares = std::vector<ChessSquare>;

// One board, the square to move from and the exact list wanted; why only feeds the failure text.
struct Case {
    const char* placement;
    ChessSquare from;
    Squares expected;
    const char* why;
};

// clang-format off
const Case kCases[] = {
    // Pawns.
    {"8/8/8/8/8/8/4P3/8", {6, 4}, {{5, 4}, {4, 4}}, "White pawn on its start row steps one or two"},
    {"8/8/8/8/8/4n3/4P3/8", {6, 4}, {}, "the square ahead taken by an opponent: neither step"},
    {"8/8/8/8/4n3/8/4P3/8", {6, 4}, {{5, 4}}, "the second square taken: one step"},
    {"8/8/8/8/8/3p1p2/4P3/8", {6, 4}, {{5, 4}, {4, 4}, {5, 3}, {5, 5}}, "forward, then captures left and right"},
    {"8/8/8/8/8/3P1B2/4P3/8", {6, 4}, {{5, 4}, {4, 4}}, "own pieces on the diagonals are not captures"},
    {"8/8/8/8/8/1p6/P7/8", {6, 0}, {{5, 0}, {4, 0}, {5, 1}}, "column 0 has no left capture"},
    {"8/8/8/8/8/4P3/8/8", {5, 4}, {{4, 4}}, "a pawn off its start row steps once even on its first step"},
    {"4P3/8/8/8/8/8/8/8", {0, 4}, {}, "a White pawn on row 0 lists nothing"},
    {"8/4p3/8/8/8/8/8/8", {1, 4}, {{2, 4}, {3, 4}}, "Black pawn steps down"},
    {"8/4p3/3P1N2/8/8/8/8/8", {1, 4}, {{2, 4}, {3, 4}, {2, 3}, {2, 5}}, "Black pawn captures White pieces"},
    {"8/8/8/8/8/8/8/4p3", {7, 4}, {}, "a Black pawn on row 7 lists nothing"},
    // Rooks: down, up, right, left; stop before own pieces, take the first opponent's.
    {"8/8/8/8/3R4/8/8/8", {4, 3}, {{5, 3}, {6, 3}, {7, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 3},
                                   {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 2}, {4, 1}, {4, 0}}, "open board"},
    {"8/3p4/8/1P1R1p2/8/3P4/8/8", {3, 3}, {{4, 3}, {2, 3}, {1, 3}, {3, 4}, {3, 5}, {3, 2}},
                                                                     "White rook: own pieces stop it, Black are taken"},
    {"8/3P4/8/1p1r1P2/8/3p4/8/8", {3, 3}, {{4, 3}, {2, 3}, {1, 3}, {3, 4}, {3, 5}, {3, 2}},
                                                                     "Black rook: the same with the colours swapped"},
    // Knights.
    {"N7/8/8/8/8/8/8/8", {0, 0}, {{2, 1}, {1, 2}}, "a knight in a corner"},
    {"8/8/8/8/3n4/8/8/8", {4, 3}, {{6, 4}, {6, 2}, {2, 2}, {2, 4}, {5, 5}, {3, 5}, {3, 1}, {5, 1}},
                                                                     "all eight in scan order"},
    {"8/8/2p1P3/8/3n4/8/8/8", {4, 3}, {{6, 4}, {6, 2}, {2, 4}, {5, 5}, {3, 5}, {3, 1}, {5, 1}},
                                                                     "own piece left out, opponent's taken"},
    // Bishops: down-right, down-left, up-left, up-right.
    {"8/8/8/8/3b4/8/8/8", {4, 3}, {{5, 4}, {6, 5}, {7, 6}, {5, 2}, {6, 1}, {7, 0}, {3, 2}, {2, 1}, {1, 0},
                                   {3, 4}, {2, 5}, {1, 6}, {0, 7}}, "open board"},
    {"8/8/8/8/3B4/4p3/1P6/8", {4, 3}, {{5, 4}, {5, 2}, {3, 2}, {2, 1}, {1, 0}, {3, 4}, {2, 5}, {1, 6}, {0, 7}},
                                                                     "blocked both ways"},
    // Queens: the bishop's rays, then the rook's.
    {"8/8/8/8/8/8/8/Q7", {7, 0}, {{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 6}, {0, 7},
                                  {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0},
                                  {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}, "from a corner"},
    {"8/8/8/2PpP3/2pqp3/2PpP3/8/8", {4, 3}, {{5, 4}, {5, 2}, {3, 2}, {3, 4}},
                                                                     "boxed in: only the four White corners"},
    // Kings: the eight neighbours, safe ones only.
    {"8/8/8/8/3K4/8/8/8", {4, 3}, {{5, 4}, {3, 2}, {5, 2}, {3, 4}, {4, 4}, {4, 2}, {5, 3}, {3, 3}},
                                                                     "all eight in scan order"},
    {"8/8/8/8/3K4/8/8/7r", {4, 3}, {{5, 4}, {3, 2}, {5, 2}, {3, 4}, {4, 4}, {4, 2}, {5, 3}, {3, 3}},
                                                                     "a rook in the corner attacks no neighbour"},
    {"8/8/8/8/3K4/8/8/4r3", {4, 3}, {{3, 2}, {5, 2}, {4, 2}, {5, 3}, {3, 3}}, "the rook's file is barred"},
    {"8/8/8/8/r2K4/8/8/8", {4, 3}, {{5, 4}, {3, 2}, {5, 2}, {3, 4}, {5, 3}, {3, 3}},
                                                                     "never along the line it is checked on"},
    {"8/8/8/8/3K4/2p5/8/8", {4, 3}, {{5, 4}, {3, 2}, {5, 2}, {3, 4}, {4, 4}, {4, 2}, {5, 3}, {3, 3}},
                                                                     "an undefended pawn is taken"},
    {"8/8/8/8/1p1K4/2p5/8/8", {4, 3}, {{5, 4}, {3, 2}, {3, 4}, {4, 4}, {4, 2}, {5, 3}, {3, 3}},
                                                                     "a defended pawn is not"},
    {"8/8/8/3k4/8/3K4/8/8", {5, 3}, {{6, 4}, {6, 2}, {5, 4}, {5, 2}, {6, 3}}, "kings keep a square apart"},
    {"8/8/8/8/3k4/8/2P1P3/8", {4, 3}, {{5, 4}, {3, 2}, {5, 2}, {3, 4}, {4, 4}, {4, 2}, {3, 3}},
                                                                     "Black king: White pawns attack upwards"},
    // Empty squares and other codes.
    {"8/8/8/8/8/8/8/8", {4, 4}, {}, "an empty square lists nothing"},
};
// clang-format on

TEST(ChessMoveRules, ListsEveryKindInOrder) {
    for (const Case& c : kCases) {
        const ChessBoardModel m = model(c.placement);
        EXPECT_EQ(list(MovesFrom(m, c.from)), c.expected) << c.why << " (" << c.placement << ")";
    }
}

TEST(ChessMoveRules, FirstStepFlagAndKindChecks) {
    // Same board as the first entry of kCases, but with the flag off: the start row alone does not
    // earn the second step to {4, 4}.
    const ChessBoardModel moved = model("8/8/8/8/8/8/4P3/8", false);
    EXPECT_EQ(list(CheckForPown(moved, {6, 4})), (Squares{{5, 4}})) << "a pawn that has moved steps once";
    const ChessBoardModel m = model("8/8/8/8/3Q4/8/8/8");
    EXPECT_TRUE(CheckForRook(m, {4, 3}).empty()) << "each list wants its own kind";
    // 14 squares along the row and column plus 13 on the diagonals, which run 3, 3, 3 and 4
    // squares from {4, 3}.
    EXPECT_EQ(CheckForQueen(m, {4, 3}).size(), 27u);
    // Row 8 lies just past the board, and the answer is an empty list.
    EXPECT_TRUE(MovesFrom(m, {8, 3}).empty());
    ChessBoardModel odd = m;
    // Piece codes end at 6 for the king, so 7 stands for a kind that has no move list.
    odd.codes[4][3] = 7;
    EXPECT_TRUE(MovesFrom(odd, {4, 3}).empty());
}

TEST(ChessMoveRules, NoColourListsNothing) {
    const ChessBoardModel start = ChessBoardModel::Start();
    // The last argument is the colour id; -1, no colour, gives an empty list even for a pawn that
    // could move.
    EXPECT_TRUE(LocalMovesFrom(start, {6, 4}, -1).empty());
    EXPECT_EQ(LocalMovesFrom(start, {6, 4}, 0).size(), 2u);
    // A White knight asked for with id 1 still gets {5, 0} and {5, 2}, and {6, 3} is still barred
    // by its own pawn. The id decides whether there is a list, not which pieces count as
    // opponents.
    EXPECT_EQ(LocalMovesFrom(start, {7, 1}, 1).size(), 2u) << "friend or foe comes from the piece";
}

TEST(ChessMoveRules, IsSafeMoveLiftsTheKing) {
    const ChessBoardModel m = model("8/8/8/8/r2K4/8/8/8");
    // The destination comes first and the king's present square second. The rook on {4, 0} reaches
    // {4, 4} only once the king is taken off {4, 3}.
    EXPECT_FALSE(IsSafeMove(m.codes, {4, 4}, {4, 3})) << "the king does not shield the square behind it";
    EXPECT_TRUE(IsSafeMove(m.codes, {3, 3}, {4, 3}));
    // The king's code still stands on {4, 3} and screens {4, 4} from the rook, so the false wanted
    // here is owed to the source square being off the board.
    EXPECT_FALSE(IsSafeMove(m.codes, {4, 4}, {8, 3}));
}

TEST(ChessMoveRules, BoardFillingByChild) {
    const auto white = PlaceChessPlayerBasedOnMyID(0);
    // The player's own two rows in box order: boxes 48 to 55 hold the pawns, 56 to 63 the back
    // rank with the queen before the king.
    const int codes[16] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 4, 3, 2};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(white[i].boxChild, 48 + i);
        EXPECT_EQ(white[i].code, codes[i]);
        EXPECT_EQ(white[i].pieceChild, 16 + i);
        // Black gets the same sequence negated, and an id of -1 turns each code into 0.
        EXPECT_EQ(PlaceChessPlayerBasedOnMyID(1)[i].code, -codes[i]);
        EXPECT_EQ(PlaceChessPlayerBasedOnMyID(-1)[i].code, 0);
    }

    // The start position's piece codes in piece-child order give the start position on White's device.
    int types[32];
    // The array starts uninitialised, so the start layout has to name each piece child from 0 to
    // 31 before the whole array is handed on.
    for (const ChessStartPiece& p : ChessStartLayout()) types[p.pieceChild] = p.code;
    const auto boxes = SetChessBoxPropertiesBasedOnChessPlayer(std::span<const int, 32>(types));
    const ChessBoardModel start = ChessBoardModel::Start();
    for (int child = 0; child < 64; ++child) {
        const ChessSquare square = ChessSquareOfChild(child, 0);
        EXPECT_EQ(boxes[child].code, start.at(square)) << child;
        // Boxes 0 to 15 hold the piece children of the same number, and boxes 48 to 63 hold 16 to
        // 31: box 60 has piece 60 - 32 = 28. The 32 boxes between them are empty and report -1.
        EXPECT_EQ(boxes[child].pieceChild, child < 16 ? child : child >= 48 ? child - 32 : -1) << child;
    }
}

// ---- Against a reference: attacks judged by geometry, piece by piece ----

bool refAttacks(const ChessIntBoard& b, int fr, int fc, int tr, int tc) {
    // Works from the offset between the two squares. What stands on the target is ignored, so a
    // piece also covers its own side's pieces; that is how a defended piece becomes barred to a
    // king.
    const int code = b[fr][fc];
    const int dr = tr - fr, dc = tc - fc;
    if (dr == 0 && dc == 0) return false;
    const int adr = std::abs(dr), adc = std::abs(dc);
    // Looks at the squares strictly between the two ends. The target must lie on a straight line
    // from the piece, so the callers test the alignment first: from {0, 0} towards {1, 2} the
    // steps would pass the target by and run off the board.
    auto clear = [&](int sr, int sc) {
        for (int r = fr + sr, c = fc + sc; r != tr || c != tc; r += sr, c += sc)
            if (b[r][c] != 0) return false;
        return true;
    };
    // Reduces each offset to a step of -1, 0 or 1: dr = -3 gives 0 - 1 = -1.
    const int sr = (dr > 0) - (dr < 0), sc = (dc > 0) - (dc < 0);
    switch (std::abs(code)) {
        case 1:
            // White pawns bear on the row above them, towards row 0, and Black pawns on the row
            // below. Only the diagonals count, as a pawn does not attack straight ahead.
            return adc == 1 && dr == (code > 0 ? -1 : 1);
        case 2:
            return (dr == 0 || dc == 0) && clear(sr, sc);
        case 3:
            return (adr == 1 && adc == 2) || (adr == 2 && adc == 1);
        case 4:
            return adr == adc && clear(sr, sc);
        case 5:
            return (dr == 0 || dc == 0 || adr == adc) && clear(sr, sc);
        case 6:
            return std::max(adr, adc) == 1;
        default:
            // Empty squares end up here, so they attack nothing.
            return false;
    }
}

bool refAttackedBy(const ChessIntBoard& b, int tr, int tc, int sign) {
    // The product with sign is positive only for the wanted side: 1 picks White's pieces, -1
    // Black's, and an empty square gives 0.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (b[r][c] * sign > 0 && refAttacks(b, r, c, tr, tc)) return true;
    return false;
}

// Destinations by geometry: any square the piece could enter (empty or the other colour), as a sorted set.
Squares refMoves(const ChessBoardModel& m, int r, int c) {
    const int code = m.codes[r][c];
    Squares out;
    for (int tr = 0; tr < 8; ++tr) {
        for (int tc = 0; tc < 8; ++tc) {
            const int there = m.codes[tr][tc];
            // Skips squares held by the same side, and with them the piece's own square, since
            // code times itself is positive.
            if (there * code > 0) continue;
            bool ok = false;
            if (std::abs(code) == 1) {
                const int forward = code > 0 ? -1 : 1;
                // The double step needs both the start row and the flag, so a pawn dropped on row
                // 6 with its flag off steps once.
                const bool start = r == (code > 0 ? 6 : 1) && m.firstStep[r][c];
                // An occupied square straight ahead goes to the capture branch, where refAttacks
                // turns it down because the column offset is 0. In the double step, start is
                // tested before the middle square is read, which keeps that row on the board.
                if (tc == c && there == 0)
                    ok =
                        tr == r + forward || (start && tr == r + 2 * forward && m.codes[r + forward][c] == 0);
                else
                    ok = there != 0 && refAttacks(m.codes, r, c, tr, tc);
            } else if (refAttacks(m.codes, r, c, tr, tc)) {
                ok = true;
                if (std::abs(code) == 6) {
                    // The king is moved on a copy before the square is judged. That way it cannot
                    // shield the square behind it, and a piece it takes no longer attacks while
                    // that piece's defenders still do. Other pieces get no such test, so a move
                    // that exposes their own king stays in the list.
                    ChessIntBoard after = m.codes;
                    after[tr][tc] = code;
                    after[r][c] = 0;
                    ok = !refAttackedBy(after, tr, tc, code > 0 ? -1 : 1);
                }
            }
            if (ok) out.push_back({tr, tc});
        }
    }
    return out;
}

Squares sorted(Squares s) {
    // Row first, then column, the same order in which refMoves scans the board, so the two lists
    // can be compared directly.
    std::sort(s.begin(), s.end(), [](ChessSquare a, ChessSquare b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return s;
}

TEST(ChessMoveRules, AgreesWithTheReferenceOnRandomBoards) {
    // The fixed seed repeats the same boards on each run, so a failing round number can be looked
    // up again.
    std::mt19937 rng(20261230);
    // Pawns are entered three times per colour to come up more often. There are no kings here,
    // because each board must have exactly one of either colour.
    const int codes[] = {1, 1, 1, 2, 3, 4, 5, -1, -1, -1, -2, -3, -4, -5};
    for (int round = 0; round < 3000; ++round) {
        ChessBoardModel m;
        auto place = [&](int code) {
            // Draws again until a free square turns up. At most 2 + 13 = 15 pieces go on 64
            // squares, so one is always left. Pawns may land on any row, the last ones included.
            for (;;) {
                const int r = static_cast<int>(rng() % 8), c = static_cast<int>(rng() % 8);
                if (m.codes[r][c] != 0) continue;
                m.codes[r][c] = code;
                m.firstStep[r][c] = rng() % 2 == 0;
                return;
            }
        };
        // Both kings go down first, and the search for them further below counts on finding each
        // one.
        place(6);
        place(-6);
        const int extra = static_cast<int>(rng() % 14);
        for (int i = 0; i < extra; ++i) place(codes[rng() % std::size(codes)]);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                if (m.codes[r][c] == 0) continue;
                const Squares ours = list(MovesFrom(m, {r, c}));
                ASSERT_EQ(sorted(ours), refMoves(m, r, c))
                    << "round " << round << " piece " << m.codes[r][c] << " on " << r << " " << c;
            }
        }
        // IsSafeMove agrees on every square for both kings.
        for (const int king : {6, -6}) {
            const ChessSquare at = ChessAttacks::FindPiece(m.codes, king);
            // The king is lifted but not set down on the target. Whatever stands there may stay,
            // since refAttacks ignores the target's occupant and no piece attacks its own square.
            ChessIntBoard lifted = m.codes;
            lifted[at.row][at.column] = 0;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    ASSERT_EQ(IsSafeMove(m.codes, {r, c}, at),
                              !refAttackedBy(lifted, r, c, king > 0 ? -1 : 1))
                        << "round " << round << " king " << king << " to " << r << " " << c;
        }
    }
}

// ---- Against the standard counts of the start position ----

std::uint64_t perft(const ChessBoardModel& m, int sign, int depth) {
    // Counts the move sequences of the given length, with the sides taking turns through -sign.
    // The depth must start at 1 or more, because 1 is what ends the recursion.
    std::uint64_t nodes = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (m.codes[r][c] * sign <= 0) continue;
            const ChessMoveList moves = MovesFrom(m, {r, c});
            // On the last level the length of each list is the count, so those moves need not be
            // played.
            if (depth == 1) {
                nodes += moves.size();
                continue;
            }
            for (const ChessSquare to : moves) {
                // A fresh copy per move leaves m as it was for the next one, so nothing has to be
                // undone.
                ChessBoardModel next = m;
                next.codes[to.row][to.column] = next.codes[r][c];
                next.codes[r][c] = 0;
                // Cleared on the target too, or a piece that captures there would inherit the flag
                // of the piece it took.
                next.firstStep[to.row][to.column] = false;
                next.firstStep[r][c] = false;
                nodes += perft(next, -sign, depth - 1);
            }
        }
    }
    return nodes;
}

TEST(ChessMoveRules, StartPositionPerftCounts) {
    const ChessBoardModel start = ChessBoardModel::Start();
    EXPECT_EQ(perft(start, 1, 1), 20u);
    EXPECT_EQ(perft(start, 1, 2), 400u);
    // Three half-moves are too few for castling, en passant, promotion or a pinned piece. That is
    // why playing one piece at a time from these lists still meets the standard count.
    EXPECT_EQ(perft(start, 1, 3), 8902u);
}

}  // namespace

/*
 * Follows a move received as JSON through three stages: Read turns it into a typed broadcast, Make
 * checks that against the integer board and returns a plan, and ApplyChessMove changes the board.
 * Read refuses data that is malformed, and Make refuses a move that cannot be placed on the board;
 * in both cases an error text says why. A flaw in only the extra part of a special move is milder:
 * the plan still exists, the main piece moves, and the plan's skipped text records what was left
 * out.
 */
#include "chess/ChessMoveBroadcast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Dereferences the parse result without testing it, so the text must be valid JSON. Cases for bad
// input therefore use well-formed JSON with wrong contents.
engine::Json json(const std::string& text) {
    return *engine::parseJson(text);
}

// Passes a quote mark as the second argument, matching the fixtures whose strings carry an extra
// pair of quotes: a uid sent as "\"u1\"" must come out as u1.
std::optional<ChessMoveBroadcast> read(const std::string& text, std::string& error) {
    return ChessMoveBroadcast::Read(json(text), "\"", error);
}

TEST(ChessMoveBroadcast, ReadsEachKind) {
    std::string error;
    // The two squares are written differently on purpose: numbers in the source, numeric strings
    // in the target. Both must give plain integers.
    auto normal = read(R"({"source":[6,4],"dest":["4","4"],"uid":"\"u1\"","mType":"normal"})", error);
    ASSERT_TRUE(normal) << error;
    EXPECT_EQ(normal->kind, ChessMoveKind::Normal);
    EXPECT_EQ(normal->source, (ChessSquare{6, 4}));
    EXPECT_EQ(normal->dest, (ChessSquare{4, 4}));
    EXPECT_EQ(normal->uid, "u1");

    auto passant = read(R"({"source":[3,4],"dest":[2,3],"mType":"\"enPassant\"","tgtDes":[3,3]})", error);
    ASSERT_TRUE(passant) << error;
    EXPECT_EQ(passant->kind, ChessMoveKind::EnPassant);
    EXPECT_EQ(passant->tgtDes, (ChessSquare{3, 3}));

    auto castle =
        read(R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[7,5]})", error);
    ASSERT_TRUE(castle) << error;
    EXPECT_EQ(castle->kind, ChessMoveKind::Castling);
    EXPECT_EQ(castle->tgtSrc, (ChessSquare{7, 7}));
    EXPECT_EQ(castle->tgtDes, (ChessSquare{7, 5}));

    // Castling tolerates an empty or absent rook square and reports kNoChessSquare, because the
    // king can still be moved without it. En passant has no such leniency: the refusal table below
    // expects an error for the same gaps in "tgtDes".
    auto castleNoRook = read(R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[]})", error);
    ASSERT_TRUE(castleNoRook) << error;
    EXPECT_EQ(castleNoRook->tgtSrc, kNoChessSquare);
    EXPECT_EQ(castleNoRook->tgtDes, kNoChessSquare);

    // The token arrives as a number in quotes inside a string, and its minus sign must survive,
    // since it carries the colour: -5 is the Black queen.
    auto promote = read(R"({"source":[1,0],"dest":[0,0],"mType":"promotion","tgtToken":"\"-5\""})", error);
    ASSERT_TRUE(promote) << error;
    EXPECT_EQ(promote->kind, ChessMoveKind::Promotion);
    EXPECT_EQ(promote->tgtToken, -5);
}

// The messages are compared in full. A missing key is only named, while a value of the wrong shape
// is also echoed as JSON, so the text "44" appears with its quotes and the short array as [6].
TEST(ChessMoveBroadcast, RefusesWhatCannotBeReplayed) {
    struct Case {
        const char* data;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {R"({"dest":[4,4],"mType":"normal"})",                        "\"source\" is missing"},
        {R"({"source":[6],"dest":[4,4],"mType":"normal"})",           "\"source\" is not [row, column]: [6]"},
        {R"({"source":[6,"x"],"dest":[4,4],"mType":"normal"})",       "\"source\" is not [row, column]: [6,\"x\"]"},
        {R"({"source":[6,4],"dest":"44","mType":"normal"})",          "\"dest\" is not [row, column]: \"44\""},
        {R"({"source":[6,4],"dest":[4,4]})",                          "\"mType\" is missing"},
        {R"({"source":[6,4],"dest":[4,4],"mType":"jump"})",           "unknown \"mType\": jump"},
        {R"({"source":[3,4],"dest":[2,3],"mType":"enPassant","tgtDes":[]})", "\"tgtDes\" is not [row, column]: []"},
        {R"({"source":[3,4],"dest":[2,3],"mType":"enPassant"})",      "\"tgtDes\" is missing"},
        {R"({"source":[1,0],"dest":[0,0],"mType":"promotion"})",      "\"tgtToken\" is missing"},
        {R"({"source":[1,0],"dest":[0,0],"mType":"promotion","tgtToken":"Q"})", "\"tgtToken\" is not an integer: \"Q\""},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(read(c.data, error)) << c.data;
        EXPECT_EQ(error, c.error) << c.data;
    }
    std::string error;
    EXPECT_FALSE(ChessMoveBroadcast::Read(engine::Json(""), "\"", error))
        << "a \"data\" that is not an object";
}

// Carries one board through a sequence of moves and keeps the latest plan and error for the test
// to inspect. A test may edit the board's codes before the first move to set up a position; such
// edits leave the firstStep flags as they were.
struct Planned {
    ChessBoardModel board = ChessBoardModel::Start();
    std::optional<ChessMovePlan> plan;
    std::string error;

    Planned& play(const std::string& text) {
        std::string readError;
        const auto move = ChessMoveBroadcast::Read(json(text), "\"", readError);
        EXPECT_TRUE(move) << readError;
        // Without a broadcast there is nothing to plan, so the board and the previous plan stay as
        // they are; the failed expectation above has already marked the test.
        if (!move) return *this;
        plan = ChessMovePlan::Make(board.codes, *move, error);
        // The plan is made from the board as it stands before the move and applied only if it
        // exists, so a refused move leaves the position unchanged. The order matters: captured
        // pieces can be read only while they are still on the board.
        if (plan) ApplyChessMove(board, *plan);
        return *this;
    }
};

TEST(ChessMovePlan, PlainMoveAndCapture) {
    Planned p;
    p.play(R"({"source":[6,4],"dest":[4,4],"mType":"normal"})");
    ASSERT_TRUE(p.plan) << p.error;
    EXPECT_EQ(p.plan->mover, 1);
    EXPECT_EQ(p.plan->captured, 0);
    EXPECT_EQ(p.board.codes[6][4], 0);
    EXPECT_EQ(p.board.codes[4][4], 1);
    // The flag is cleared on the target because the pawn has now moved, and on the source because
    // nothing stands there any more.
    EXPECT_FALSE(p.board.firstStep[4][4]);
    EXPECT_FALSE(p.board.firstStep[6][4]);

    // The Black pawn steps to [3, 3], diagonally ahead of the White pawn that the first move left
    // on [4, 4], so the third move is a capture on the same continuing board.
    p.play(R"({"source":[1,3],"dest":[3,3],"mType":"normal"})");
    p.play(R"({"source":[4,4],"dest":[3,3],"mType":"normal"})");
    ASSERT_TRUE(p.plan) << p.error;
    EXPECT_EQ(p.plan->captured, -1);
    EXPECT_EQ(p.board.codes[3][3], 1);
    EXPECT_EQ(p.board.codes[4][4], 0);
    EXPECT_TRUE(p.plan->skipped.empty());
}

TEST(ChessMovePlan, CastlingMovesKingAndRook) {
    Planned p;
    // Removes White's bishop and knight between king and rook. With the bishop still on [7, 5] the
    // rook's target would be occupied, which is one of the faults tested below.
    p.board.codes[7][5] = p.board.codes[7][6] = 0;
    p.play(R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[7,5]})");
    ASSERT_TRUE(p.plan) << p.error;
    EXPECT_EQ(p.plan->rookFrom, (ChessSquare{7, 7}));
    EXPECT_EQ(p.plan->rookTo, (ChessSquare{7, 5}));
    EXPECT_EQ(p.board.codes[7][6], 6);
    EXPECT_EQ(p.board.codes[7][5], 2);
    EXPECT_EQ(p.board.codes[7][4], 0);
    EXPECT_EQ(p.board.codes[7][7], 0);
    EXPECT_FALSE(p.board.firstStep[7][5]);
    EXPECT_FALSE(p.board.firstStep[7][6]);
}

TEST(ChessMovePlan, CastlingWithoutTheRooksSquaresMovesTheKingOnly) {
    // In order: no rook squares at all, an empty target, a column off the board, a target equal to
    // the king's, and a source without a piece. The king's move from [7, 4] to [7, 6] is sound in
    // all of them, so only the rook's part may be dropped.
    const char* broken[] = {
        R"({"source":[7,4],"dest":[7,6],"mType":"castling"})",
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[]})",
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,9],"tgtDes":[7,5]})",
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[7,6]})",
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[5,5],"tgtDes":[7,5]})",
        // A rook sent onto a piece would cover it: the knight on [7, 1], or the king's own square.
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[7,1]})",
        R"({"source":[7,4],"dest":[7,6],"mType":"castling","tgtSrc":[7,7],"tgtDes":[7,4]})",
    };
    for (const char* text : broken) {
        Planned p;
        p.board.codes[7][5] = p.board.codes[7][6] = 0;
        p.play(text);
        ASSERT_TRUE(p.plan) << p.error;
        EXPECT_FALSE(p.plan->skipped.empty()) << text;
        EXPECT_EQ(p.plan->rookFrom, kNoChessSquare) << text;
        EXPECT_EQ(p.board.codes[7][6], 6) << text;
        EXPECT_EQ(p.board.codes[7][7], 2) << "the rook stays: " << text;
        // The start position has 32 pieces and two were cleared above, so 30 must remain. A rook
        // placed over another piece would lower the count to 29, even if the king's squares looked
        // right.
        int pieces = 0;
        for (const auto& row : p.board.codes)
            for (const int code : row) pieces += code != 0;
        EXPECT_EQ(pieces, 30) << "no piece is lost: " << text;
    }
}

TEST(ChessMovePlan, EnPassantTakesThePawnBesideTheTarget) {
    Planned p;
    // Recreates the position just after Black's double step: the White pawn has advanced from [6,
    // 4] to [3, 4] and the Black one from [1, 3] to [3, 3]. White lands on the empty [2, 3], so
    // "tgtDes" has to name the square of the pawn being taken, which is not the landing square.
    p.board.codes[3][4] = 1;
    p.board.codes[6][4] = 0;
    p.board.codes[3][3] = -1;
    p.board.codes[1][3] = 0;
    p.play(R"({"source":[3,4],"dest":[2,3],"mType":"enPassant","tgtDes":[3,3]})");
    ASSERT_TRUE(p.plan) << p.error;
    EXPECT_EQ(p.plan->captured, 0) << "the target itself is empty";
    EXPECT_EQ(p.plan->enPassantSquare, (ChessSquare{3, 3}));
    EXPECT_EQ(p.plan->enPassantTaken, -1);
    EXPECT_EQ(p.board.codes[2][3], 1);
    EXPECT_EQ(p.board.codes[3][3], 0);
    EXPECT_EQ(p.board.codes[3][4], 0);

    // Here [3, 3] is empty, as Black's pawn was never moved there. The plan is still made, but
    // with no en passant square and with the reason in skipped.
    Planned empty;
    empty.board.codes[3][4] = 1;
    empty.play(R"({"source":[3,4],"dest":[2,3],"mType":"enPassant","tgtDes":[3,3]})");
    ASSERT_TRUE(empty.plan);
    EXPECT_EQ(empty.plan->enPassantSquare, kNoChessSquare);
    EXPECT_EQ(empty.plan->skipped, "no pawn to take on [3, 3]");
}

TEST(ChessMovePlan, PromotionChangesThePieceOnTheTarget) {
    Planned p;
    // Replaces the Black pawn on [1, 0] with a White one about to promote. It moves diagonally to
    // [0, 1], where Black's knight stands, so one plan has to hold both the capture of -3 and the
    // new piece 5.
    p.board.codes[1][0] = 1;
    p.play(R"({"source":[1,0],"dest":[0,1],"mType":"promotion","tgtToken":"5"})");
    ASSERT_TRUE(p.plan) << p.error;
    EXPECT_EQ(p.plan->captured, -3);
    EXPECT_EQ(p.plan->promoteTo, 5);
    EXPECT_EQ(p.board.codes[0][1], 5);
    EXPECT_EQ(p.board.codes[1][0], 0);

    // A White pawn cannot become a pawn, a king, an empty square or an unknown code. These tokens
    // are valid integers, so Read accepts them and it is Make that turns them down, leaving
    // promoteTo at 0.
    for (const char* code : {"1", "6", "0", "-7"}) {
        Planned q;
        q.board.codes[1][0] = 1;
        q.play(std::string(R"({"source":[1,0],"dest":[0,1],"mType":"promotion","tgtToken":")") + code +
               "\"}");
        ASSERT_TRUE(q.plan);
        EXPECT_EQ(q.plan->promoteTo, 0) << code;
        EXPECT_FALSE(q.plan->skipped.empty()) << code;
        EXPECT_EQ(q.board.codes[0][1], 1) << "the pawn arrives unchanged for " << code;
    }
}

// These broadcasts are well formed and pass Read; only the board shows that they cannot be played.
// Unlike a faulty rook or promotion, a bad source or target leaves no main move to save, so there
// is no plan at all.
TEST(ChessMovePlan, RefusesMovesTheBoardCannotPlay) {
    struct Case {
        const char* data;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {R"({"source":[8,4],"dest":[4,4],"mType":"normal"})",  "source [8, 4] is off the board"},
        {R"({"source":[6,4],"dest":[4,-1],"mType":"normal"})", "target [4, -1] is off the board"},
        {R"({"source":[4,4],"dest":[3,4],"mType":"normal"})",  "no piece on the source [4, 4]"},
        {R"({"source":[6,4],"dest":[6,4],"mType":"normal"})",  "source and target are the same square [6, 4]"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new start board for each case keeps the final comparison valid: [4, 4] is empty and
        // [6, 4] holds a pawn, as the expected messages require.
        Planned p;
        p.play(c.data);
        EXPECT_FALSE(p.plan) << c.data;
        EXPECT_EQ(p.error, c.error);
        EXPECT_EQ(p.board.codes, ChessBoardModel::Start().codes) << "nothing changes";
    }
}

}  // namespace

// The chess table in play on the real scene: layout for each colour, taps and destinations, every kind of
// move replay with its board model and slots, promotion, the check glow's cases and timing, seats, clocks,
// the table's events and the replay of the events held while the scene loaded.

#include <cmath>
#include <cstring>

#include "ChessSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/device/Screen.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyView.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"

using namespace chesstest;

namespace {

// Adds nothing to the fixture, so its tests run with the fixture's default seat, which the first
// layout check shows to be White (MyPlayerID 0). The empty class gives these tests their own suite
// name.
class ChessTable : public ChessScene {};

// Sits the player on Black's side. The members are set in the constructor, before the test body
// runs, because openTable() uses them to build the seats and the scene. Changing them after
// openTable() has no effect until the table is opened again.
class BlackTable : public ChessScene {
  protected:
    BlackTable() {
        ownToken = "black";
        bundle = "chess";
    }
};

// The board model before the first move, one string per row with row 0 as Black's back rank. The
// sign is the colour, positive for White, and the size is the kind: 1 pawn, 2 rook, 3 knight, 4
// bishop, 5 queen, 6 king, 0 an empty square. So "-6" in row 0, column 4 is the Black king.
const char* kStartRows[8] = {"-2 -3 -4 -5 -6 -4 -3 -2", "-1 -1 -1 -1 -1 -1 -1 -1", "0 0 0 0 0 0 0 0",
                             "0 0 0 0 0 0 0 0",         "0 0 0 0 0 0 0 0",         "0 0 0 0 0 0 0 0",
                             "1 1 1 1 1 1 1 1",         "2 3 4 5 6 4 3 2"};

// Joins one row with single spaces and no trailing space, so the result compares directly with an
// entry of kStartRows and a failing row prints readably.
std::string Row(const ChessIntBoard& b, int r) {
    std::string out;
    for (int c = 0; c < 8; ++c) out += (c ? " " : "") + std::to_string(b[r][c]);
    return out;
}

}  // namespace

// ---- Layout ----

TEST_F(ChessTable, WhiteSeesTheStartPositionFromItsSideWithBothSeatsFilled) {
    openTable();
    EXPECT_EQ(manager().MyPlayerID, 0);
    engine::SceneObject* boxes = find("BoxHandler");
    // Boxes are built row by row, so child i stands for row i / 8 and column i % 8: child 7 is "0
    // 7" and child 63 is "7 7".
    ASSERT_EQ(boxes->childCount(), 64u);
    EXPECT_EQ(boxes->child(0)->name(), "0 0");
    EXPECT_EQ(boxes->child(7)->name(), "0 7");
    EXPECT_EQ(boxes->child(63)->name(), "7 7");
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Row(board().ChessPlayerIntList, r), kStartRows[r]) << "row " << r;
    EXPECT_EQ(pieceOn(0, 4), "Black_King 0");
    EXPECT_EQ(pieceOn(7, 0), "White_Rook 0");
    EXPECT_EQ(pieceOn(6, 3), "White_Pown 3");
    EXPECT_EQ(spriteOf(box(7, 4)._boxInfo._PresentChessPlayer->object().child(1)), "White_King_ red");
    // Drawing order follows the drawn board: child 0 first.
    EXPECT_EQ(sortingOrderOn(0, 0), 1);
    // The order counts pieces and not squares: 32 pieces get 1 to 32, so the last of the 64 boxes
    // still ends at 32.
    EXPECT_EQ(sortingOrderOn(7, 7), 32);
    // Every piece stands on its square.
    EXPECT_FALSE(gliding());
    // Seats: names, avatars, stake with the cash icon, clocks.
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserName/Txt_UserName"), "Asha");
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserName/Txt_UserName"), "Ravi");
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserChips/Txt_UserChips"), "50");
    EXPECT_EQ(spriteOf(find("UserProfileInfo/Bg_UserChips/Chips_Icon")), "Icon_ChessCash");
    EXPECT_EQ(spriteOf(find("OpponentProfileInfo/Bg_UserProfile/ProfileMask")->child(0)), "1");
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserTimer/Txt_Timer"), "10 : 00");
    EXPECT_EQ(spriteOf(find("PromotionPopUp/Bg_Promotion/Btn_Bishoop")->child(0)), "White_Bishop");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    // A side can lose at most 15 pieces, since the king is never captured, so each area needs 15
    // slots.
    EXPECT_EQ(manager().UserDeadPlayersPositionList.size(), 15u);
    EXPECT_EQ(manager().OpponentDeadPlayersPositionList.size(), 15u);
}

// Turning the board changes which square each child stands for and the drawing order. The
// coordinates and the integer model stay the same for both colours, so squares sent to and
// received from the server need no conversion: child 0 is "7 7", yet row 0 of the model is still
// Black's back rank.
TEST_F(BlackTable, BlackSeesTheBoardTurnedWithTheSameCoordinates) {
    openTable();
    EXPECT_EQ(manager().MyPlayerID, 1);
    engine::SceneObject* boxes = find("BoxHandler");
    EXPECT_EQ(boxes->child(0)->name(), "7 7");
    EXPECT_EQ(boxes->child(63)->name(), "0 0");
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Row(board().ChessPlayerIntList, r), kStartRows[r]) << "row " << r;
    EXPECT_EQ(sortingOrderOn(7, 7), 1);
    EXPECT_EQ(sortingOrderOn(0, 0), 32);
    // The "chess" bundle of a rejoin holds the table's pictures too.
    EXPECT_EQ(spriteOf(box(0, 3)._boxInfo._PresentChessPlayer->object().child(0)), "Black_Queen");
    EXPECT_EQ(spriteOf(find("PromotionPopUp/Bg_Promotion/Btn_Queen")->child(0)), "Black_Queen");
    EXPECT_EQ(spriteOf(find("UserProfileInfo/Bg_UserChips/Chips_Icon")), "Icon_ChessCash");
}

// "w" is neither colour's token, so the player gets no side. MyPlayerID stays at -1 and no boxes
// are listed, because without a colour the table can't tell which way round to draw the board.
TEST_F(ChessTable, SeatsWithoutAColourLeaveTheBoardUnplacedAndSayWhy) {
    ownToken = "w";
    openTable();
    EXPECT_EQ(manager().MyPlayerID, -1);
    EXPECT_TRUE(board()._ChessBoxList.empty());
    EXPECT_TRUE(logged("no seat gives the player a colour"));
}

// The mode is read while the table opens, so the test opens it again after changing the mode. With
// friends the stake text isn't written and keeps the scene's own empty text, while the names are
// still filled in.
TEST_F(ChessTable, PracticeSeatsShowTheCoinAndFriendsSeatsKeepTheSceneAmount) {
    mode = GameMode::Practice;
    openTable();
    EXPECT_EQ(spriteOf(find("OpponentProfileInfo/Bg_UserChips/Chips_Icon")), "Icon_ChessCoin");
    mode = GameMode::PLAYWITHFRIEND;
    openTable();
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserChips/Txt_UserChips"), "");
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserName/Txt_UserName"), "Asha");
}

TEST_F(ChessTable, ServerNamesShowLiterally) {
    openTable();
    // The name carries markup on purpose. The label must hold the lobby::Literal form, so that a
    // player's name is shown as typed and can't style the text.
    VentroController::Inst->_ChessUserData[1].UserName = "<b>Ravi</b>";
    ChessPlayingUi::Inst->SetOpponetProfile(VentroController::Inst->_ChessUserData[1]);
    auto* text = find("OpponentProfileInfo/Bg_UserName/Txt_UserName")->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), lobby::Literal("<b>Ravi</b>"));
}

// ---- Taps ----

TEST_F(ChessTable, TapsCountOnlyInTheOwnTurn) {
    openTable();
    tap(6, 4);  // before any turn start
    EXPECT_TRUE(takeSent().empty());
    turn("u-2", 600);
    tap(6, 4);
    EXPECT_TRUE(takeSent().empty());
    // The notice is timed from the latest refused tap. The second tap comes at 1.5 s, so at 3.4 s
    // the notice is still up although the first tap's 2 s are over. At 3.6 s, 2.1 s after the
    // second tap, it is gone.
    EXPECT_EQ(scaleOf("PlayingMsgBg"), 1);
    runFor(1.5);
    tap(6, 4);  // a second tap restarts the 2 s
    runFor(1.9);
    EXPECT_EQ(scaleOf("PlayingMsgBg"), 1);
    runFor(0.2);
    EXPECT_EQ(scaleOf("PlayingMsgBg"), 0);
    turn("u-1", 600);
    tap(6, 4);
    // Tapping an own piece sends no move. It asks the server for the destinations, with the source
    // as [row, column], and the move can be sent once the reply has listed the target square.
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"GVM","data":{"uid":"u-1","source":[6,4]}})"});
    tap(1, 4);  // the opponent's piece, not listed: nothing
    tap(4, 4);  // empty, not listed: nothing
    EXPECT_TRUE(takeSent().empty());
    receive(R"({"en":"GVM","data":{"list":[{"dest":"54"},{"dest":"44"}]}})");
    tap(4, 4);
    tap(4, 4);  // again before the broadcast: the same move again
    // The uid, the source and the piece's object name come from the selected square. With no
    // promotion the message still carries "promotion" as false and an empty "proToken".
    const std::string move =
        R"({"en":"MOVE","data":{"uid":"u-1","source":[6,4],"dest":[4,4],"tokenname":"White_Pown 4","promotion":false,"proToken":""}})";
    EXPECT_EQ(takeSent(), (std::vector<std::string>{move, move}));
    broadcast(6, 4, 4, 4);
    tap(6, 3);  // while the move replays
    EXPECT_TRUE(takeSent().empty());
    // The broadcast, and not the player's own tap, starts the replay. The state changes as soon as
    // it arrives, which is why the tap on 6 3 sends no request.
    EXPECT_EQ(manager()._userState, ChessPlayingUserState::TokenMoving);
}

// A destination is read as a row digit followed by a column digit, after stray quotes are
// stripped. "53" in quotes gives 5 3, and "246" gives 2 4 because the third character is ignored.
// "9x" and "1" give no square and are skipped without losing the rest of the list.
TEST_F(ChessTable, RepliesAreDrawnWithCaptureMarksAndBadDestinationsSkipped) {
    openTable();
    turn("u-1", 600);
    // A white queen's view of the board: listed squares with the opponent's pieces get red marks.
    receive(
        R"({"en":"GVM","data":{"list":[{"dest":"\"53\""},{"dest":"13"},{"dest":"63"},{"dest":"9x"},{"dest":"1"},{"dest":"246"}]}})");
    // The names come back in board order, not in the order of the reply, so the expected list
    // starts with 1 3 although 5 3 was sent first.
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"1 3", "2 4", "5 3", "6 3"}));
    EXPECT_EQ(highlighted("RedBox"), std::vector<std::string>{"1 3"});
    EXPECT_TRUE(redImage(*box(1, 3)._boxInfo._PresentChessPlayer));
    EXPECT_FALSE(redImage(*box(6, 3)._boxInfo._PresentChessPlayer));  // own piece: highlight only
    EXPECT_EQ(spriteOf(box(5, 3).object().findChild("Highlight")), "h_1");
    EXPECT_EQ(board().CurrentPathList.size(), 4u);
    EXPECT_TRUE(logged("9x"));
    EXPECT_FALSE(manager().IsPromotion);
    // "isProm" true, then a reply without it: no promotion any more.
    receive(R"({"en":"GVM","data":{"list":[{"dest":"53"}],"isProm":"true"}})");
    // The flag is accepted as the string "true" here and as a plain boolean in the promotion
    // tests. It belongs to one reply: the next one without it turns promotion off, or an ordinary
    // move would open the choice.
    EXPECT_TRUE(manager().IsPromotion);
    receive(R"({"en":"GVM","data":{"list":[{"dest":"53"}]}})");
    EXPECT_FALSE(manager().IsPromotion);
    // An empty reply clears every mark.
    receive(R"({"en":"GVM","data":{}})");
    EXPECT_TRUE(highlighted().empty());
    EXPECT_TRUE(highlighted("RedBox").empty());
    EXPECT_FALSE(redImage(*box(1, 3)._boxInfo._PresentChessPlayer));
}

TEST_F(ChessTable, StaleDestinationsNeverSendAMove) {
    openTable();
    turn("u-1", 600);
    tap(6, 4);
    receive(R"({"en":"GVM","data":{"list":[{"dest":"54"},{"dest":"44"}]}})");
    // A new selection empties the list at once; the old highlights stay until its reply.
    tap(6, 3);
    // Whether a tap sends a move depends on CurrentPathList and not on what is highlighted. In the
    // gap before the new reply, 4 4 is still lit for the old pawn but is no longer a legal target
    // for the new one, so tapping it must do nothing.
    EXPECT_TRUE(board().CurrentPathList.empty());
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"4 4", "5 4"}));
    takeSent();
    tap(4, 4);
    EXPECT_TRUE(takeSent().empty());
    // A broadcast empties it too.
    receive(R"({"en":"GVM","data":{"list":[{"dest":"53"}]}})");
    broadcast(1, 0, 2, 0);
    settleMoves();
    turn("u-1", 600);
    tap(5, 3);
    EXPECT_TRUE(takeSent().empty());
    // A move only goes from a square holding an own piece.
    board().CurrentTappedChessBox = engine::Handle<ChessBox>(&box(1, 1));
    // Sets up by hand a state that taps wouldn't give: a Black pawn's square is selected and 2 1
    // is listed as its destination. The check on the source square has to stop the move by itself.
    board().AddToCurrentPathList(2, 1);
    tap(2, 1);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(logged("holds none of the player's pieces"));
}

// ---- Promotion ----

TEST_F(ChessTable, AWhitePromotionChoiceSendsTheQueen) {
    openTable();
    turn("u-1", 600);
    tap(6, 0);
    receive(R"({"en":"GVM","data":{"list":[{"dest":"50"}],"isProm":true}})");
    takeSent();
    tap(5, 0);
    EXPECT_TRUE(takeSent().empty()) << "the choice opens instead";
    // The reply's "isProm" decides that the choice opens, not the row reached: the target here is
    // row 5, far from the last row. Closing the choice sends nothing and keeps the destinations,
    // so a second tap on the same square opens it again.
    EXPECT_TRUE(Promotion::Inst->IsOpen());
    ASSERT_EQ(click("Btn_PromotionClose"), "");
    EXPECT_FALSE(Promotion::Inst->IsOpen());
    EXPECT_TRUE(takeSent().empty());
    tap(5, 0);
    ASSERT_EQ(click("Btn_Queen"), "");
    EXPECT_EQ(
        takeSent(),
        std::vector<std::string>{
            R"({"en":"MOVE","data":{"uid":"u-1","source":[6,0],"dest":[5,0],"tokenname":"White_Pown 0","promotion":true,"proToken":"5"}})"});
    EXPECT_FALSE(Promotion::Inst->IsOpen());
}

// The piece code sent takes its sign from the player's colour, so Black's knight goes out as "-3"
// where White's queen is "5". With MyPlayerID at -1 there is no sign to give, so the click sends
// nothing and the choice stays open.
TEST_F(BlackTable, ABlackPromotionChoiceSendsTheNegativeKnightAndNoColourSendsNothing) {
    openTable();
    turn("u-1", 600);
    tap(1, 7);
    receive(R"({"en":"GVM","data":{"list":[{"dest":"27"}],"isProm":true}})");
    takeSent();
    tap(2, 7);
    ASSERT_EQ(click("Btn_Knight"), "");
    EXPECT_EQ(
        takeSent(),
        std::vector<std::string>{
            R"({"en":"MOVE","data":{"uid":"u-1","source":[1,7],"dest":[2,7],"tokenname":"Black_Pown 7","promotion":true,"proToken":"-3"}})"});
    tap(2, 7);
    manager().MyPlayerID = -1;
    ASSERT_EQ(click("Btn_Rook"), "");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(Promotion::Inst->IsOpen());
}

// ---- Replays ----

TEST_F(ChessTable, ANormalMoveGlidesThenUpdatesTheModel) {
    openTable();
    turn("u-1", 600);
    ChessPlayer* pawn = box(6, 4)._boxInfo._PresentChessPlayer.get();
    broadcast(6, 4, 4, 4);
    frames(1);
    EXPECT_EQ(code(6, 4), 1) << "the model changes at the move end";
    EXPECT_TRUE(gliding());
    settleMoves();
    EXPECT_EQ(code(4, 4), 1);
    EXPECT_EQ(code(6, 4), 0);
    EXPECT_EQ(box(6, 4)._boxInfo._PresentChessPlayer.get(), nullptr);
    EXPECT_EQ(board().ChessPlayerIntList[4][4], 1);
    EXPECT_EQ(board().ChessPlayerIntList[6][4], 0);
    // The same piece object is handed from square to square. Code that keeps a pointer to a piece
    // can rely on it across a move.
    EXPECT_EQ(box(4, 4)._boxInfo._PresentChessPlayer.get(), pawn);
    EXPECT_FALSE(pawn->_ChessPlayerInfo.isPawnFirstSteps);
    // Compared exactly and not within a tolerance: the glide must finish on the square's own
    // position, or small errors would add up over a game.
    EXPECT_TRUE(pawn->transform().position() == box(4, 4).transform().position());
}

// The areas are named from the player's side of the table and hold the pieces that side has lost.
// White plays here, so the taken Black pawn goes to the opponent's area and the White pawn lost to
// the queen goes to the user's area.
TEST_F(ChessTable, CapturesSendEachSidesLostPiecesToThatSidesArea) {
    openTable();
    play(6, 4, 4, 4);
    play(1, 3, 3, 3);
    ChessPlayer* blackPawn = box(3, 3)._boxInfo._PresentChessPlayer.get();
    play(4, 4, 3, 3);  // White takes
    EXPECT_EQ(code(3, 3), 1);
    EXPECT_EQ(manager().OpponentDeadPlayerCount, 1);
    // The captured piece is still on its way when the move itself has ended, so its position is
    // read after a further wait.
    runFor(2);
    EXPECT_NEAR(blackPawn->transform().position().x,
                manager().OpponentDeadPlayersPositionList[0]->transform().position().x, 1e-4);
    ChessPlayer* whitePawn = box(3, 3)._boxInfo._PresentChessPlayer.get();
    play(0, 3, 3, 3);  // Black's queen takes back
    EXPECT_EQ(code(3, 3), -5);
    EXPECT_EQ(manager().UserDeadPlayerCount, 1);
    runFor(2);
    EXPECT_NEAR(whitePawn->transform().position().x,
                manager().UserDeadPlayersPositionList[0]->transform().position().x, 1e-4);
    // After the capture no square may still refer to the lost piece, or a later move from that
    // square would pick up a piece that is out of play.
    for (ChessBox* b : board()._SingleList) EXPECT_NE(b->_boxInfo._PresentChessPlayer.get(), whitePawn);
}

TEST_F(ChessTable, CastlingMovesKingAndRookTogether) {
    openTable();
    for (auto [r, c] : {std::pair{7, 5}, std::pair{7, 6}}) {
        box(r, c)._boxInfo._PresentChessPlayer->object().setActive(false);
        box(r, c).Empty();
    }
    // The boxes were emptied directly, so the integer board is rebuilt from them before the
    // replay. Every test that edits squares by hand does this.
    board().UpdateIntPlayerList();
    ChessPlayer* rook = box(7, 7)._boxInfo._PresentChessPlayer.get();
    // The main source and destination are the king's, and "tgtSrc" and "tgtDes" are the rook's.
    // The king goes from column 4 to 6 and the rook from 7 to 5, which turns the row into 2 3 4 5
    // 0 2 6 0.
    broadcast(7, 4, 7, 6, "castling", R"("tgtSrc":[7,7],"tgtDes":[7,5])");
    frames(2);
    EXPECT_TRUE(gliding());
    settleMoves();
    EXPECT_EQ(Row(board().ChessPlayerIntList, 7), "2 3 4 5 0 2 6 0");
    EXPECT_EQ(box(7, 5)._boxInfo._PresentChessPlayer.get(), rook);
    // Despite its name, the flag is cleared for any piece that moves, and here for both halves of
    // the castling.
    EXPECT_FALSE(rook->_ChessPlayerInfo.isPawnFirstSteps);
    EXPECT_FALSE(box(7, 6)._boxInfo._PresentChessPlayer->_ChessPlayerInfo.isPawnFirstSteps);
}

TEST_F(ChessTable, EnPassantTakesThePawnBesideTheTarget) {
    openTable();
    play(6, 4, 4, 4);
    // A waiting move for Black, so that White's pawn can reach row 3 before Black's pawn makes its
    // double step to the square beside it.
    play(1, 0, 2, 0);
    play(4, 4, 3, 4);
    play(1, 3, 3, 3);
    ChessPlayer* taken = box(3, 3)._boxInfo._PresentChessPlayer.get();
    // The pawn lands on 2 3, which is empty, while the captured pawn stands on 3 3. That square
    // therefore comes from "tgtDes", and the destination alone wouldn't show that anything was
    // taken.
    play(3, 4, 2, 3, "enPassant", R"("tgtDes":[3,3])");
    EXPECT_EQ(code(2, 3), 1);
    EXPECT_EQ(code(3, 3), 0);
    EXPECT_EQ(box(3, 3)._boxInfo._PresentChessPlayer.get(), nullptr);
    EXPECT_EQ(board().ChessPlayerIntList[3][3], 0);
    EXPECT_EQ(manager().OpponentDeadPlayerCount, 1);
    runFor(2);
    // The piece's root stops below or above the slot by its picture's local y, so that the picture
    // lines up with the slot rather than the root.
    EXPECT_NEAR(taken->transform().position().y,
                manager().OpponentDeadPlayersPositionList[0]->transform().position().y -
                    taken->object().child(0)->transform().localPosition().y,
                1e-3);
    // A later move onto that square is a plain move.
    play(0, 3, 3, 3);
    // If the captured pawn were still recorded on 3 3, the queen's arrival would count as a second
    // capture and the count would be 2.
    EXPECT_EQ(manager().OpponentDeadPlayerCount, 1);
}

TEST_F(ChessTable, PromotionsChangeThePieceAfterItArrives) {
    openTable();
    // Clear a path: the White pawn of column 0 stands on row 1 after taking the knight's pawn's place.
    box(1, 0)._boxInfo._PresentChessPlayer->object().setActive(false);
    box(1, 0).Empty();
    box(0, 0)._boxInfo._PresentChessPlayer->object().setActive(false);
    box(0, 0).Empty();
    board().UpdateIntPlayerList();
    // No pawn can make this move in chess. The replay doesn't check the rules and plays what the
    // server sends, which lets the test reach row 1 in one step.
    play(6, 0, 1, 0);
    ChessPlayer* pawn = box(1, 0)._boxInfo._PresentChessPlayer.get();
    play(1, 0, 0, 0, "promotion", R"("tgtToken":"5")");
    EXPECT_EQ(code(0, 0), 5);
    EXPECT_EQ(board().ChessPlayerIntList[0][0], 5);
    // A promotion keeps the piece object and rewrites its code, names and both pictures together.
    // The column number of "White_Pown 0" is dropped from the new name.
    EXPECT_EQ(pawn->_ChessPlayerInfo.PlayerName, "White_Queen");
    EXPECT_EQ(pawn->object().name(), "White_Queen");
    EXPECT_EQ(spriteOf(pawn->object().child(0)), "White_Queen");
    EXPECT_EQ(spriteOf(pawn->object().child(1)), "White_Queen_red");
    // A Black pawn promoting with a capture becomes a Black knight; a code of 6 leaves a pawn unchanged.
    play(1, 1, 0, 0, "promotion", R"("tgtToken":"-3")");
    EXPECT_EQ(code(0, 0), -3);
    EXPECT_EQ(pieceOn(0, 0), "Black_Knight");
    // The piece taken on 0 0 is the queen that was a White pawn before. It counts as one lost
    // White piece.
    EXPECT_EQ(manager().UserDeadPlayerCount, 1);
    // 6 is the king's code, which isn't a promotion choice. The move itself is still played and
    // the pawn keeps its code and name.
    play(1, 2, 2, 2, "promotion", R"("tgtToken":"6")");
    EXPECT_EQ(code(2, 2), -1);
    EXPECT_EQ(pieceOn(2, 2), "Black_Pown 2");
}

// Each line breaks one thing: a row off the board, an empty source square, a castling without the
// rook's source, an unknown type, an en passant without the captured square, and a promotion whose
// code isn't a number. The second source is empty precisely because the first move was skipped.
TEST_F(ChessTable, UnplayableMovesAreSkippedWithALine) {
    openTable();
    play(6, 4, 8, 4);
    play(4, 4, 3, 4);
    play(7, 4, 7, 6, "castling", R"("tgtSrc":[],"tgtDes":[7,5])");
    play(6, 0, 5, 0, "sideways");
    play(6, 0, 5, 0, "enPassant", R"("tgtDes":[])");
    play(6, 0, 5, 0, "promotion", R"("tgtToken":"x")");
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Row(board().ChessPlayerIntList, r), kStartRows[r]) << "row " << r;
    // Row 6 is untouched because the last two moves are dropped whole. An unreadable promotion
    // code stops the pawn from moving, unlike the readable but unusable 6 in the test above.
    EXPECT_EQ(Row(board().ChessPlayerIntList, 6), "1 1 1 1 1 1 1 1");
    // The castling's king half is played, its rook half skipped.
    EXPECT_EQ(Row(board().ChessPlayerIntList, 7), "2 3 4 5 0 4 6 2");
    EXPECT_GE(log->count("chess move not replayed"), 5u) << dumpLog();
    EXPECT_TRUE(logged("chess move: "));
}

TEST_F(ChessTable, BroadcastsReplayInArrivalOrderEachWithItsOwnSquares) {
    openTable();
    // Three broadcasts in one frame: each waits for the one before it, so the knight's reply reads the
    // board after the pawns.
    broadcast(6, 4, 4, 4);
    broadcast(1, 4, 3, 4);
    broadcast(7, 6, 5, 5);
    // Counts the replay in progress as well as those waiting behind it.
    EXPECT_EQ(manager().PendingReplays(), 3);
    tap(6, 3);  // a tap during the glides changes nothing either
    settleMoves();
    EXPECT_EQ(code(4, 4), 1);
    EXPECT_EQ(code(3, 4), -1);
    EXPECT_EQ(code(5, 5), 3);
    EXPECT_EQ(code(7, 6), 0);
    EXPECT_EQ(code(6, 4), 0);
    EXPECT_EQ(code(1, 4), 0);
    EXPECT_EQ(pieceOn(5, 5), "White_Knight 1");
}

// Plays the same moves on two freshly opened tables and compares the results. It guards against
// anything in a replay that depends on leftovers from an earlier game.
TEST_F(ChessTable, AScriptedGameReplaysToBitIdenticalBoardsAndPositions) {
    auto game = [this] {
        openTable();
        play(6, 4, 4, 4);
        play(1, 3, 3, 3);
        play(4, 4, 3, 3);
        play(0, 3, 3, 3);
        play(7, 6, 5, 5);
        play(3, 3, 6, 3);
        std::vector<float> positions;
        for (ChessBox* b : board()._SingleList) {
            if (ChessPlayer* p = b->_boxInfo._PresentChessPlayer.get()) {
                const engine::Vec3 at = p->transform().position();
                positions.insert(positions.end(), {at.x, at.y, at.z});
            }
        }
        runFor(2);
        for (const auto& list :
             {manager().UserDeadPlayersPositionList, manager().OpponentDeadPlayersPositionList}) {
            (void)list;
        }
        return std::pair{board().ChessPlayerIntList, positions};
    };
    const auto first = game();
    const auto second = game();
    EXPECT_EQ(first.first, second.first);
    ASSERT_EQ(first.second.size(), second.second.size());
    for (std::size_t i = 0; i < first.second.size(); ++i) {
        // Compares the bytes of the floats. An ordinary comparison would treat 0 and -0 as equal
        // and would let that difference through.
        EXPECT_EQ(std::memcmp(&first.second[i], &second.second[i], sizeof(float)), 0) << i;
    }
}

// ---- Check glow ----

TEST_F(ChessTable, ARookCheckGlowsOneFrameAndHalfASecondAfterItsMoveEnd) {
    openTable();
    // The Black king's file opened: the e-pawns are gone.
    for (auto [r, c] : {std::pair{1, 4}, std::pair{6, 4}}) {
        box(r, c)._boxInfo._PresentChessPlayer->object().setActive(false);
        box(r, c).Empty();
    }
    box(7, 0)._boxInfo._PresentChessPlayer->transform().setPosition(box(7, 0).transform().position());
    board().UpdateIntPlayerList();
    // A rook couldn't go from 7 0 to 4 4 in one move, but the replay takes the server's squares as
    // given. From 4 4 the rook sees the king on 0 4 through the empty squares 3 4, 2 4 and 1 4.
    broadcast(7, 0, 4, 4);  // the server's word: a rook to e4
    // The code on the target square changes at the end of the move, so waiting for it marks the
    // moment from which the half second is measured.
    ASSERT_TRUE(runUntil([this] { return code(4, 4) == 2; }, 5));
    const double end = now();
    EXPECT_FALSE(glowShown());
    ASSERT_TRUE(runUntil([this] { return glowShown(); }, 2));
    EXPECT_NEAR(now() - end, 0.5, 0.05);
    EXPECT_EQ(glowObjects(), 2);
    EXPECT_EQ(find("KingGlow")->transform().localPosition().y, -5);
    // It stays through the turn start and goes when the next replay begins.
    turn("u-2", 600);
    EXPECT_TRUE(glowShown());
    broadcast(0, 1, 2, 2);
    // Checked without running a frame: the glow goes while the broadcast is being handled, before
    // the next move is seen to glide.
    EXPECT_FALSE(glowShown());
}

TEST_F(ChessTable, CheckGlowCases) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::pair<int, int>, int>> placed;  // squares set on an empty board
        std::pair<int, int> from, to;
        bool glow;
    };
    // Each move is chosen so that the glow depends on one rule. The pawn reaching 3 4 attacks 4 5
    // and 4 3, because Black's pawns attack towards higher rows. The knight leaving 3 1 opens the
    // bishop's line from 4 0 through 2 2 and 1 3 to the king on 0 4. With rooks on rows 0 and 1
    // the king on 0 7 has no way out, and the glow must still appear. Without an opposing king
    // there is nothing to test.
    const Case cases[] = {
        {"rook on the open file", {{{0, 4}, -6}, {{7, 4}, 6}, {{7, 0}, 2}}, {7, 0}, {4, 4}, true},
        {"rook blocked", {{{0, 4}, -6}, {{2, 4}, -3}, {{7, 4}, 6}, {{7, 0}, 2}}, {7, 0}, {4, 4}, false},
        {"knight jumps",
         {{{0, 4}, -6}, {{1, 3}, -1}, {{1, 5}, -1}, {{7, 4}, 6}, {{5, 4}, 3}},
         {5, 4},
         {2, 5},
         true},
        {"black pawn on the king's right", {{{0, 0}, -6}, {{4, 5}, 6}, {{2, 4}, -1}}, {2, 4}, {3, 4}, true},
        {"black pawn on the king's left", {{{0, 0}, -6}, {{4, 3}, 6}, {{2, 4}, -1}}, {2, 4}, {3, 4}, true},
        {"discovered by the bishop",
         {{{0, 4}, -6}, {{7, 4}, 6}, {{4, 0}, 4}, {{3, 1}, 3}},
         {3, 1},
         {5, 2},
         true},
        {"every flight square attacked",
         {{{0, 7}, -6}, {{7, 4}, 6}, {{1, 0}, 2}, {{7, 0}, 2}},
         {7, 0},
         {0, 0},
         true},
        {"no king to test", {{{7, 4}, 6}, {{7, 0}, 2}}, {7, 0}, {4, 4}, false},
        {"queen on the rightward ray", {{{4, 7}, -6}, {{7, 4}, 6}, {{0, 0}, 5}}, {0, 0}, {4, 0}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new table for each case, so that no glow or pending test carries over from the case
        // before.
        openTable();
        for (ChessBox* b : board()._SingleList) {
            if (ChessPlayer* p = b->_boxInfo._PresentChessPlayer.get()) p->object().setActive(false);
            b->Empty();
        }
        int next = 0;
        for (const auto& [at, pieceCode] : k.placed) {
            // Takes whichever piece object is next, so its name and picture may not fit the code
            // given to it. The check works on codes, which is why the code is written both to the
            // piece and to its square.
            ChessPlayer* p = board().PieceObject(next++);
            p->object().setActive(true);
            p->_ChessPlayerInfo.PlayerType = pieceCode;
            ChessBox& b = box(at.first, at.second);
            b.PresentPlayer = pieceCode;
            b._boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(p);
            p->transform().setPosition(b.transform().position());
        }
        board().UpdateIntPlayerList();
        play(k.from.first, k.from.second, k.to.first, k.to.second);
        // Longer than the half second between the end of the move and the glow, so a false result
        // means there was no check and not that the test looked too early.
        runFor(0.7);
        EXPECT_EQ(glowShown(), k.glow);
    }
}

TEST_F(ChessTable, APromotionThatChecksGlowsAndEachNewCheckKeepsOnePair) {
    openTable();
    for (ChessBox* b : board()._SingleList) {
        if (ChessPlayer* p = b->_boxInfo._PresentChessPlayer.get()) p->object().setActive(false);
        b->Empty();
    }
    // Puts a piece on a square with every record agreeing: the piece's own code, the square's
    // code, the square's handle and the position. The integer board follows when
    // UpdateIntPlayerList() is called after the last piece.
    auto place = [this](int child, int r, int c, int pieceCode) {
        ChessPlayer* p = board().PieceObject(child);
        p->object().setActive(true);
        p->_ChessPlayerInfo.PlayerType = pieceCode;
        box(r, c).PresentPlayer = pieceCode;
        box(r, c)._boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(p);
        p->transform().setPosition(box(r, c).transform().position());
    };
    place(0, 0, 7, -6);
    place(1, 7, 4, 6);
    place(2, 1, 0, 1);
    place(3, 5, 6, 2);
    board().UpdateIntPlayerList();
    // The pawn on 0 0 wouldn't attack the king on 0 7, but a queen does along the empty row. The
    // glow therefore shows that the check test runs on the board after the piece has changed.
    play(1, 0, 0, 0, "promotion", R"("tgtToken":"5")");  // the new queen checks along row 0
    runFor(0.6);
    EXPECT_TRUE(glowShown());
    EXPECT_EQ(glowObjects(), 2);
    play(5, 6, 5, 7);  // a second check: the first pair went when this replay began
    runFor(0.6);
    EXPECT_EQ(glowObjects(), 2);
    // A new replay stops the test of the one before.
    play(0, 0, 0, 1);
    broadcast(5, 7, 4, 7);
    runFor(0.6);
    settleMoves();
    runFor(0.6);
    // Both moves leave the king in check. If the first move's test were still alive beside the
    // second's, two pairs would be on the board, which makes 4 objects.
    EXPECT_EQ(glowObjects(), 2);
}

// ---- Clocks ----

TEST_F(ChessTable, ClocksCountDownForTheSeatWhoseTurnItIs) {
    openTable();
    turn("u-1", 600);
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserTimer/Txt_Timer"), "10 : 00");
    EXPECT_EQ(scaleOf("UserProfileInfo/TurnGlow"), 1);
    EXPECT_EQ(find("UserProfileInfo/TurnGlow")->getComponent<engine::Animator>()->currentState(),
              "TurnGlowAnim");
    EXPECT_EQ(scaleOf("OpponentProfileInfo/TurnGlow"), 0);
    runFor(1.0);
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserTimer/Txt_Timer"), "09 : 59");
    broadcast(6, 4, 4, 4);  // a move stops both clocks
    runFor(2.0);
    // The text is frozen where the move stopped it. The 2 s that pass afterwards aren't taken from
    // the player's time.
    EXPECT_EQ(textOf("UserProfileInfo/Bg_UserTimer/Txt_Timer"), "09 : 59");
    EXPECT_EQ(scaleOf("UserProfileInfo/TurnGlow"), 0);
    turn("u-2", 1);
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "00 : 01");
    runFor(1.0);
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "00 : 00");
    EXPECT_FALSE(find("OpponentProfileInfo/Bg_UserTimer")->getComponent<ChessTimer>()->Running());
    runFor(2.0);
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "00 : 00");
    turn("u-2", 3700);
    // Minutes aren't carried into hours: 3700 s is 61 * 60 + 40.
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "61 : 40");
    turn("u-1", 0);  // started at 0: shows 00 : 00 and does not run
    EXPECT_FALSE(find("UserProfileInfo/Bg_UserTimer")->getComponent<ChessTimer>()->Running());
    turn("u-9", 60);  // nobody's seat: both stopped, both glows hidden
    EXPECT_EQ(scaleOf("UserProfileInfo/TurnGlow"), 0);
    EXPECT_EQ(scaleOf("OpponentProfileInfo/TurnGlow"), 0);
}

// ---- Events ----

TEST_F(ChessTable, TheChipsUpdateWritesOnlyItsSeatAndOnlyWhenBothAmountsRead) {
    openTable();
    auto& seats = VentroController::Inst->_ChessUserData;
    // The values arrive as strings that may carry their own quotes, and these are stripped before
    // matching the uid and reading the numbers. 75.5 has an exact binary form, so comparing it
    // with == is sound.
    receive(R"({"en":"UTCH","data":{"uid":"\"u-2\"","chips":"\"900\"","totalCash":"75.5"}})");
    EXPECT_EQ(seats[1].UserChips, 900);
    EXPECT_EQ(seats[1].UserCash, 75.5);
    EXPECT_EQ(seats[0].UserChips, 0);
    receive(R"({"en":"UTCH","data":{"uid":"u-2","chips":"1000","totalCash":"lots"}})");
    // "1000" could be read but "lots" couldn't. Both amounts are read before either is stored, so
    // a bad message can't leave a seat with new chips and old cash.
    EXPECT_EQ(seats[1].UserChips, 900) << "neither amount is written";
    EXPECT_TRUE(logged("chess chips update ignored"));
    receive(R"({"en":"UTCH","data":{"uid":"u-7","chips":"1","totalCash":"1"}})");
    // A uid that matches no seat changes neither player's record.
    EXPECT_EQ(seats[1].UserChips, 900);
}

TEST_F(ChessTable, TurnStartsSetTheStateAndTheRummyTableStatusWhenThatRecordExists) {
    openTable();
    turn("u-2", 600, 1);
    EXPECT_EQ(manager()._userState, ChessPlayingUserState::TurnPass);
    EXPECT_EQ(manager().CurrentTurn, 1);
    EXPECT_FALSE(manager().IsMyturn);
    ASSERT_TRUE(RummyPlayingManager::Inst);
    // A marker value: the turn start that follows has no "tst", so the marker must survive it and
    // an absent field must not blank the status.
    RummyPlayingManager::Inst->_TableData.TableStatus = "before";
    turn("u-1", 600);
    EXPECT_EQ(RummyPlayingManager::Inst->_TableData.TableStatus, "before");
    receive(R"({"en":"UTS","data":{"userId":"u-1","time":"600","turn":"0","tst":"\"RoundTimerStarted\""}})");
    EXPECT_EQ(RummyPlayingManager::Inst->_TableData.TableStatus, "RoundTimerStarted");
    EXPECT_EQ(manager()._userState, ChessPlayingUserState::TurnStart);
    // The chess table borrows the rummy table's record for the status and must manage without it.
    // The object is destroyed and a frame is run first, then a turn start with "tst" has to end in
    // a log line.
    engine().destroy(RummyPlayingManager::Inst.get());
    frames(1);
    receive(R"({"en":"UTS","data":{"userId":"u-1","time":"600","turn":"0","tst":"x"}})");
    EXPECT_TRUE(logged("\"tst\" not kept"));
    receive(R"({"en":"CTCB","data":{"rowIndex":"2","coloumnIndex":"\"three\""}})");
    EXPECT_TRUE(logged("chess tap echo"));
}

// Both leave notices arrive in the middle of a glide. The uid decides whether the match ends for
// this player, so the first one leaves both seats filled. The second clears the seats and stops
// the running replay, which would otherwise go on changing a board whose match is over.
TEST_F(ChessTable, ATimeOutLeaveShowsTheNoticeAndEndsTheMatch) {
    openTable();
    broadcast(6, 4, 4, 4);
    receive(R"({"en":"CBL","data":{"uid":"u-2","isLeave":true}})");
    EXPECT_EQ(VentroController::Inst->_ChessUserData.size(), 2u)
        << "a notice about the opponent changes nothing";
    receive(R"({"en":"CBL","data":{"uid":"u-1","isLeave":"true"}})");
    EXPECT_TRUE(VentroController::Inst->_ChessUserData.empty());
    EXPECT_FALSE(VentroController::Inst->isUserAlowed);
    EXPECT_EQ(manager().PendingReplays(), 0) << "the glide was stopped";
    ASSERT_TRUE(ErrorPopUp::Inst->IsShown());
    EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "LeaveTable");
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "TimeOut!!!! \n You Loss The Game.");
    EXPECT_EQ(ErrorPopUp::Inst->PopUpType, "ChessTimeOut");
    takeSent();
    ASSERT_EQ(click("Btn_Ok"), "") << "OK asks for the stake list";
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"});
}

// With "isLeave" false the player left by choice, so there is no notice to confirm and the request
// for the stake list goes out at once. After a time-out the same request waits for OK.
TEST_F(ChessTable, AnOwnLeaveGoesStraightBackToTheStakeList) {
    openTable();
    receive(R"({"en":"CBL","data":{"uid":"u-1","isLeave":false}})");
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"CBVL","data":{"uid":"u-1","mode":"cash"}})"});
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Cash);
    // A value that reads as neither true nor false can't be sorted into either case, so it is
    // logged.
    receive(R"({"en":"CBL","data":{"uid":"u-1","isLeave":"perhaps"}})");
    EXPECT_TRUE(logged("\"isLeave\" is not a boolean"));
}

// ---- Held events ----

TEST_F(ChessTable, EventsHeldWhileTheSceneLoadsReplayInOrderOnTheFirstFrame) {
    // Filled before the table opens, so these messages arrive while there is no table to take them
    // and have to be held.
    arriveWhileLoading = {
        R"({"en":"MOVE","data":{"source":[6,4],"dest":[4,4],"uid":"u-1","mType":"normal"}})",
        R"({"en":"UTS","data":{"userId":"u-2","time":"590","turn":"1"}})",
        R"({"en":"UTCH","data":{"uid":"u-1","chips":"4000","totalCash":"99"}})",
        R"({"en":"WD","data":{"uid":"u-1"}})",  // a pool result: no screen here takes it
    };
    openTable();
    // The list is emptied completely. A message that nothing takes is dropped with a log line, so
    // it can't block the list or come back later.
    EXPECT_TRUE(GS::Inst->RemainingEventList.empty());
    EXPECT_TRUE(logged("dropped a held message no screen takes"));
    // Replayed the other way round, the move would come last and leave the state at TokenMoving.
    EXPECT_EQ(manager()._userState, ChessPlayingUserState::TurnPass) << "the turn start came after the move";
    // 590 s is 9 * 60 + 50.
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "09 : 50");
    EXPECT_EQ(VentroController::Inst->_ChessUserData[0].UserChips, 4000);
    // The turn start doesn't cut the held move short: its glide still finishes and updates both
    // squares.
    settleMoves();
    EXPECT_EQ(code(4, 4), 1);
    EXPECT_EQ(code(6, 4), 0);
}

TEST(ChessSeatRecord, TheIndexAndSeatNumberStartUnset) {
    const ChessUsersData seat;
    // 0 is a real seat index, so an unset record needs -1 to be told apart from the first seat.
    EXPECT_EQ(seat.Index, -1);
    EXPECT_EQ(seat.UserSeatIndex, -1);
    EXPECT_TRUE(seat.MyKilledTokenList.empty());
}

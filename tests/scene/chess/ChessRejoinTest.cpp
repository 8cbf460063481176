// The chess rejoin on the real scenes, on the manual clock: a chess "RJT_GTI" received on the dashboard
// rebuilds the seats and the game mode, loads the chess scene and rebuilds the board, the captured pieces,
// the turn and the running clock; play goes on from there. Then the snapshot's failure paths.

#include <functional>

#include "ChessSceneFixture.h"
#include "chess/ChessReconnectHandler.h"
#include "engine/ui/Text.h"
#include "rummy/RummyPlayingManager.h"

using namespace chesstest;

namespace {

/// Mid-game, White (u-1) lost a bishop, Black (u-2) a pawn and a knight; Black is on turn, 42 s left.
Json Snapshot() {
    // Seven pieces stand in each of rows 0, 1, 6 and 7 and one pawn in row 4, which makes 29. With
    // the three captured pieces below that uses all 32 piece objects, and the tests count on this
    // sum.
    Json board = Json::array();
    // The sign gives the colour, negative for black, and the size gives the kind; 0 is an empty
    // square. Row 0 is Black's back row, so [r][c] here is the same square as box(r, c).
    const int rows[8][8] = {{-2, -3, -4, -5, -6, -4, 0, -2}, {-1, -1, -1, 0, -1, -1, -1, -1},
                            {0, 0, 0, 0, 0, 0, 0, 0},        {0, 0, 0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 1, 0, 0, 0},        {0, 0, 0, 0, 0, 0, 0, 0},
                            {1, 1, 1, 1, 0, 1, 1, 1},        {2, 3, 0, 5, 6, 4, 3, 2}};
    for (const auto& row : rows) {
        Json r = Json::array();
        for (int code : row) r.push_back(code);
        board.push_back(r);
    }
    // Strings and numbers are mixed on purpose: the second "killed" list holds "-1" next to -3,
    // and both must be read. Each list names the pieces its own player lost, so a white player's
    // codes are positive. The clock must follow the outer "Timer", not a seat's "timer".
    return Json{{"game", "chess"},
                {"mode", "cash"},
                {"plyer", Json::array({Json{{"name", "Asha"},
                                            {"userId", "u-1"},
                                            {"pp", "3"},
                                            {"turn", "1"},
                                            {"chips", "900"},
                                            {"index", "0"},
                                            {"token", "white"},
                                            {"timer", "300"},
                                            {"bv", "50"},
                                            {"si", "0"},
                                            {"killed", Json::array({4})}},
                                       Json{{"name", "Ravi"},
                                            {"userId", "u-2"},
                                            {"pp", "1"},
                                            {"turn", "0"},
                                            {"chips", "800"},
                                            {"index", "1"},
                                            {"token", "black"},
                                            {"timer", "280"},
                                            {"bv", "50"},
                                            {"si", "1"},
                                            {"killed", Json::array({"-1", -3})}}})},
                {"board", board},
                {"crtUserId", "u-2"},
                {"Timer", 42}};
}

// Puts the table up through the rejoin message instead of openTable. The inherited helpers are
// made public because the failure table's lambdas reach the fixture through a ChessRejoin
// reference, and C++ refuses protected access through that type from the test's derived class.
class ChessRejoin : public ChessScene {
  public:
    // For the failure table's checks.
    using ChessScene::box;
    using ChessScene::code;
    using ChessScene::manager;
    using scenetest::AppScene::logged;
    using scenetest::AppScene::textOf;

  protected:
    // Leaves out the base version on purpose. Seats filled here would hide a snapshot that failed
    // to fill them.
    void signedIn() override {
        // A rejoin comes with no seats of its own: the snapshot fills them.
        VentroController::Inst->_ChessUserData.clear();
        // The snapshot says cash, so starting from Practice makes a mode change visible, and
        // equally a change that must not happen.
        VentroController::Inst->_gameMode = GameMode::Practice;
    }
    /// On the dashboard, the snapshot arrives; ends on the rebuilt table.
    void rejoin(const Json& snapshot) {
        // Starting from the dashboard lets the failure table call this once per case.
        open("EightBallPoolDashboard");
        // Nothing here loads the chess scene; the message itself has to bring it up, which the
        // wait below proves.
        receive(engine::writeJson(Json{{"en", "RJT_GTI"}, {"data", snapshot}}));
        ASSERT_TRUE(runUntil([] { return ChessPlayingManager::Inst && ChessBoardController::Inst; }, 5))
            << dumpLog();
        // Two frames pass before the list of sent requests is emptied, so a test later sees only
        // what its own taps send.
        frames(2);
        sent().clear();
    }

  public:
    // Searches all piece objects, captured or unused ones included, not just those on squares.
    // Gives null when no piece has the name.
    ChessPlayer* pieceNamed(const std::string& name) {
        for (int i = 0; i < 32; ++i) {
            ChessPlayer* p = board().PieceObject(i);
            if (p && p->_ChessPlayerInfo.PlayerName == name) return p;
        }
        return nullptr;
    }
    // Counts pairs, not names: two pieces with one name give 1, three give 3, and 0 proves that
    // every name is unique. It needs all 32 piece objects to exist.
    int namesShared() {
        int shared = 0;
        for (int i = 0; i < 32; ++i) {
            for (int j = i + 1; j < 32; ++j) {
                if (board().PieceObject(i)->_ChessPlayerInfo.PlayerName ==
                    board().PieceObject(j)->_ChessPlayerInfo.PlayerName)
                    ++shared;
            }
        }
        return shared;
    }
    // The drawing order, or -1 without a piece or canvas. Being static, it can be called from the
    // table's lambdas, which capture nothing.
    static int order(const ChessPlayer* p) {
        const engine::Canvas* canvas = p ? p->SortingCanvas() : nullptr;
        return canvas ? canvas->sortingOrder() : -1;
    }
    // Takes the name of the seat's profile object, such as "UserProfileInfo"; both seats have a
    // timer object of the same name beneath it.
    bool clockRunning(const char* seat) {
        return find(std::string(seat) + "/Bg_UserTimer")->getComponent<ChessTimer>()->Running();
    }
};

}  // namespace

TEST_F(ChessRejoin, TheSnapshotRebuildsSeatsBoardCapturesTurnAndClockAndPlayGoesOn) {
    rejoin(Snapshot());
    ChessReconnectHandler& handler = *ChessReconnectHandler::Inst;
    EXPECT_FALSE(handler.IsFromRejoin);
    // 29 pieces from the board plus 3 captured ones.
    EXPECT_EQ(handler.PlayerCounter, 32);
    EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Cash);
    EXPECT_EQ(RummyPlayingManager::Inst->_GameMode, GameMode::Cash);
    const auto& seats = VentroController::Inst->_ChessUserData;
    ASSERT_EQ(seats.size(), 2u);
    // The string "-1" and the number -3 both arrive as integers, in the order sent.
    EXPECT_EQ(seats[1].MyKilledTokenList, (std::vector<std::int32_t>{-1, -3}));
    EXPECT_EQ(seats[0].UserCash, 0);  // not in the snapshot
    EXPECT_EQ(manager().MyPlayerID, 0);
    // The board as the snapshot has it, on the squares and in the integer board.
    const Json rows = Snapshot()["board"];
    // Each square is checked twice, since the box and the integer board hold the code separately
    // and have to agree.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(code(r, c), rows[r][c].get<int>()) << r << " " << c;
            EXPECT_EQ(board().ChessPlayerIntList[r][c], rows[r][c].get<int>());
        }
    }
    // False means that each placed piece stands exactly on its square: a rejoin puts pieces down
    // at once and does not glide them there.
    EXPECT_FALSE(gliding());
    EXPECT_EQ(pieceOn(0, 0), "Black_Rook 0");
    EXPECT_EQ(pieceOn(7, 5), "White_Bishop 0");
    EXPECT_EQ(spriteOf(box(7, 4)._boxInfo._PresentChessPlayer->object().child(1)), "White_King_red");
    EXPECT_EQ(box(0, 6)._boxInfo._PresentChessPlayer.get(), nullptr);
    // Captured: numbered on from their own colour, each in its side's next slot, drawn on top.
    EXPECT_EQ(manager().UserDeadPlayerCount, 1);
    EXPECT_EQ(manager().OpponentDeadPlayerCount, 2);
    // Numbers go on after the pieces on the board. Seven black pawns stand there as 0 to 6, so the
    // captured one is 7; the one bishop and the one knight standing are 0, so the captured ones
    // are 1.
    ChessPlayer* bishop = pieceNamed("White_Bishop 1");
    ChessPlayer* pawn = pieceNamed("Black_Pown 7");
    ChessPlayer* knight = pieceNamed("Black_Knight 1");
    ASSERT_TRUE(bishop && pawn && knight) << dumpLog();
    EXPECT_EQ(namesShared(), 0);
    EXPECT_EQ(order(bishop), 5);
    const engine::Vec3 slot = manager().UserDeadPlayersPositionList[0]->transform().position();
    EXPECT_NEAR(bishop->transform().position().x, slot.x, 1e-3);
    EXPECT_NEAR(pawn->transform().position().x,
                manager().OpponentDeadPlayersPositionList[0]->transform().position().x, 1e-3);
    EXPECT_NEAR(knight->transform().position().x,
                manager().OpponentDeadPlayersPositionList[1]->transform().position().x, 1e-3);
    // The opponent is on turn with its clock running from the snapshot's seconds.
    EXPECT_EQ(manager()._userState, ChessPlayingUserState::TurnPass);
    EXPECT_FALSE(manager().IsMyturn);
    // 42 is the outer "Timer"; the opponent's own "timer" of 280 would show another text.
    EXPECT_EQ(textOf("OpponentProfileInfo/Bg_UserTimer/Txt_Timer"), "00 : 42");
    EXPECT_TRUE(clockRunning("OpponentProfileInfo"));
    EXPECT_FALSE(clockRunning("UserProfileInfo"));
    // Play goes on: the opponent's move, the player's turn and tap.
    play(1, 4, 3, 4);
    EXPECT_EQ(code(3, 4), -1);
    // The tap below is only a fair test once the turn has passed to the local player, because the
    // rejoin left the opponent on turn.
    turn("u-1", 300);
    tap(6, 3);
    EXPECT_EQ(takeSent(), std::vector<std::string>{R"({"en":"GVM","data":{"uid":"u-1","source":[6,3]}})"});
}

TEST_F(ChessRejoin, SnapshotFailurePaths) {
    // "change" spoils a fresh snapshot before it is sent, and "check" looks at the table that came
    // of it.
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        std::function<void(ChessRejoin&)> check;
    };
    const Case cases[] = {
        {"\"Cash\" in another case changes neither mode", [](Json& s) { s["mode"] = "Cash"; },
         [](ChessRejoin&) {
             // The comparison is case sensitive, so both managers keep the Practice they had
             // before the message.
             EXPECT_EQ(VentroController::Inst->_gameMode, GameMode::Practice);
             EXPECT_EQ(RummyPlayingManager::Inst->_GameMode, GameMode::Practice);
         }},
        {"an empty player between two is skipped",
         [](Json& s) { s["plyer"].insert(s["plyer"].begin() + 1, Json::object()); },
         [](ChessRejoin& t) {
             // The empty object pushes Ravi from place 1 to 2, yet two seats result and the
             // captures still land on the right sides.
             EXPECT_EQ(VentroController::Inst->_ChessUserData.size(), 2u);
             EXPECT_EQ(t.manager().UserDeadPlayerCount, 1);
         }},
        {"a player without \"killed\" stops the seats: no colour, board but no captures",
         [](Json& s) { s["plyer"][1].erase("killed"); },
         [](ChessRejoin& t) {
             // The seat read before the bad one is kept. The log counts players from 1, so index 1
             // is "player 2".
             EXPECT_EQ(VentroController::Inst->_ChessUserData.size(), 1u);
             EXPECT_EQ(t.manager().MyPlayerID, -1);
             EXPECT_TRUE(t.logged("chess rejoin: seats: player 2: no \"killed\" list"));
             EXPECT_EQ(t.manager().UserDeadPlayerCount + t.manager().OpponentDeadPlayerCount, 0);
             // Only the board's 29 pieces took an object; the three captures took none.
             EXPECT_EQ(ChessReconnectHandler::Inst->PlayerCounter, 29);
         }},
        {"an empty board places nothing on the squares but still the captures",
         [](Json& s) { s["board"] = Json::array(); },
         [](ChessRejoin& t) {
             EXPECT_EQ(t.code(7, 4), 0);
             EXPECT_EQ(t.box(7, 4)._boxInfo._PresentChessPlayer.get(), nullptr);
             EXPECT_EQ(t.manager().OpponentDeadPlayerCount, 2);
             // With no pawns standing, the captured one takes number 0 instead of the 7 it gets on
             // the full board.
             EXPECT_NE(t.pieceNamed("Black_Pown 0"), nullptr);
         }},
        {"codes 7 and -7 and cells off the board are skipped with a line",
         [](Json& s) {
             s["board"][7][4] = 7;
             s["board"][0][4] = "-7";
             s["board"][3].push_back(1);
         },
         [](ChessRejoin& t) {
             EXPECT_EQ(t.code(7, 4), 0);
             // The neighbour of the bad cell [0][4] is still placed, so a bad code costs only its
             // own square.
             EXPECT_EQ(t.code(0, 3), -5);
             EXPECT_TRUE(t.logged("chess rejoin: cell [7][4] holds code 7: the square stays as it was"));
             EXPECT_TRUE(t.logged("chess rejoin: cell [3][8] is off the board"));
         }},
        {"a board that is no list of lists rebuilds neither pieces nor turn",
         [](Json& s) { s["board"][2] = "row"; },
         [](ChessRejoin& t) {
             // Row 2 is the bad one, but nothing is placed, not even from the other rows.
             EXPECT_EQ(t.code(7, 4), 0);
             EXPECT_EQ(t.manager()._userState, ChessPlayingUserState::None);
             EXPECT_FALSE(t.clockRunning("OpponentProfileInfo"));
             EXPECT_TRUE(t.logged("chess rejoin: board row 2 is not a list"));
         }},
        {"more pieces than piece objects: the scan stops, no captures, the turn still runs",
         [](Json& s) {
             // The scan goes row by row: 14 pieces from rows 0 and 1, 8 from row 3, 1 from row 4
             // and 8 from row 5 make 31. [6][0] takes the 32nd object and [6][1] finds none.
             for (int c = 0; c < 8; ++c) s["board"][3][c] = 1;
             for (int c = 0; c < 8; ++c) s["board"][5][c] = -1;
         },
         [](ChessRejoin& t) {
             EXPECT_EQ(ChessReconnectHandler::Inst->PlayerCounter, 32);
             EXPECT_EQ(t.code(6, 0), 1);
             EXPECT_EQ(t.code(6, 1), 0);
             EXPECT_EQ(t.manager().UserDeadPlayerCount + t.manager().OpponentDeadPlayerCount, 0);
             EXPECT_EQ(t.manager()._userState, ChessPlayingUserState::TurnPass);
         }},
        {"a white player's black codes place none; more captures than slots stay put",
         [](Json& s) {
             s["board"] = Json::array();
             s["plyer"][0]["killed"] = Json::array({-2, 0, 9});
             Json many = Json::array();
             for (int i = 0; i < 16; ++i) many.push_back(-1);
             s["plyer"][1]["killed"] = many;
         },
         [](ChessRejoin& t) {
             // -2 is black, 0 is empty and 9 is no piece code, so none of the three counts as a
             // white loss.
             EXPECT_EQ(t.manager().UserDeadPlayerCount, 0);
             // Sixteen pawns meet fifteen slots. The last still gets its name and type, but
             // neither a slot nor the drawing order 5 of a captured piece.
             EXPECT_EQ(t.manager().OpponentDeadPlayerCount, 15);
             ChessPlayer* extra = t.pieceNamed("Black_Pown 15");
             ASSERT_NE(extra, nullptr);
             EXPECT_EQ(extra->_ChessPlayerInfo.PlayerType, -1);
             EXPECT_NE(order(extra), 5);
         }},
        {"a turn for nobody leaves the state and the clocks", [](Json& s) { s["crtUserId"] = "u-9"; },
         [](ChessRejoin& t) {
             // "u-9" matches neither seat, so no turn begins.
             EXPECT_EQ(t.manager()._userState, ChessPlayingUserState::None);
             EXPECT_FALSE(t.clockRunning("OpponentProfileInfo"));
             EXPECT_FALSE(t.clockRunning("UserProfileInfo"));
         }},
        {"the player's own turn at 0 s",
         [](Json& s) {
             s["crtUserId"] = "u-1";
             s["Timer"] = 0;
         },
         [](ChessRejoin& t) {
             // The local player's turn gives TurnStart where the opponent's gives TurnPass, and 0
             // seconds still counts as a turn.
             EXPECT_EQ(t.manager()._userState, ChessPlayingUserState::TurnStart);
             EXPECT_EQ(t.textOf("UserProfileInfo/Bg_UserTimer/Txt_Timer"), "00 : 00");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json s = Snapshot();
        c.change(s);
        // Without this, logged() could find a line written by an earlier case.
        log->clear();
        rejoin(s);
        c.check(*this);
        // A failed ASSERT leaves only the helper or lambda it stands in, so the loop has to end
        // the test itself.
        if (HasFatalFailure()) return;
    }
}

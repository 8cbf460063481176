/*
 * Carries a chess snapshot across the load of the chess scene and applies it to the table in a
 * second step. ManageReconnecting comes first and fills the seat records and game mode.
 * MangeCurrentGameState needs the board to exist; it reads the cells into board_, then sets the
 * pieces and the turn. Placement goes through plan_: the planning functions choose the piece
 * object, code and name, and the methods here apply them to the scene. Captured pieces continue on
 * the counters the board pass leaves, so the board must be planned before them.
 */
#include "chess/ChessReconnectHandler.h"

#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessTableArt.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Canvas.h"
#include "lobby/VentroController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// One supply shared by live and captured pieces, children 0 to 31. With 20 pieces on the board,
// children 20 to 31 are left for the captured ones.
constexpr int kPieceObjects = 32;
constexpr int kCapturedOnTop = 5;

void Note(const std::string& line) {
    engine::Log::warning("chess rejoin: " + line);
}

}  // namespace

// The flag and the snapshot are stored before the load is requested, because the table's set-up
// depends on both once the scene is open.
void ChessReconnectHandler::ManageReconnecting(const Json& data) {
    IsFromRejoin = true;
    ChessReconnectionData = data;
    SetChessUserOnReconnect(data);
    LoadAssetBundle* bundles = LoadAssetBundle::Inst.get();
    if (!bundles) {
        Note("no bundle loader: the chess table is not opened");
        return;
    }
    bundles->assetsLoadAfterBundle(bundles->chess, std::string(GlobalClass::Chess), bundles->chessBundleUrl);
}

void ChessReconnectHandler::SetChessUserOnReconnect(const Json& data) {
    VentroController* v = VentroController::Inst.get();
    if (!v) {
        Note("no running-game record: the seats are not rebuilt");
        return;
    }
    // The seats below are appended, so without this a second rejoin would list the players of the
    // first one again.
    v->_ChessUserData.clear();
    if (const auto mode = ReadChessRejoinMode(data, VentrosConfig::TrimChars())) {
        v->_gameMode = *mode;
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->_GameMode = *mode;
    } else {
        Note("\"mode\" is neither \"practice\" nor \"cash\": the game mode stays as it was");
    }
    ChessRejoinSeats read = ReadChessRejoinSeats(data);
    if (!read.stopped.empty()) Note("seats: " + read.stopped + "; the players after it are not read");
    for (ChessUsersData& seat : read.seats) v->_ChessUserData.push_back(std::move(seat));
}

void ChessReconnectHandler::MangeCurrentGameState() {
    if (engine::fieldCount(ChessReconnectionData) == 0) {
        Note("no snapshot: nothing to rebuild");
        return;
    }
    ChessBoardController* board = ChessBoardController::Inst.get();
    if (!board) {
        Note("no board: nothing rebuilt");
        return;
    }
    std::string error;
    // A failed read also empties board_, so cells of an earlier rebuild cannot be applied again.
    board_ = ReadChessRejoinBoard(ChessReconnectionData, VentrosConfig::TrimChars(), error);
    if (!board_) {
        Note(error + ": neither the pieces nor the turn are rebuilt");
        return;
    }
    for (const std::string& s : board_->skipped) Note(s + ": the square stays as it was");
    ChessIntBoard codes{};
    for (int r = 0; r < kChessBoardSize; ++r) {
        for (int c = 0; c < kChessBoardSize; ++c) {
            if (board_->given[r][c]) codes[r][c] = board_->codes[r][c];
        }
    }
    board->ChessPlayerIntList = codes;
    SetBoardTokenUsingIntList();
    SetCurrentUserTurn();
}

// Entry k of both tables receives the counter of kind k + 1, so their order has to stay pawn,
// rook, knight, bishop, queen, king. For example, kind[1][2] ends up in BalckKnightCounter.
void ChessReconnectHandler::KeepCounters() {
    const ChessRejoinCounters& n = plan_.counters;
    PlayerCounter = n.PlayerCounter;
    int* white[] = {&WhitePwanCounter,    &WhiteRookCounter,  &WhiteKnightCounter,
                    &WhiteBishoopCounter, &WhiteQueenCounter, &WhiteKingCounter};
    int* black[] = {&BlackPwanCounter,    &BlackRookCounter,  &BalckKnightCounter,
                    &BlackBishoopCounter, &BlackQueenCounter, &BlackKingCounter};
    for (int k = 0; k < 6; ++k) {
        *white[k] = n.kind[0][k];
        *black[k] = n.kind[1][k];
    }
}

namespace {

/// Sprites, name and code of one planned piece; null when the piece object is missing.
ChessPlayer* Dress(const ChessBoardController& board, const ChessRejoinPiece& p) {
    // Only looks and identity are set here. The position is left to the caller, because a live
    // piece goes to a square and a captured one to a slot.
    ChessPlayer* piece = board.PieceObject(p.pieceChild);
    if (!piece) {
        Note("no piece object " + std::to_string(p.pieceChild) + " for " + p.name);
        return nullptr;
    }
    ChessTableArt::SetImage(piece->PieceImage(0), PieceSprite(p.code));
    ChessTableArt::SetImage(piece->PieceImage(1), PieceRedSprite(p.code));
    piece->object().setName(p.name);
    piece->_ChessPlayerInfo.PlayerName = p.name;
    piece->_ChessPlayerInfo.PlayerType = p.code;
    return piece;
}

}  // namespace

void ChessReconnectHandler::SetBoardTokenUsingIntList() {
    // Reset before the early return, so the named counters read 0 when there is no board to
    // rebuild.
    plan_ = {};
    KeepCounters();
    ChessPlayingManager* m = ChessPlayingManager::Inst.get();
    ChessBoardController* board = ChessBoardController::Inst.get();
    if (!board || !board_) return;
    // SetDeadPlayerPosition uses these counts as the index of the next slot; a repeated rebuild
    // has to start at slot 0 again.
    if (m) {
        m->OpponentDeadPlayerCount = 0;
        m->UserDeadPlayerCount = 0;
    }
    PlanChessRejoinBoard(*board_, kPieceObjects, plan_);
    for (const ChessRejoinPiece& p : plan_.pieces) {
        ChessBox* box = board->BoxAt(p.square.row, p.square.column);
        ChessPlayer* piece = Dress(*board, p);
        // Skips this piece alone. Its object number and name stay used up, so the pieces after it
        // keep what the plan gave them.
        if (!box || !piece) continue;
        box->PresentPlayer = p.code;
        box->_boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(piece);
        piece->transform().setPosition(box->transform().position());
    }
    // The plan holds occupied squares only, so squares the snapshot gives as 0 are cleared here. A
    // square it does not give is touched by neither loop.
    for (int r = 0; r < kChessBoardSize; ++r) {
        for (int c = 0; c < kChessBoardSize; ++c) {
            if (!board_->given[r][c] || board_->codes[r][c] != 0) continue;
            if (ChessBox* box = board->BoxAt(r, c)) box->Empty();
        }
    }
    KeepCounters();
    for (const std::string& n : plan_.notes) Note(n);
    // The board pass writes a note only when it runs out of piece objects. Returning here
    // therefore also keeps SetDeadTokens from logging that note a second time.
    if (plan_.outOfPieces) return;
    const int me = m ? m->MyPlayerID : -1;
    if (me == 0) {
        SetDeadTokens(0, "user");
        SetDeadTokens(1, "opponent");
    } else if (me == 1) {
        SetDeadTokens(1, "user");
        SetDeadTokens(0, "opponent");
    } else {
        Note("the player has no colour: the captured pieces are not placed");
    }
}

// Finds the seat's killed list, extends plan_ with the codes of the wanted colour, then dresses
// and places just the new entries. An unknown id, or no matching seat, leaves the plan unchanged.
void ChessReconnectHandler::SetDeadTokens(int playerId, const std::string& UserType) {
    const int sign = playerId == 0 ? 1 : playerId == 1 ? -1 : 0;
    ChessBoardController* board = ChessBoardController::Inst.get();
    if (sign == 0 || !board || !VentroController::Inst) return;
    const std::string own = GS::SignedInPlayerId();
    const std::vector<std::int32_t>* list = nullptr;
    // For "user" the first seat with the signed-in id counts; for "opponent" the last seat with
    // another id does.
    for (const ChessUsersData& seat : VentroController::Inst->_ChessUserData) {
        const bool mine = seat.UserId == own;
        if (UserType == "user" && mine && !list) list = &seat.MyKilledTokenList;
        if (UserType == "opponent" && !mine) list = &seat.MyKilledTokenList;
    }
    if (!list) return;
    // Entries before this index are live pieces or the other side's captured ones, already placed.
    // With 20 live pieces and 3 captured ones added, the loop handles entries 20 to 22.
    const std::size_t first = plan_.pieces.size();
    const ChessSlotSide side = UserType == "user" ? ChessSlotSide::User : ChessSlotSide::Opponent;
    // The slot limit equals the number of piece objects, so it never binds in the plan. The real
    // limit is the length of the scene's slot list, checked in SetDeadPlayerPosition.
    PlanChessRejoinCaptured(*list, sign, side, kPieceObjects, kPieceObjects, plan_);
    for (std::size_t i = first; i < plan_.pieces.size(); ++i) {
        if (ChessPlayer* piece = Dress(*board, plan_.pieces[i])) SetDeadPlayerPosition(*piece, UserType);
    }
    for (const std::string& n : plan_.notes) Note(n);
    // Cleared so that the call for the other side logs only its own notes.
    plan_.notes.clear();
    KeepCounters();
}

void ChessReconnectHandler::SetDeadPlayerPosition(ChessPlayer& token, const std::string& userType) {
    ChessPlayingManager* m = ChessPlayingManager::Inst.get();
    if (!m || (userType != "user" && userType != "opponent")) return;
    const bool user = userType == "user";
    auto& slots = user ? m->UserDeadPlayersPositionList : m->OpponentDeadPlayersPositionList;
    int& count = user ? m->UserDeadPlayerCount : m->OpponentDeadPlayerCount;
    // The count doubles as the index of the next free slot, so it must stay below the list's size.
    // A full list leaves both the piece and the count unchanged.
    if (count >= static_cast<int>(slots.size())) {
        Note("every " + userType + " slot is taken: " + token._ChessPlayerInfo.PlayerName +
             " stays where it is");
        return;
    }
    engine::Transform& t = token.transform();
    // The world position has to be set first, since the local position read next is derived from
    // it. The image child's own vertical offset is then taken out: an image at local y 12 puts the
    // piece 12 lower.
    t.setPosition(slots[static_cast<std::size_t>(count)]->transform().position());
    engine::Vec3 local = t.localPosition();
    if (engine::SceneObject* image = token.object().child(0)) local.y -= image->transform().localPosition().y;
    t.setLocalPosition(local);
    if (engine::Canvas* canvas = token.SortingCanvas()) canvas->setSortingOrder(kCapturedOnTop);
    ++count;
}

void ChessReconnectHandler::SetCurrentUserTurn() {
    if (engine::fieldCount(ChessReconnectionData) == 0) return;
    const std::string current = engine::fieldText(ChessReconnectionData, "crtUserId").value_or("");
    const auto timer = engine::fieldInt32(ChessReconnectionData, "Timer");
    // Checked before anything is changed, so turn and clock are restored together or not at all.
    if (!timer) {
        Note("\"Timer\" missing or not a whole number: the turn and clock are not restored");
        return;
    }
    const Json* players = engine::getField(ChessReconnectionData, "plyer");
    if (!players || !players->is_array()) return;
    ChessPlayingManager* m = ChessPlayingManager::Inst.get();
    bool found = false;
    for (const Json& player : *players) {
        // The test for an empty id matters because a player without "userId" also reads as "" and
        // would otherwise match a missing "crtUserId".
        if (engine::fieldText(player, "userId").value_or("") != current || current.empty()) continue;
        found = true;
        if (m) {
            // The state is derived from the flag, so the two agree. The clock below starts for
            // whichever player is on turn, even without a playing manager.
            m->IsMyturn = current == GS::SignedInPlayerId();
            m->_userState = m->IsMyturn ? ChessPlayingUserState::TurnStart : ChessPlayingUserState::TurnPass;
        }
        if (ChessPlayingUi::Inst) ChessPlayingUi::Inst->StartUserTimer(current, *timer);
    }
    if (!found) Note("\"crtUserId\" names no player: the turn and clocks stay as they were");
}

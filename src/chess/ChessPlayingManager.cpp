/*
 * Sets the chess table up once, then turns server messages into turn state, clocks and moves on
 * screen. A move broadcast is read, takes a ticket and starts a routine that waits for that
 * ticket, plans the move against ChessPlayerIntList and hands the squares to the board controller.
 * nextReplay_ and servingReplay_ form this queue, so a replay must advance servingReplay_ however
 * it ends. A separate check test looks at the king opposite the moved piece and shows the glow.
 * Set-up has to come before any replay, because planning and moving need the squares and the
 * integer board.
 */
#include "chess/ChessPlayingManager.h"

#include "chess/ChessAttacks.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessReconnectHandler.h"
#include "chess/ChessTableArt.h"
#include "chess/Promotion.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventReceiver.h"
#include "lobby/LobbyView.h"
#include "lobby/VentroController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

ChessBoardController* Board() {
    return ChessBoardController::Inst.get();
}

}  // namespace

void ChessPlayingManager::Start() {
    // Seats and board come before the replay: a held turn start finds its clock through
    // ChessUserList, and a held move needs the squares and the integer board.
    AddChessUserList();
    SetUpIntialPlaying();
    // The chess events held while the scene loaded, in arrival order. Only what was held at this moment is
    // replayed: whatever is held again meanwhile (a message for a screen this scene does not have) is
    // dropped, not kept to loop through the next replay.
    if (GS* gs = GS::Inst.get()) {
        SocketEventReceiver::Replay(gs->RemainingEventList);
        if (gs->RemainingEventList.is_array()) {
            for (const Json& left : gs->RemainingEventList) {
                engine::Log::warning("chess table: dropped a held message no screen takes: " +
                                     engine::writeJson(left));
            }
        }
        gs->RemainingEventList = Json::array();
    }
}

void ChessPlayingManager::OnDestroy() {
    StopEverything();
}

void ChessPlayingManager::AddChessUserList() {
    // The order puts the local player's view first. A view that is missing or has no ChessUser is
    // left out, so loops over the list meet no null.
    for (const char* view : {"UserProfileInfo", "OpponentProfileInfo"}) {
        engine::SceneObject* o = lobby::Find(*this, view);
        if (ChessUser* user = o ? o->getComponent<ChessUser>() : nullptr) ChessUserList.push_back(user);
    }
}

void ChessPlayingManager::SetUpIntialPlaying() {
    ChessBoardController::ResetMarks();
    // Seating comes early because it sets MyPlayerID, the colour the board is laid out for.
    if (ChessPlayingUi::Inst) ChessPlayingUi::Inst->SetChessUserData();
    ChessBoardController* board = Board();
    if (!board) {
        engine::Log::error("chess table: the scene has no board");
        return;
    }
    board->AddBoxInList();
    if (Promotion::Inst) Promotion::Inst->SetPromtionPopUpTokenBasedOnMyPlayerID();
    AddDeadPlayerPositions();
    ChessReconnectHandler* rejoin = ChessReconnectHandler::Inst.get();
    if (rejoin && rejoin->IsFromRejoin) {
        // Ends routines and empties the replay queue before the rejoin state is put on the board,
        // so no earlier glide moves a piece the rebuild has placed.
        StopEverything();
        rejoin->MangeCurrentGameState();
        // Cleared once used, so a later set-up takes the start layout again.
        rejoin->IsFromRejoin = false;
    } else {
        board->ArrangeChessToken();
        ChessBoardController::OnResetBoxHighlight();
    }
    // Runs after either branch has placed the pieces, since moves are planned and checks judged
    // from the integer board.
    board->UpdateIntPlayerList();
    board->UpdateSortingOrderOfTokens();
}

// ---- Server events ----

void ChessPlayingManager::OnReceiveUserTurnStart(const Json& data) {
    const std::string userId = engine::fieldText(data, "userId").value_or("");
    const auto seconds = engine::fieldInt32(data, "time");
    const auto turn = engine::fieldInt32(data, "turn");
    if (!seconds || !turn) {
        engine::Log::warning("chess turn start: \"time\" or \"turn\" is not a whole number: " +
                             engine::writeJson(data));
    }
    // A missing or unreadable "turn" keeps the former value. Missing seconds become 0 below: the
    // seat still glows, but its clock shows zero and does not run.
    CurrentTurn = turn.value_or(CurrentTurn);
    if (const Json* tst = engine::getField(data, "tst")) {
        if (RummyPlayingManager::Inst) {
            RummyPlayingManager::Inst->_TableData.TableStatus =
                engine::trimmedValue(*tst, VentrosConfig::TrimChars());
        } else {
            engine::Log::warning("chess turn start: \"tst\" not kept: no rummy table record");
        }
    }
    IsMyturn = userId == GS::SignedInPlayerId();
    // Only a turn start for the signed-in player gives TurnStart; any other id, an empty one
    // included, gives TurnPass.
    _userState = IsMyturn ? ChessPlayingUserState::TurnStart : ChessPlayingUserState::TurnPass;
    if (ChessPlayingUi::Inst) ChessPlayingUi::Inst->StartUserTimer(userId, seconds.value_or(0));
}

void ChessPlayingManager::OnReceiveChessTokenMove(const Json& data) {
    // The state changes and the clocks stop even when the broadcast turns out to be unreadable
    // below.
    _userState = ChessPlayingUserState::TokenMoving;
    if (ChessPlayingUi::Inst) ChessPlayingUi::Inst->ResetTimer();
    // The destinations listed before this move no longer apply.
    if (ChessBoardController* board = Board()) board->CurrentPathList.clear();
    std::string error;
    auto move = ChessMoveBroadcast::Read(data, VentrosConfig::TrimChars(), error);
    if (!move) {
        engine::Log::warning("chess move not replayed: " + error);
        return;
    }
    if (!Board()) return;
    // Counted only once the move has been read and a board exists: a ticket with no replay behind
    // it would block all later ones.
    ++nextReplay_;
    startCoroutine(ReplayBroadcast(std::move(*move)), "ReplayBroadcast");
}

engine::Routine ChessPlayingManager::ReplayBroadcast(ChessMoveBroadcast move) {
    // The ticket is the number counted just before this routine started, so it must be taken
    // before another broadcast is counted. After a reset the first move gets 0 and runs at once; a
    // second one arriving during it gets 1 and waits until servingReplay_ is 1.
    const std::uint64_t ticket = nextReplay_ - 1;
    if (servingReplay_ != ticket) {
        co_await engine::WaitUntil([this, ticket] { return servingReplay_ == ticket; });
    }
    ChessBoardController& board = *Board();
    std::string error;
    // Planned only when its turn comes, because the codes must already include the moves replayed
    // before it.
    const auto plan = ChessMovePlan::Make(board.ChessPlayerIntList, move, error);
    if (!plan) {
        engine::Log::warning("chess move not replayed: " + error);
        // A move that cannot be planned still uses up its turn; otherwise the next ticket would
        // wait forever.
        ++servingReplay_;
        co_return;
    }
    if (!plan->skipped.empty()) engine::Log::warning("chess move: " + plan->skipped);
    // A check test still waiting from the previous move would judge a board that is about to
    // change.
    StopCheckTests();
    ChessBox* source = GetChessBox(plan->from.row, plan->from.column);
    ChessBox* target = GetChessBox(plan->to.row, plan->to.column);
    board.CurrentTappedChessBox = engine::Handle<ChessBox>(source);
    switch (plan->kind) {
        case ChessMoveKind::Normal:
            co_await board.OnReceiveMoveTokenData(source, target);
            break;
        case ChessMoveKind::EnPassant:
            co_await ManagePassantMove(source, target,
                                       GetChessBox(plan->enPassantSquare.row, plan->enPassantSquare.column));
            break;
        case ChessMoveKind::Castling:
            // The rook's squares go first and the king's last, the reverse of the order in the
            // other cases.
            co_await ManageCastlingMove(GetChessBox(plan->rookFrom.row, plan->rookFrom.column),
                                        GetChessBox(plan->rookTo.row, plan->rookTo.column), source, target);
            break;
        case ChessMoveKind::Promotion:
            co_await ManagePromotionMove(source, plan->promoteTo, target);
            break;
    }
    // Reached only after the awaited move has ended, which keeps replays from overlapping.
    ++servingReplay_;
}

// The echo moves nothing and changes no state; an unreadable one is only logged.
void ChessPlayingManager::OnReceiveCurrentTap(const Json& data) {
    const auto row = engine::fieldInt32(data, "rowIndex");
    const auto column = engine::fieldInt32(data, "coloumnIndex");
    if (!row || !column) {
        engine::Log::warning("chess tap echo: \"rowIndex\" or \"coloumnIndex\" is not a whole number: " +
                             engine::writeJson(data));
    }
}

void ChessPlayingManager::OnReceiveChessUserLeave(const Json& data) {
    // A notice about another player is ignored; the rest deals with the signed-in player's own
    // seat.
    if (engine::fieldText(data, "uid").value_or("") != GS::SignedInPlayerId()) return;
    const auto isLeave = engine::fieldBool(data, "isLeave");
    if (!isLeave) {
        engine::Log::warning("chess leave notice: \"isLeave\" is not a boolean: " + engine::writeJson(data));
        return;
    }
    // Replays and glides end before the match records are cleared, and waiting broadcasts are
    // forgotten with them.
    StopEverything();
    if (VentroController* v = VentroController::Inst.get()) {
        v->isUserAlowed = false;
        v->isOpponentAlowed = false;
        v->isOpponentFind = false;
        v->_ChessUserData.clear();
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile = nullptr;
    // True ends with the time-out message. False goes back to the cash game and asks for its boot
    // values, for which the VentroController must exist.
    if (*isLeave) {
        ErrorPopUp::ShowOneButtonPopUp("LeaveTable", "TimeOut!!!! \n You Loss The Game.", "ChessTimeOut");
    } else if (VentroController* v = VentroController::Inst.get()) {
        v->_gameMode = GameMode::Cash;
        v->RequestBootValueForChess();
    }
}

// ---- Pieces on screen ----

void ChessPlayingManager::AddDeadPlayerPositions() {
    // Slots are listed in child order, and the dead-player counters index these lists, so the
    // order of the children decides where captured pieces go.
    auto fill = [this](const char* area, std::vector<engine::SceneObject*>& list) {
        if (engine::SceneObject* o = lobby::Find(*this, area)) {
            for (engine::SceneObject* slot : o->children()) list.push_back(slot);
        }
    };
    fill("Bg_UserDeadPlayers", UserDeadPlayersPositionList);
    fill("Bg_OpponentDeadPlayers", OpponentDeadPlayersPositionList);
}

engine::Routine ChessPlayingManager::MoveChessPlayer(engine::SceneObject* obj, engine::Vec3 goal,
                                                     float rateOfMovement, bool isDeadAeria) {
    // Moves the piece a little on each pass until it stands exactly on `goal`. The step is elapsed
    // time times rate: at rate 10, a delta of 0.02 gives 0.2 units.
    engine::Transform& t = obj->transform();
    for (;;) {
        // Glides running together share this member. That works because it is written and used
        // again with no wait in between.
        start = t.position();
        // The exact comparison relies on moveTowards ending on the goal instead of stepping past
        // it. A piece already there skips the loop.
        if (start == goal) break;
        const float step = static_cast<float>(engine().time().delta()) * rateOfMovement;
        t.setPosition(engine::Vec3::moveTowards(start, goal, step));
        co_await engine::WaitSeconds(0.001);
    }
    if (isDeadAeria) {
        engine::Vec3 local = t.localPosition();
        // With the image at local y 30, the piece drops by 30, which puts the image's own origin
        // at the slot's height.
        if (engine::SceneObject* image = obj->child(0)) local.y -= image->transform().localPosition().y;
        t.setLocalPosition(local);
    }
}

engine::Routine ChessPlayingManager::MovePlayerToDeadAria(ChessPlayer* _PlayerToDead) {
    // The side follows from the piece code and the local colour, so MyPlayerID must be set before
    // the first capture.
    const ChessSlotSide side = CapturedPieceSide(_PlayerToDead->_ChessPlayerInfo.PlayerType, MyPlayerID);
    if (side != ChessSlotSide::None) {
        const bool own = side == ChessSlotSide::User;
        auto& list = own ? UserDeadPlayersPositionList : OpponentDeadPlayersPositionList;
        int& counter = own ? UserDeadPlayerCount : OpponentDeadPlayerCount;
        // The counter is both the number of slots used and the index of the next: at 2, the piece
        // goes to the third slot. Once all are used, the piece gets no glide and the counter
        // stays.
        if (counter < static_cast<int>(list.size())) {
            // Started as its own routine, so the caller waits one frame and not the whole trip.
            startCoroutine(MoveChessPlayer(&_PlayerToDead->object(), list[counter]->transform().position(),
                                           SpeedFactorOfPlayerMovement, true),
                           "MoveChessPlayer");
            ++counter;
        }
    }
    co_await engine::WaitNextFrame();
}

ChessBox* ChessPlayingManager::GetChessBox(int row, int coloumn) const {
    const ChessBoardController* board = Board();
    return board ? board->BoxAt(row, coloumn) : nullptr;
}

engine::Routine ChessPlayingManager::ManagePassantMove(ChessBox* source, ChessBox* _targetBox,
                                                       ChessBox* _tgtDestBox) {
    // The moving pawn finishes first; only then is the extra square handled. Without that square
    // the move stays a plain one.
    co_await Board()->OnReceiveMoveTokenData(source, _targetBox);
    if (_tgtDestBox) co_await Board()->EnPassantMove(_tgtDestBox);
}

engine::Routine ChessPlayingManager::ManageCastlingMove(ChessBox* tgtSrcBox, ChessBox* tgtDestBox,
                                                        ChessBox* source, ChessBox* targetBox) {
    ChessBoardController& board = *Board();
    const engine::RoutineHandle king =
        startCoroutine(board.OnReceiveMoveTokenData(source, targetBox), "OnReceiveMoveTokenData");
    // Stays an empty handle when a rook square is missing; it then does not count as running and
    // the king moves alone.
    engine::RoutineHandle rook;
    if (tgtSrcBox && tgtDestBox)
        rook = startCoroutine(board.CastlingMove(tgtSrcBox, tgtDestBox), "CastlingMove");
    // The next broadcast waits for both halves.
    if (king.running()) co_await king;
    if (rook.running()) co_await rook;
}

engine::Routine ChessPlayingManager::ManagePromotionMove(ChessBox* source, int promotedToken,
                                                         ChessBox* targetBox) {
    // The change must follow the move, since the piece is looked up through the target square it
    // has to be standing on.
    co_await Board()->OnReceiveMoveTokenData(source, targetBox);
    UpdatePromotedToken(promotedToken, targetBox);
}

void ChessPlayingManager::UpdatePromotedToken(int promotedToken, ChessBox* targetBox) {
    const int kind = PieceKind(promotedToken);
    // The sign carries the colour and the kind leaves it out: -5 has kind 5, which lies within 2
    // to 5 and is accepted, while 0 changes nothing.
    if (!targetBox || kind < kChessRook || kind > kChessQueen) return;
    ChessPlayer* piece = targetBox->_boxInfo._PresentChessPlayer.get();
    if (!piece) {
        engine::Log::warning("chess promotion: no piece stands on square " + targetBox->_boxInfo.BoxName);
        return;
    }
    ChessTableArt::SetImage(piece->PieceImage(0), PieceSprite(promotedToken));
    ChessTableArt::SetImage(piece->PieceImage(1), PieceRedSprite(promotedToken));
    const std::string name = PieceSprite(promotedToken);
    // Object name, piece record and square code change together. The check test reads the square's
    // code, and MovePlayerToDeadAria reads the record if this piece is captured later.
    piece->object().setName(name);
    piece->_ChessPlayerInfo.PlayerName = name;
    piece->_ChessPlayerInfo.PlayerType = promotedToken;
    targetBox->PresentPlayer = promotedToken;
    // The integer board follows at once, so nothing reads the pawn after it has changed.
    Board()->UpdateIntPlayerList();
}

// ---- Check glow ----

void ChessPlayingManager::CheckAndMate(ChessBox* PlayerToCheck) {
    // The routine is started under the name StopCheckTests uses to stop it; the two must stay the
    // same.
    startCoroutine(CheckKingsValidMove(PlayerToCheck), "CheckKingsValidMove");
}

engine::Routine ChessPlayingManager::CheckKingsValidMove(ChessBox* PlayerToCheckKingKilledBy) {
    ChessBoardController* board = Board();
    // The king tested is the one opposite the piece that moved.
    const int mover = PlayerToCheckKingKilledBy ? PlayerToCheckKingKilledBy->PresentPlayer : 0;
    const int kingId = mover > 0 ? -kChessKing : mover < 0 ? kChessKing : 0;
    // An empty square has code 0 and names no opposing king, so the moved piece must already stand
    // on the square passed in.
    if (kingId == 0 || !board) co_return;
    ChessBox* king = nullptr;
    for (ChessBox* box : board->_SingleList) {
        if (box->PresentPlayer == kingId) king = box;
    }
    if (!king) co_return;
    // Fills KingValidMoveBoxList, which the next step counts through; the two cannot be swapped.
    co_await GetKingsValidMovePositions(king);
    co_await CheckIfAnyPlayerHitedKing(king, kingId);
    // Judged now, on the board as it stands (a promoted piece counts), from every piece: discovered
    // checks too.
    if (king->PresentPlayer == kingId &&
        ChessAttacks::IsSquareAttacked(board->ChessPlayerIntList, king->Square(), kingId)) {
        ShowKingCheck(PlayerToCheckKingKilledBy, king);
    }
}

engine::Routine ChessPlayingManager::GetKingsValidMovePositions(ChessBox* currentKingChessBox) {
    KingValidMoveBoxList.clear();
    const ChessSquare at = currentKingChessBox->Square();
    for (const auto& step : ChessAttacks::kKingSteps) {
        ChessBox* next = GetChessBox(at.row + step[0], at.column + step[1]);
        // Only empty squares count; those holding a piece of either colour are left out. Off the
        // board the square is null, so a king at the edge simply has fewer.
        if (next && next->PresentPlayer == 0) KingValidMoveBoxList.push_back(next);
    }
    co_await engine::WaitNextFrame();
}

engine::Routine ChessPlayingManager::CheckIfAnyPlayerHitedKing(ChessBox* kingForCheck, int kingId) {
    (void)kingForCheck;
    std::size_t attacked = 0;
    const ChessIntBoard& codes = Board()->ChessPlayerIntList;
    for (ChessBox* free : KingValidMoveBoxList) {
        if (ChessAttacks::IsSquareAttacked(codes, free->Square(), kingId)) ++attacked;
    }
    // Three free squares with three attacked give true, with two attacked false. A king with no
    // free square compares 0 with 0 and also gives true. The flag does not say whether the king
    // itself is in check.
    IsCheckAndMet = attacked == KingValidMoveBoxList.size();
    // Delays the caller's own check verdict, and with it the glow, by half a second.
    co_await engine::WaitSeconds(kGlowWaitSeconds);
}

void ChessPlayingManager::ShowKingCheck(ChessBox* playerBox, ChessBox* kingBox) {
    (void)playerBox;
    (void)kingBox;
    // Old glows go first, so repeated checks do not pile up copies.
    ResetCheckGlow();
    const engine::TemplatePtr tpl =
        LoadAssetBundle::Inst ? LoadAssetBundle::Inst->Returnprefab("CheckGlow") : nullptr;
    if (!tpl) {
        engine::Log::warning("chess check glow: the bundle has no \"CheckGlow\"");
        return;
    }
    for (const char* name : {"KingGlow", "PlayerGlow"}) {
        if (engine::SceneObject* glow = engine().instantiate(*tpl)) {
            // ResetCheckGlow finds the glows by these names, so both name lists must match.
            glow->setName(name);
            glow->transform().setLocalPosition({0, -5, 0});
        }
    }
}

void ChessPlayingManager::ResetCheckGlow() {
    // The inner loop ends only when the search finds no more, so surplus copies go too. It counts
    // on a destroyed glow dropping out of the search at once.
    for (const char* name : {"KingGlow", "PlayerGlow"}) {
        while (engine::SceneObject* glow = engine().graph().findAny(name)) engine().destroy(glow);
    }
}

void ChessPlayingManager::StopCheckTests() {
    stopCoroutine("CheckKingsValidMove");
}

void ChessPlayingManager::StopEverything() {
    stopAllCoroutines();
    // Stopped replays can no longer advance servingReplay_, so both counters restart together.
    // Left at 2 and 0, the next broadcast would take ticket 2 and never be served.
    nextReplay_ = servingReplay_ = 0;
}

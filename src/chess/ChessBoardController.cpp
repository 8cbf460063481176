/*
 * Keeps the chess table's squares and pieces in step with the game and turns taps into server
 * messages. AddBoxInList has to place the squares before ArrangeChessToken can put pieces on them.
 * A tap on an own piece asks for its destinations, the reply fills and highlights CurrentPathList,
 * and a tap on a listed square sends the move or opens the promotion choice. The pieces move only
 * in the replay routines, which animate them and update the squares. Each square's code and piece
 * handle are the source from which the integer board and the drawing order are rebuilt.
 */
#include "chess/ChessBoardController.h"

#include <cstdlib>

#include "chess/ChessMovePathReply.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessTableArt.h"
#include "chess/Promotion.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

/// Own sign of the table's colour; 0 without a table or a colour.
int TableColour() {
    // Without a playing manager the result is -1, which AddBoxInList and LocalRule reject because
    // they accept only 0 and 1.
    return ChessPlayingManager::Inst ? ChessPlayingManager::Inst->MyPlayerID : -1;
}

// Lets ChessBox::PieceInfo return a reference even for a square without a piece, so it has to
// outlive every caller.
const ChessPlayerInfo kBlankPiece{};

}  // namespace

// ---- ChessPlayer ----

void ChessPlayer::OnEnable() {
    ChessBoardController::SetRedToken.add(this, &ChessPlayer::SetRedToken);
    ChessBoardController::ResetRedToken.add(this, &ChessPlayer::HideRedToken);
}

void ChessPlayer::OnDisable() {
    ChessBoardController::SetRedToken.remove(this, &ChessPlayer::SetRedToken);
    ChessBoardController::ResetRedToken.remove(this, &ChessPlayer::HideRedToken);
}

// The event goes to all enabled pieces, and the name assigned in ArrangeChessToken picks the one
// that lights up.
void ChessPlayer::SetRedToken(const std::string& tokenName) {
    if (_ChessPlayerInfo.PlayerName != tokenName) return;
    if (engine::SceneObject* red = red_.get()) lobby::SetScale(red, 1);
}

void ChessPlayer::HideRedToken() {
    if (engine::SceneObject* red = red_.get()) lobby::SetScale(red, 0);
}

// Child 0 carries the normal picture and child 1 the red one, the same child that Awake keeps as
// `red_` for showing and hiding.
engine::Image* ChessPlayer::PieceImage(int child) const {
    engine::SceneObject* o = object().child(static_cast<std::size_t>(child));
    return o ? o->getComponent<engine::Image>() : nullptr;
}

void ChessPlayer::Awake() {
    canvas_ = engine::Handle<engine::Canvas>(getComponent<engine::Canvas>());
    red_ = engine::Handle<engine::SceneObject>(object().child(1));
}

// ---- ChessBox ----

void ChessBox::Awake() {
    highlight_ = engine::Handle<engine::SceneObject>(object().findChild("Highlight"));
    redBox_ = engine::Handle<engine::SceneObject>(object().findChild("RedBox"));
}

void ChessBox::OnEnable() {
    ChessBoardController::ClickChessBox.add(this, &ChessBox::OnClick);
    ChessBoardController::ResetBoxHighlight.add(this, &ChessBox::ResetGlow);
    ChessBoardController::SetRedBox.add(this, &ChessBox::ShowRedBox);
    ChessBoardController::ResetRedBox.add(this, &ChessBox::HideRedBox);
}

void ChessBox::OnDisable() {
    ChessBoardController::ClickChessBox.remove(this, &ChessBox::OnClick);
    ChessBoardController::ResetBoxHighlight.remove(this, &ChessBox::ResetGlow);
    ChessBoardController::SetRedBox.remove(this, &ChessBox::ShowRedBox);
    ChessBoardController::ResetRedBox.remove(this, &ChessBox::HideRedBox);
}

void ChessBox::OnClickBox() {
    ChessBoardController::OnClickChessBox(_boxInfo.RowIndex, _boxInfo.ColumnIndex);
}

void ChessBox::OnClick(int rowIndex, int columnIndex) {
    // Each enabled square hears each click and drops those meant for another. A negative row is
    // refused even when it matches, so an unplaced square cannot act on a tap.
    if (rowIndex != _boxInfo.RowIndex || columnIndex != _boxInfo.ColumnIndex || rowIndex < 0) return;
    if (ChessBoardController::Inst) ChessBoardController::Inst->OnTapChessBox(*this);
}

void ChessBox::ResetGlow() {
    if (engine::SceneObject* o = Highlight()) lobby::SetScale(o, 0);
}

void ChessBox::ShowRedBox(int rowIndex, int coloumnIndex) {
    if (rowIndex == _boxInfo.RowIndex && coloumnIndex == _boxInfo.ColumnIndex && rowIndex >= 0) {
        if (engine::SceneObject* o = RedBox()) lobby::SetScale(o, 1);
    }
}

void ChessBox::HideRedBox() {
    if (engine::SceneObject* o = RedBox()) lobby::SetScale(o, 0);
}

const ChessPlayerInfo& ChessBox::PieceInfo() const {
    const ChessPlayer* p = _boxInfo._PresentChessPlayer.get();
    return p ? p->_ChessPlayerInfo : kBlankPiece;
}

// Code and handle are cleared together, because other methods read one or the other. The piece
// object itself lives on, so a caller that still needs it must fetch it before this call.
void ChessBox::Empty() {
    PresentPlayer = 0;
    _boxInfo._PresentChessPlayer = {};
}

// ---- ChessBoardController: layout ----

void ChessBoardController::Awake() {
    boxHandler_ = lobby::Find(*this, "BoxHandler");
    playersHandler_ = lobby::Find(*this, "ChessPlayersHandler");
    // Room for all 64 squares up front; clearing the list keeps that room for the next selection.
    CurrentPathList.reserve(kChessBoardSize * kChessBoardSize);
}

// Keeps the squares in two orders: _SingleList by child, as they lie on the screen, and
// _ChessBoxList by board row and column. ChessChildOfSquare links the two for the player's colour.
// Children are appended, so _SingleList is expected to be empty at the start.
void ChessBoardController::AddBoxInList() {
    if (boxHandler_) {
        for (engine::SceneObject* child : boxHandler_->children()) {
            if (auto* box = child->getComponent<ChessBox>()) _SingleList.push_back(box);
        }
    }
    const int colour = TableColour();
    if (colour != 0 && colour != 1) {
        engine::Log::warning("chess board: no colour for the local player; the squares stay unplaced");
        return;
    }
    const int count = static_cast<int>(_SingleList.size());
    // Starts again with empty rows. Until this has run, BoxAt finds no row and returns null for
    // all coordinates.
    _ChessBoxList.assign(BoxColumnCount, {});
    for (int r = 0; r < BoxColumnCount; ++r) {
        for (int c = 0; c < BoxColumnCount; ++c) {
            const int child = ChessChildOfSquare({r, c}, colour);
            if (child < 0 || child >= count) continue;
            ChessBox* box = _SingleList[child];
            const std::string name = ChessSquareName({r, c});
            box->object().setName(name);
            box->_boxInfo.BoxName = name;
            box->_boxInfo.RowIndex = r;
            box->_boxInfo.ColumnIndex = c;
            _ChessBoxList[r].push_back(box);
        }
    }
}

// Accepts any coordinates, including those from a server reply, and answers null for a square that
// does not exist. The row size is tested as well, since a row may hold fewer squares than the
// board has columns.
ChessBox* ChessBoardController::BoxAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(_ChessBoxList.size())) return nullptr;
    const auto& line = _ChessBoxList[row];
    return column < static_cast<int>(line.size()) ? line[column] : nullptr;
}

ChessPlayer* ChessBoardController::PieceObject(int child) const {
    engine::SceneObject* o =
        playersHandler_ ? playersHandler_->child(static_cast<std::size_t>(child)) : nullptr;
    return o ? o->getComponent<ChessPlayer>() : nullptr;
}

// Needs the squares placed by AddBoxInList; a start piece whose square or object is absent is
// skipped. The code is written to both the piece and the square, because
// SetChessBoxPropertiesBasedOnChessPlayer later reads it from the piece while the rules read it
// from the square.
void ChessBoardController::ArrangeChessToken() {
    for (const ChessStartPiece& start : ChessStartLayout()) {
        ChessBox* box = BoxAt(start.square.row, start.square.column);
        ChessPlayer* piece = PieceObject(start.pieceChild);
        if (!box || !piece) continue;
        ChessTableArt::SetImage(piece->PieceImage(0), std::string(start.sprite));
        ChessTableArt::SetImage(piece->PieceImage(1), std::string(start.redSprite));
        const std::string name = StartPieceName(start);
        piece->object().setName(name);
        piece->_ChessPlayerInfo.PlayerName = name;
        piece->_ChessPlayerInfo.PlayerType = start.code;
        box->PresentPlayer = start.code;
        box->_boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(piece);
        // The piece stays under its own parent and only takes over the square's position, so
        // moving it later needs no change of parent.
        piece->transform().setPosition(box->transform().position());
    }
}

// Clears the board first, so a position without a square reads as empty rather than keeping an old
// code. It has to run after every change to PresentPlayer that readers of ChessPlayerIntList
// should see.
void ChessBoardController::UpdateIntPlayerList() {
    ChessPlayerIntList = {};
    for (std::size_t r = 0; r < _ChessBoxList.size() && r < ChessPlayerIntList.size(); ++r) {
        for (std::size_t c = 0; c < _ChessBoxList[r].size() && c < ChessPlayerIntList[r].size(); ++c) {
            ChessPlayerIntList[r][c] = _ChessBoxList[r][c]->PresentPlayer;
        }
    }
}

// Numbers the occupied squares in child order, not board order, so the result follows the screen
// for either colour. With 32 pieces the orders run from 1 to 32. A piece without a canvas still
// uses up its number.
void ChessBoardController::UpdateSortingOrderOfTokens() {
    int counter = 1;
    for (ChessBox* box : _SingleList) {
        if (box->PresentPlayer == 0) continue;
        ChessPlayer* piece = box->_boxInfo._PresentChessPlayer.get();
        if (engine::Canvas* canvas = piece ? piece->SortingCanvas() : nullptr)
            canvas->setSortingOrder(counter);
        ++counter;
    }
}

void ChessBoardController::ResetMarks() {
    OnResetBoxHighlight();
    OnHideRedBox();
    OnHideRedToken();
}

// ---- Taps and destinations ----

void ChessBoardController::OnTapChessBox(ChessBox& TapedBox) {
    ChessPlayingManager* m = ChessPlayingManager::Inst.get();
    if (!m) return;
    switch (m->_userState) {
        case ChessPlayingUserState::None:
        case ChessPlayingUserState::TokenMoving:
            return;
        case ChessPlayingUserState::TurnPass:
            if (ChessPlayingUi::Inst) ChessPlayingUi::Inst->ShowItsNotYourTurnMsg();
            return;
        case ChessPlayingUserState::TurnStart:
            break;
    }
    // Own pieces are tested before destinations, so tapping another own piece changes the
    // selection instead of trying a move.
    if (IsOwnPiece(TapedBox.PresentPlayer, m->MyPlayerID)) {
        CurrentTappedChessBox = engine::Handle<ChessBox>(&TapedBox);
        // The earlier selection's destinations no longer apply; its highlights stay until the reply.
        CurrentPathList.clear();
        lobby::Send(SocketEventManager::GVM(TapedBox._boxInfo.RowIndex, TapedBox._boxInfo.ColumnIndex));
        return;
    }
    CheckAndMoveChessPlayer(TapedBox);
}

// Between the request and its reply the list is empty, so a tap on a square without an own piece
// does nothing. Names can stand for squares here because AddBoxInList derives each one from row
// and column.
void ChessBoardController::CheckAndMoveChessPlayer(ChessBox& tappedBox) {
    // Copied: sending may not change the list, but a reply could arrive only between frames anyway.
    for (std::size_t i = 0; i < CurrentPathList.size(); ++i) {
        if (CurrentPathList[i]->_boxInfo.BoxName == tappedBox._boxInfo.BoxName) MovePlayer(tappedBox);
    }
}

void ChessBoardController::OnReceiveTokenMovePath(const Json& data) {
    std::vector<std::string> problems;
    const ChessMovePathReply reply = ChessMovePathReply::Read(data, VentrosConfig::TrimChars(), problems);
    // Problems are only logged; whatever destinations could be read are still used.
    for (const std::string& p : problems) engine::Log::warning("chess destinations: " + p);
    CurrentPathList.clear();
    // With no destinations the old marks must go too. IsPromotion keeps its earlier value, which
    // does not matter while the list is empty, as no tap can then match a destination.
    if (reply.empty) {
        ResetMarks();
        return;
    }
    // A reply without "isProm" does not promote.
    if (ChessPlayingManager::Inst) ChessPlayingManager::Inst->IsPromotion = reply.isProm;
    for (const ChessSquare& dest : reply.dests) AddToCurrentPathList(dest.row, dest.column);
    DrawHightlightPath();
}

void ChessBoardController::AddToCurrentPathList(int boxRowIndex, int boxColoumnIndex) {
    if (ChessBox* box = BoxAt(boxRowIndex, boxColoumnIndex)) CurrentPathList.push_back(box);
}

// Old marks are removed before new ones are drawn, so two selections never mix. An empty
// destination gets the "h_1" picture; an opponent's piece also gets the red square and red piece.
// The highlight is then scaled up for every listed square.
void ChessBoardController::DrawHightlightPath() {
    ResetMarks();
    const int colour = TableColour();
    for (ChessBox* box : CurrentPathList) {
        engine::SceneObject* highlight = box->Highlight();
        if (box->PresentPlayer == 0) {
            if (highlight) ChessTableArt::SetImage(highlight->getComponent<engine::Image>(), "h_1");
        } else if (IsOpponentPiece(box->PresentPlayer, colour)) {
            SetBoxAsKillingBox(*box);
        }
        if (highlight) lobby::SetScale(highlight, 1);
    }
}

// ---- The board's own move rules ----

ChessBoardModel ChessBoardController::BoardModel() const {
    ChessBoardModel model;
    for (std::size_t r = 0; r < _ChessBoxList.size() && r < model.codes.size(); ++r) {
        for (std::size_t c = 0; c < _ChessBoxList[r].size() && c < model.codes[r].size(); ++c) {
            const ChessBox* box = _ChessBoxList[r][c];
            model.codes[r][c] = box->PresentPlayer;
            model.firstStep[r][c] = box->PieceInfo().isPawnFirstSteps;
        }
    }
    return model;
}

// Fills the same list as a server reply does, so a following tap on one of these squares goes
// through CheckAndMoveChessPlayer in the same way.
void ChessBoardController::ShowLocalMoves(const ChessMoveList& moves) {
    CurrentPathList.clear();
    for (const ChessSquare s : moves) AddToCurrentPathList(s.row, s.column);
    DrawHightlightPath();
}

template <class Rule>
void ChessBoardController::LocalRule(ChessBox& box, Rule rule) {
    // Without a colour AddBoxInList has placed no squares, so there is nothing to compute. The
    // empty list still clears earlier destinations and marks.
    const int colour = TableColour();
    if (colour != 0 && colour != 1) {
        ShowLocalMoves({});
        return;
    }
    ShowLocalMoves(rule(BoardModel(), box.Square()));
}

// This and the five methods after it differ only in the rule they pass. They show moves and send
// nothing, and they leave IsPromotion as it was.
void ChessBoardController::CheckForPown(ChessBox& currentChessBox) {
    LocalRule(currentChessBox, &ChessMoveRules::CheckForPown);
}
void ChessBoardController::CheckForRook(ChessBox& currentRookChessBox) {
    LocalRule(currentRookChessBox, &ChessMoveRules::CheckForRook);
}
void ChessBoardController::CheckForKnight(ChessBox& currentKnightChessBox) {
    LocalRule(currentKnightChessBox, &ChessMoveRules::CheckForKnight);
}
void ChessBoardController::CheckForBishop(ChessBox& currentBidhopChessBox) {
    LocalRule(currentBidhopChessBox, &ChessMoveRules::CheckForBishop);
}
void ChessBoardController::CheckForQueen(ChessBox& currentQueenChessBox) {
    LocalRule(currentQueenChessBox, &ChessMoveRules::CheckForQueen);
}
void ChessBoardController::CheckForKing(ChessBox& currentKingChessBox) {
    LocalRule(currentKingChessBox, &ChessMoveRules::CheckForKing);
}

bool ChessBoardController::IsSafeMove(const ChessBox& currentEmptyBox, const ChessBox& checkForKing) const {
    return ChessMoveRules::IsSafeMove(BoardModel().codes, currentEmptyBox.Square(), checkForKing.Square());
}

// The placements name squares and pieces by child index, hence _SingleList and not BoxAt. A
// negative piece index sets the code alone and leaves the square's handle unchanged.
// ChessPlayerIntList follows only when UpdateIntPlayerList runs.
void ChessBoardController::PlaceChessPlayerBasedOnMyID(int Id) {
    for (const ChessMoveRules::ChessChildPlacement& p : ChessMoveRules::PlaceChessPlayerBasedOnMyID(Id)) {
        if (p.boxChild < 0 || p.boxChild >= static_cast<int>(_SingleList.size())) continue;
        ChessBox* box = _SingleList[static_cast<std::size_t>(p.boxChild)];
        box->PresentPlayer = p.code;
        if (p.pieceChild >= 0)
            box->_boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(PieceObject(p.pieceChild));
    }
}

void ChessBoardController::SetChessBoxPropertiesBasedOnChessPlayer() {
    std::array<int, 32> types{};
    for (int i = 0; i < 32; ++i) {
        const ChessPlayer* piece = PieceObject(i);
        // All 32 entries must be filled, because the rule takes a span of exactly that size; an
        // absent piece is entered as unplaced so that the later indexes keep their meaning.
        types[static_cast<std::size_t>(i)] = piece ? piece->_ChessPlayerInfo.PlayerType : kChessUnplaced;
    }
    for (const ChessMoveRules::ChessChildPlacement& p :
         ChessMoveRules::SetChessBoxPropertiesBasedOnChessPlayer(std::span<const int, 32>(types))) {
        if (p.boxChild < 0 || p.boxChild >= static_cast<int>(_SingleList.size())) continue;
        ChessBox* box = _SingleList[static_cast<std::size_t>(p.boxChild)];
        box->PresentPlayer = p.code;
        if (p.pieceChild >= 0)
            box->_boxInfo._PresentChessPlayer = engine::Handle<ChessPlayer>(PieceObject(p.pieceChild));
    }
}

// The square is addressed by its coordinates and the piece by its name, since each event is
// matched against a different kind of object.
void ChessBoardController::SetBoxAsKillingBox(ChessBox& killBox) {
    OnSetRedBox(killBox._boxInfo.RowIndex, killBox._boxInfo.ColumnIndex);
    OnSetRedToken(killBox.PieceInfo().PlayerName);
}

void ChessBoardController::MovePlayer(ChessBox& targetBox) {
    ChessPlayingManager* m = ChessPlayingManager::Inst.get();
    ChessBox* from = CurrentTappedChessBox.get();
    if (!m) return;
    // Tested again because time has passed since the selection: a replay may have emptied the
    // square or put an opponent's piece on it, and the handle may no longer lead to an object.
    if (!from || !IsOwnPiece(from->PresentPlayer, m->MyPlayerID)) {
        engine::Log::warning("chess move not sent: the selected square holds none of the player's pieces");
        return;
    }
    const std::array<int, 2> source{std::abs(from->_boxInfo.RowIndex), from->_boxInfo.ColumnIndex};
    const std::array<int, 2> dest{targetBox._boxInfo.RowIndex, targetBox._boxInfo.ColumnIndex};
    const std::string tokenName =
        from->_boxInfo._PresentChessPlayer ? from->_boxInfo._PresentChessPlayer->name() : std::string();
    // Nothing is sent at this point for a promotion. Source, destination and piece name are handed
    // to the choice, since the message also has to carry the chosen piece.
    if (m->IsPromotion) {
        if (Promotion::Inst) {
            Promotion::Inst->OpenPromotion(source, dest, tokenName);
        } else {
            engine::Log::warning("chess promotion move not sent: the scene has no promotion choice");
        }
        return;
    }
    // No square changes here; the piece moves on the board when a replay routine runs.
    lobby::Send(SocketEventManager::MOVE(source, dest, tokenName, false, 0));
}

// ---- Move replays ----

engine::Routine ChessBoardController::OnReceiveMoveTokenData(ChessBox* source, ChessBox* targetBox) {
    ChessPlayingManager& m = *ChessPlayingManager::Inst;
    ChessPlayer* piece = source->_boxInfo._PresentChessPlayer.get();
    // Cleared for whatever kind of piece moves, so the flag tells BoardModel whether the piece has
    // left its start square.
    if (piece) piece->_ChessPlayerInfo.isPawnFirstSteps = false;
    ResetMarks();
    m.ResetCheckGlow();
    if (targetBox->PresentPlayer == 0) {
        if (piece) {
            co_await m.MoveChessPlayer(&piece->object(), targetBox->transform().position(),
                                       m.SpeedFactorOfPlayerMovement, false);
        }
    } else {
        if (m.MyPlayerID != 0 && m.MyPlayerID != 1) co_return;
        // Fetched before the squares are updated, because ResetAndUpdateBoxPropertyOnMoveEnd
        // overwrites the target's handle and the captured piece could no longer be reached from
        // it.
        ChessPlayer* captured = targetBox->_boxInfo._PresentChessPlayer.get();
        if (piece) {
            co_await m.MoveChessPlayer(&piece->object(), targetBox->transform().position(),
                                       m.SpeedFactorOfPlayerMovement, false);
        }
        if (captured) co_await m.MovePlayerToDeadAria(captured);
    }
    // The argument is evaluated first, so the squares, drawing order and integer board already
    // show the new position when CheckAndMate starts.
    m.CheckAndMate(ResetAndUpdateBoxPropertyOnMoveEnd(targetBox, source));
}

// Plays the rook's part of castling only. The destination is taken to be empty, so there is no
// capture branch; otherwise the steps match an ordinary move.
engine::Routine ChessBoardController::CastlingMove(ChessBox* tgtSourceBox, ChessBox* tgtDestBox) {
    ChessPlayingManager& m = *ChessPlayingManager::Inst;
    ChessPlayer* rook = tgtSourceBox->_boxInfo._PresentChessPlayer.get();
    if (rook) rook->_ChessPlayerInfo.isPawnFirstSteps = false;
    ResetMarks();
    m.ResetCheckGlow();
    if (rook) {
        co_await m.MoveChessPlayer(&rook->object(), tgtDestBox->transform().position(),
                                   m.SpeedFactorOfPlayerMovement, false);
    }
    m.CheckAndMate(ResetAndUpdateBoxPropertyOnMoveEnd(tgtDestBox, tgtSourceBox));
}

// The pawn taken en passant does not stand on the destination, so its square is passed separately.
// Example: a White pawn goes from [3,4] to [2,3], and the Black pawn removed stands on [3,3].
engine::Routine ChessBoardController::EnPassantMove(ChessBox* enPasseantBoxTokill) {
    ChessPlayingManager& m = *ChessPlayingManager::Inst;
    ChessPlayer* taken = enPasseantBoxTokill->_boxInfo._PresentChessPlayer.get();
    // Here the board changes before the animation, unlike in the other replays. The handle was
    // read just above, because Empty drops it.
    enPasseantBoxTokill->Empty();
    UpdateSortingOrderOfTokens();
    UpdateIntPlayerList();
    if (taken) co_await m.MovePlayerToDeadAria(taken);
}

// The two squares must differ: with the same square twice, the final Empty would erase the piece
// just written. A captured piece's object is not destroyed here; the target square merely stops
// referring to it.
ChessBox* ChessBoardController::ResetAndUpdateBoxPropertyOnMoveEnd(ChessBox* newChessBox,
                                                                   ChessBox* oldChessBox) {
    newChessBox->PresentPlayer = oldChessBox->PresentPlayer;
    newChessBox->_boxInfo._PresentChessPlayer = oldChessBox->_boxInfo._PresentChessPlayer;
    oldChessBox->Empty();
    // Both rebuilds read the squares, so they have to come after the old square is emptied;
    // otherwise the moved piece would be counted twice.
    UpdateSortingOrderOfTokens();
    UpdateIntPlayerList();
    return newChessBox;
}

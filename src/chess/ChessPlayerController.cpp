/*
 * Turns the set-ups that ChessPieceLists gives for the local colour into dressed pieces on the
 * board, each with its sprite, name and piece code. Both sides go through Dress; the player's own
 * pieces are then kept in MyPlayerList, while the opponent's result is dropped.
 */
#include "chess/ChessPlayerController.h"

#include "chess/ChessBoardController.h"
#include "chess/ChessPieceLists.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessTableArt.h"
#include "engine/core/SceneObject.h"

namespace {

// Without a manager the answer is -1, the same value MyPlayerID has before a colour is set.
int MyColour() {
    return ChessPlayingManager::Inst ? ChessPlayingManager::Inst->MyPlayerID : -1;
}

/// Dresses the piece objects of `setups`; the dressed ones, in order.
std::vector<ChessPlayer*> Dress(const std::vector<ChessPieceSetup>& setups) {
    std::vector<ChessPlayer*> out;
    const ChessBoardController* board = ChessBoardController::Inst.get();
    if (!board) return out;
    for (const ChessPieceSetup& s : setups) {
        ChessPlayer* piece = board->PieceObject(s.child);
        // A child with no piece object is skipped, so the result can be shorter than `setups`.
        if (!piece) continue;
        ChessTableArt::SetImage(piece->PieceImage(0), s.sprite);
        piece->object().setName(s.name);
        piece->_ChessPlayerInfo.PlayerName = s.name;
        piece->_ChessPlayerInfo.PlayerType = s.code;
        out.push_back(piece);
    }
    return out;
}

}  // namespace

void ChessPlayerController::AddandSetMyplayerList() {
    for (ChessPlayer* piece : Dress(ChessPieceLists::AddandSetMyplayerList(MyColour())))
        MyPlayerList.emplace_back(piece);
}

void ChessPlayerController::AddAndSetOpponentPlayerList() {
    Dress(ChessPieceLists::AddAndSetOpponentPlayerList(MyColour()));
}

void ChessPlayerController::PlacedPlayerBasedOnMyID(int) {}

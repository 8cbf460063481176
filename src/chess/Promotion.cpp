/*
 * Holds one pending pawn move while the player picks the piece it becomes, then sends that move
 * with a signed piece code. OpenPromotion stores the move's squares and token and shows the
 * pop-up; OnClickBtns reads them back, so a click only makes sense after an open. Closing only
 * hides the object and keeps the stored values until the next open overwrites them.
 */
#include "chess/Promotion.h"

#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessTableArt.h"
#include "engine/core/SceneObject.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"

void Promotion::OpenPromotion(std::array<int, 2> source, std::array<int, 2> dest,
                              const std::string& tokenName) {
    sourceArray = source;
    targetArray = dest;
    TokenName = tokenName;
    lobby::SetScale(&object(), 1);
}

// The code is the piece kind times the local side's sign, so a queen with sign -1 goes out as
// -kChessQueen. Names must match exactly, "bishoop" included: an unknown name leaves kind at 0,
// and nothing is sent and the pop-up stays open.
void Promotion::OnClickBtns(const std::string& btnName) {
    const int sign = OwnSign(ChessPlayingManager::Inst ? ChessPlayingManager::Inst->MyPlayerID : -1);
    int kind = 0;
    if (btnName == "rook") kind = kChessRook;
    if (btnName == "knight") kind = kChessKnight;
    if (btnName == "bishoop") kind = kChessBishop;
    if (btnName == "queen") kind = kChessQueen;
    const int code = kind * sign;
    if (code == 0) return;
    lobby::Send(SocketEventManager::MOVE(sourceArray, targetArray, TokenName, true, code));
    ClosePromotion();
}

void Promotion::OnClickCloseBtn() {
    ClosePromotion();
}

void Promotion::ClosePromotion() {
    lobby::SetScale(&object(), 0);
}

bool Promotion::IsOpen() const {
    return lobby::Shown(&object());
}

// Picture names are colour plus piece, so id 0 gives "White_Rook" and id 1 "Black_Rook". The
// picture sits on each button's first child.
void Promotion::SetPromtionPopUpTokenBasedOnMyPlayerID() {
    const int id = ChessPlayingManager::Inst ? ChessPlayingManager::Inst->MyPlayerID : -1;
    const std::string colour = id == 0 ? "White" : id == 1 ? "Black" : "";
    static constexpr std::pair<const char*, const char*> kButtons[] = {{"Btn_Rook", "_Rook"},
                                                                       {"Btn_Knight", "_Knight"},
                                                                       {"Btn_Bishoop", "_Bishop"},
                                                                       {"Btn_Queen", "_Queen"}};
    for (const auto& [button, piece] : kButtons) {
        engine::SceneObject* b = lobby::Find(*this, button);
        engine::SceneObject* picture = b ? b->child(0) : nullptr;
        if (picture) ChessTableArt::SetImage(picture->getComponent<engine::Image>(), colour + piece);
    }
}

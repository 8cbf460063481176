#include "chess/ChessRoutes.h"

#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/WinningChess.h"
#include "lobby/MatchMacking.h"
#include "shell/Routes.h"

void RegisterChessRoutes() {
    Routes::Add("chess",
                {
                    {"MOVE", ToDataOrHold(&ChessPlayingManager::OnReceiveChessTokenMove, HeldInGs::Game)},
                    {"UTS", ToDataOrHold(&ChessPlayingManager::OnReceiveUserTurnStart, HeldInGs::Game)},
                    {"UTCH", ToDataOrHold(&ChessPlayingUi::OnReceiveUpdatePlayingUserCash, HeldInGs::Game)},
                    {"CTCB", ToData(&ChessPlayingManager::OnReceiveCurrentTap)},
                    {"GVM", ToData(&ChessBoardController::OnReceiveTokenMovePath)},
                    {"CWD", ToData(&WinningChess::OnReceiveWinningDataChess)},
                    {"CBL",
                     [](const Received& r) {
                         // The table when it runs, else the matchmaking screen the player waits on.
                         if (ChessPlayingManager::Inst) {
                             ChessPlayingManager::Inst->OnReceiveChessUserLeave(r.data);
                         } else if (auto* s = Screen<MatchMacking>(r)) {
                             s->OnReceiveChessUserLeave(r.data);
                         }
                     }},
                });
}

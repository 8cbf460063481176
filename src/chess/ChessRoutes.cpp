/*
 * Fills the "chess" route table, tying each event name to the method that handles it. Most events
 * go straight to one screen's method; "RJT_GTI" and "CBL" choose their receiver when the event
 * arrives, from the data or from what is running.
 */
#include "chess/ChessRoutes.h"

#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessReconnectHandler.h"
#include "chess/WinningChess.h"
#include "lobby/MatchMacking.h"
#include "lobby/VentroController.h"
#include "pool/ReConnectionHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/Routes.h"

using engine::Json;

// Handlers are given as member pointers or as lambdas without captures, so no screen has to exist
// at registration.
void RegisterChessRoutes() {
    Routes::Add("chess",
                {
                    {"MOVE", ToDataOrHold(&ChessPlayingManager::OnReceiveChessTokenMove, HeldInGs::Game)},
                    {"UTS", ToDataOrHold(&ChessPlayingManager::OnReceiveUserTurnStart, HeldInGs::Game)},
                    {"UTCH", ToDataOrHold(&ChessPlayingUi::OnReceiveUpdatePlayingUserCash, HeldInGs::Game)},
                    {"CTCB", ToData(&ChessPlayingManager::OnReceiveCurrentTap)},
                    {"GVM", ToData(&ChessBoardController::OnReceiveTokenMovePath)},
                    {"CWD", ToData(&WinningChess::OnReceiveWinningDataChess)},
                    // The running table's rejoin, chess or pool: here, above both.
                    {"RJT_GTI",
                     [](const Received& r) {
                         // "game" picks the branch, so an event without it is dropped before any
                         // screen is looked up.
                         const Json* game = engine::getField(r.data, "game");
                         if (!game) return r.Drop("no \"game\"");
                         // The value is trimmed but has to match exactly; any other value takes
                         // the VentroController branch.
                         if (engine::trimmedValue(*game) == "chess") {
                             // The popup is closed before the rejoin starts, and only for chess;
                             // the other branch leaves it alone.
                             if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
                             if (auto* c = Screen<ChessReconnectHandler>(r)) c->ManageReconnecting(r.data);
                         } else if (auto* v = Screen<VentroController>(r)) {
                             // Run by the pool table when there is one, so the rejoin goes with the table it
                             // rebuilds.
                             engine::Component* owner = &r.Owner();
                             if (ReConnectionHandler::Inst) owner = ReConnectionHandler::Inst.get();
                             // The rejoin runs as a coroutine on the chosen owner, while the chess
                             // branch makes a direct call and leaves the rest to the table's
                             // set-up.
                             owner->startCoroutine(v->OnRecievdRJT(r.data), "OnRecievdRJT");
                         }
                     }},
                    {"CBL",
                     [](const Received& r) {
                         // The table when it runs, else the matchmaking screen the player waits on.
                         if (ChessPlayingManager::Inst) {
                             // Only one of the two receives the event: with a table running, the
                             // matchmaking screen is not even looked up.
                             ChessPlayingManager::Inst->OnReceiveChessUserLeave(r.data);
                         } else if (auto* s = Screen<MatchMacking>(r)) {
                             s->OnReceiveChessUserLeave(r.data);
                         }
                     }},
                });
}

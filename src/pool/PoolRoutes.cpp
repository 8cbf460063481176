/*
 * Maps the pool's message names to handlers and carries out the turn change on a time-out. Several
 * rows check what they need first and drop the message with a reason if it is absent; otherwise
 * the data goes to a component. Whether the match is a rejoined one picks the receiver of turn
 * messages and also feeds the time-out decision. DecidePoolTimeOut returns an action, and
 * ReceivePoolTimeOut applies it.
 */
#include "pool/PoolRoutes.h"

#include <string>

#include "pool/GamePlayController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTimeOut.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Routes.h"

using engine::Json;

namespace {

/// True while the pool match is a rejoined one.
bool Rejoined() {
    return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->IsFromRJT;
}

/// "TIMEOUT" in the pool scene: the turn goes on by DecidePoolTimeOut.
void ReceivePoolTimeOut(const Json& data) {
    // Set for every time-out, whoever's turn it was; in this method only the TakeTurn branch
    // clears it again.
    if (UserController::Inst) UserController::Inst->IsTimeOut = true;
    if (PlayingInstructionController::Inst) PlayingInstructionController::Inst->ShowTimeUpInstruction();
    if (StickDragController::Inst) StickDragController::Inst->ResetStick();

    const std::string own = GS::SignedInPlayerId();
    // A "timeout" value that gives no text becomes an empty id here; the route has already checked
    // that the field exists.
    const bool mine = PoolTimeOutIsMine(engine::fieldText(data, "timeout").value_or(""), own);
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    // Having no room object counts as watching, just like isServer being false.
    const bool watcher = !(rooms && rooms->isServer);
    const bool left = rooms && rooms->WhenOpponentLeft;
    const bool rejoined = rooms && rooms->IsFromRJT;
    const PoolTimeOutDecision d = DecidePoolTimeOut(rejoined, mine, watcher, left);
    const std::string label(d.label);
    GamePlayController* game = GamePlayController::Inst.get();
    switch (d.action) {
        case PoolTimeOutAction::Nothing:
            break;
        case PoolTimeOutAction::PassToOpponent:
            if (game) game->TurnManagement(label);
            break;
        case PoolTimeOutAction::TakeTurn: {
            if (UserController::Inst) UserController::Inst->IsTimeOut = false;
            // Read once before the calls below, so the opponent and this device are given the same
            // value even if a call changes the game's flag. Without a game object it is false.
            const bool movable = game && game->IsCueBallMovable;
            if (rooms) {
                rooms->TellOponentSetMyTurn(movable);
                rooms->SetMyTurn(movable);
            }
            if (UserController::Inst) UserController::Inst->IsHitCue = false;
            if (game && d.clearTurnTaken) game->IsTurnTaken = false;
            // Comes after the turn and its flags have been changed, and goes out under this
            // player's id.
            if (game) game->ShareTableDataToOurServer(own, label);
            break;
        }
    }
}

// Gives messages that need no action here, such as "POTEDBALL", a row of their own.
void Ignore(const Received&) {}

}  // namespace

void RegisterPoolRoutes() {
    Routes::Add("pool", {
                            {"TIMEOUT",
                             [](const Received& r) {
                                 if (GlobalClass::GetCurrentScene() != "Pool")
                                     return r.Drop("outside the pool scene");
                                 if (!engine::hasField(r.data, "timeout")) return r.Drop("no \"timeout\"");
                                 ReceivePoolTimeOut(r.data);
                             }},
                            {"TAKESHORT", ToCall(&UserController::OnUserTurnTaken)},
                            {"BALLSTABLE",
                             [](const Received& r) {
                                 if (!engine::hasField(r.data, "uid")) return r.Drop("no \"uid\"");
                                 // When Screen gives null, the row does nothing more with the
                                 // message.
                                 if (auto* s = Screen<RadivezIvarevUravere>(r))
                                     s->OnOpponentBallStopedEventRecieved(r.data);
                             }},
                            {"TURNPASS",
                             [](const Received& r) {
                                 // A pass in a rejoined match goes to ReConnectionHandler, in a
                                 // normal one to PhotonPlayingManager; the two never both get the
                                 // same message.
                                 if (Rejoined()) {
                                     if (auto* s = Screen<ReConnectionHandler>(r))
                                         s->PassTurnSetDataOnTableAndResumePlaying(r.data);
                                 } else if (auto* s = Screen<PhotonPlayingManager>(r)) {
                                     s->CheckAndMatchBallPositions(r.data);
                                 }
                             }},
                            {"TURNSTART",
                             [](const Received& r) {
                                 // Only a rejoined match uses this message; a normal one drops it,
                                 // unlike "TURNPASS", which has a receiver in both cases.
                                 if (!Rejoined()) return r.Drop("not a rejoined match");
                                 if (auto* s = Screen<ReConnectionHandler>(r))
                                     s->SetBallPositionOnTurnStartAndResumePlaying(r.data);
                             }},
                            {"WD", ToDataOrHold(&Winning::OnReceiveWinningData, HeldInGs::Game)},
                            {"WUL", ToData(&Winning::CheckOpponentAndDecideWinner)},
                            {"BL", ToData(&GamePlayController::OnUserExitGame)},
                            {"FINALBALLSPOS", &Ignore},
                            {"POTEDBALL", &Ignore},
                            {"STRIPSBALL", &Ignore},
                            {"SOLIDBALL", &Ignore},
                        });
}

#include "lobby/LobbyRoutes.h"

#include <stdexcept>
#include <string>

#include "chess/ChessReconnectHandler.h"
#include "lobby/GameHistory.h"
#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/MatchMacking.h"
#include "lobby/PlayingChat.h"
#include "lobby/VentroController.h"
#include "pool/ReConnectionHandler.h"
#include "shell/ErrorPopUp.h"
#include "shell/Routes.h"

using engine::Json;

namespace {

/// The first seat of "uinfo"; throws without one.
const Json& FirstSeat(const Json& data) {
    const Json* seat = engine::getPath(data, "uinfo[0]");
    if (!seat) throw std::runtime_error("no \"uinfo[0]\"");
    return *seat;
}

}  // namespace

void RegisterLobbyRoutes() {
    Routes::Add(
        "lobby",
        {
            {"BVL", ToMessage(&VentroController::OnReceiveBootValueForEightBallPool)},
            {"CBVL", ToMessage(&VentroController::OnReceiveBootValueForChess)},
            {"GTI", ToMessage(&VentroController::SetGameTableInformation)},
            {"JT",
             [](const Received& r) {
                 const Json& seat = FirstSeat(r.data);
                 if (auto* v = Screen<VentroController>(r)) v->SetAndSitPlayerOnTable(seat);
             }},
            {"CGTI", ToMessage(&VentroController::SetChessGameTableInformation)},
            {"CJT",
             [](const Received& r) {
                 const Json& seat = FirstSeat(r.data);
                 if (auto* v = Screen<VentroController>(r)) v->SetAndSitPlayerOnChessTable(seat);
             }},
            {"RJT_GTI",
             [](const Received& r) {
                 const Json* game = engine::getField(r.data, "game");
                 if (!game) return r.Drop("no \"game\"");
                 if (engine::trimmedValue(*game) == "chess") {
                     if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
                     if (auto* c = Screen<ChessReconnectHandler>(r)) c->ManageReconnecting(r.data);
                 } else if (auto* v = Screen<VentroController>(r)) {
                     // Run by the pool table when there is one, so the rejoin goes with the table it rebuilds.
                     engine::Component* owner = &r.Owner();
                     if (ReConnectionHandler::Inst) owner = ReConnectionHandler::Inst.get();
                     owner->startCoroutine(v->OnRecievdRJT(r.data), "OnRecievdRJT");
                 }
             }},
            {"GH", ToData(&GameHistory::OnReceiveGameHistoryData)},
            {"GMS", ToData(&GameSelection::OnReceiveOnlinePlayer)},
            {"GFNC", ToData(&GameSelection::OnReceiveMassageNotification)},
            {"GPTC", ToData(&GameTypeHandler::SetSelectGameData)},
            {"GPTCL", ToData(&GameTypeHandler::SetSelectGameData)},
            {"GDTC", ToData(&GameTypeHandler::SetSelectGameData)},
            {"GPUTC", ToData(&GameTypeHandler::SetSelectGameData)},
            {"SET", ToData(&MatchMacking::OnMatchPlayerFind)},
            {"SMIT", ToData(&PlayingChat::DisplyMsgOnUserProfile)},
            {"SEMOJI", ToData(&PlayingChat::DisplayImojiOnUserProfile)},
            {"GACM", ToData(&PlayingChat::SetSeverPredefineMsg)},
        });
}

/*
 * Connects server event names to the lobby screens that handle them. Fixed rows cover stakes,
 * tables, seats, history, matchmaking and chat, and one further row per rummy variant sends its
 * category list to the table chooser. Rows wrap a method pointer with ToMessage or ToData, except
 * the two that seat a player, which first take a single seat out of the message.
 */
#include "lobby/LobbyRoutes.h"

#include <stdexcept>
#include <string>

#include "lobby/GameHistory.h"
#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/MatchMacking.h"
#include "lobby/PlayingChat.h"
#include "lobby/VentroController.h"
#include "shell/Routes.h"
#include "shell/RummyVariants.h"

using engine::Json;

namespace {

/// The first seat of "uinfo"; throws without one.
const Json& FirstSeat(const Json& data) {
    // The path lookup covers a missing "uinfo" and an empty list alike. The returned reference
    // points into the given data, so it must not outlive the message.
    const Json* seat = engine::getPath(data, "uinfo[0]");
    if (!seat) throw std::runtime_error("no \"uinfo[0]\"");
    return *seat;
}

}  // namespace

void RegisterLobbyRoutes() {
    // "JT" and "CJT" are lambdas because their handlers take one seat object and not the message
    // as it arrived.
    Routes::Add("lobby", {
                             {"BVL", ToMessage(&VentroController::OnReceiveBootValueForEightBallPool)},
                             {"CBVL", ToMessage(&VentroController::OnReceiveBootValueForChess)},
                             {"GTI", ToMessage(&VentroController::SetGameTableInformation)},
                             {"JT",
                              [](const Received& r) {
                                  // The seat is read before the screen is looked up, so a message
                                  // without a seat throws even when no controller is there to use
                                  // it.
                                  const Json& seat = FirstSeat(r.data);
                                  // A null screen means nobody can seat the player, and the
                                  // message is dropped without an error.
                                  if (auto* v = Screen<VentroController>(r)) v->SetAndSitPlayerOnTable(seat);
                              }},
                             {"CGTI", ToMessage(&VentroController::SetChessGameTableInformation)},
                             {"CJT",
                              [](const Received& r) {
                                  // Same order as in the "JT" row: a malformed message is reported
                                  // whether or not the screen exists.
                                  const Json& seat = FirstSeat(r.data);
                                  if (auto* v = Screen<VentroController>(r))
                                      v->SetAndSitPlayerOnChessTable(seat);
                              }},
                             {"GH", ToData(&GameHistory::OnReceiveGameHistoryData)},
                             {"GMS", ToData(&GameSelection::OnReceiveOnlinePlayer)},
                             {"GFNC", ToData(&GameSelection::OnReceiveMassageNotification)},
                             {"SET", ToData(&MatchMacking::OnMatchPlayerFind)},
                             {"SMIT", ToData(&PlayingChat::DisplyMsgOnUserProfile)},
                             {"SEMOJI", ToData(&PlayingChat::DisplayImojiOnUserProfile)},
                             {"GACM", ToData(&PlayingChat::SetSeverPredefineMsg)},
                         });
    // Each rummy variant's category list answers under the name of its request.
    for (const RummyVariant& variant : RummyVariants())
        Routes::Add("lobby", {{variant.categoryEvent, ToData(&GameTypeHandler::SetSelectGameData)}});
}

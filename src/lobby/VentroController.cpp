/*
 * Carries pool and chess server events to the screens that need them. A stake answer is stored and
 * then the dashboard scene is loaded, which can read the list from here. Seat events are parsed
 * into records and handed to the matchmaking screen one by one. A pool rejoin waits, copies the
 * server's snapshot into the reconnection handler, rebuilds the seat list and only then asks for
 * the room again. Malformed input is logged and dropped, or replaced by an empty list in the case
 * of stakes.
 */
#include "lobby/VentroController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/MatchMacking.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "shell/EnumField.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"

using engine::Json;

namespace {

void send(const Json& envelope) {
    lobby::Send(envelope);
}
}  // namespace

void VentroController::readFields(engine::FieldReader& fields) {
    // Maps the scene's text to the game mode; the three spellings are matched as written here,
    // including the all-capitals one.
    ReadEnumField(fields, "_gameMode", _gameMode,
                  {{"Practice", GameMode::Practice},
                   {"Cash", GameMode::Cash},
                   {"PLAYWITHFRIEND", GameMode::PLAYWITHFRIEND}});
}

void VentroController::RequestBootValueForEightBallPool() {
    send(SocketEventManager::BVL());
}

void VentroController::RequestBootValueForChess() {
    send(SocketEventManager::CBVL("cash"));
}

void VentroController::OnReceiveBootValueForEightBallPool(const Json& message) {
    engine::Log::info("VentroController.OnReceiveBootValueForEightBallPool " + engine::writeJson(message));
    KeepBootValuesAndOpenDashboard(message, "BVL");
}

void VentroController::OnReceiveBootValueForChess(const Json& message) {
    engine::Log::info("VentroController.OnReceiveBootValueForChess " + engine::writeJson(message));
    KeepBootValuesAndOpenDashboard(message, "CBVL");
}

// Shared by both stake events; `event` serves only to name the source in the warning. The list is
// stored before the scene load starts, so the dashboard does not open on the stakes of an earlier
// request.
void VentroController::KeepBootValuesAndOpenDashboard(const Json& message, const char* event) {
    const Json* list = engine::getPath(message, "data.list");
    if (list && list->is_array()) {
        bootValueList = *list;
    } else {
        engine::Log::warning(std::string("\"") + event +
                             "\" carries no stake list; the dashboard opens without levels");
        // An empty array replaces the old list, so stakes of the other game cannot remain after a
        // malformed answer.
        bootValueList = Json::array();
    }
    // The stakes are already kept at this point; without a loader only the scene change is given
    // up.
    if (!LoadAssetBundle::Inst) {
        engine::Log::warning(std::string("no bundle loader: scene \"") +
                             std::string(GlobalClass::PoolChessDashboard) + "\" stays closed");
        return;
    }
    LoadAssetBundle& bundles = *LoadAssetBundle::Inst;
    bundles.assetsLoadAfterBundle(bundles.poolchess_dashboard, std::string(GlobalClass::PoolChessDashboard),
                                  bundles.poolChessDashboardBundleUrl);
}

// Seats are checked and shown one at a time, so a bad one stops the loop without undoing those
// before it. With players [good, bad, good] the first is shown and the third is never reached. The
// seat is parsed here to decide whether to go on, and again in SetAndSitPlayerOnTable, which also
// serves callers that pass a single seat.
void VentroController::SetGameTableInformation(const Json& message) {
    engine::Log::info("VentroController.SetGameTableInformation " + engine::writeJson(message));
    const Json* players = engine::getPath(message, "data.plyer");
    if (!players || !players->is_array()) {
        engine::Log::warning("\"GTI\" without data.plyer: dropped");
        return;
    }
    for (const Json& seat : *players) {
        if (!ReadPoolSeat(seat)) {
            engine::Log::warning("\"GTI\": a seat with a missing or bad value ends the event: " +
                                 engine::writeJson(seat));
            return;
        }
        SetAndSitPlayerOnTable(seat);
    }
}

void VentroController::SetAndSitPlayerOnTable(const Json& seat) {
    engine::Log::info("VentroController.SetAndSitPlayerOnTable " + engine::writeJson(seat));
    auto record = ReadPoolSeat(seat);
    if (!record) {
        engine::Log::warning("pool seat with a missing or bad value: dropped " + engine::writeJson(seat));
        return;
    }
    // The record is handed straight to the screen and not stored here, so a seat arriving without
    // a screen is lost.
    if (!MatchMacking::Inst) {
        engine::Log::warning("pool seat without a matchmaking screen: dropped " + engine::writeJson(seat));
        return;
    }
    MatchMacking::Inst->ShowPlayerOnMatchMackingScreen(*record);
}

// Differs from the pool event in two ways: the players sit one level deeper, under data.table, and
// a bad seat is dropped without ending the loop. With players [bad, good] the second is still
// shown.
void VentroController::SetChessGameTableInformation(const Json& message) {
    engine::Log::info("VentroController.SetChessGameTableInformation " + engine::writeJson(message));
    const Json* players = engine::getPath(message, "data.table.plyer");
    if (!players || !players->is_array()) {
        engine::Log::warning("\"CGTI\" without data.table.plyer: dropped");
        return;
    }
    for (const Json& seat : *players) SetAndSitPlayerOnChessTable(seat);
}

void VentroController::SetAndSitPlayerOnChessTable(const Json& seat) {
    engine::Log::info("VentroController.SetAndSitPlayerOnChessTable " + engine::writeJson(seat));
    auto record = ReadChessSeat(seat);
    if (!record) {
        engine::Log::warning("chess seat with a missing or bad value: dropped " + engine::writeJson(seat));
        return;
    }
    if (!MatchMacking::Inst) {
        engine::Log::warning("chess seat without a matchmaking screen: dropped " + engine::writeJson(seat));
        return;
    }
    MatchMacking::Inst->ShowChessPlayerOnMatchMackingScreen(*record);
}

void VentroController::SetPlayingUserData(const Json& data) {
    // Cleared before any check, so a message without a player array leaves an empty list rather
    // than the previous match's seats. A bad seat ends the reading but keeps the seats read before
    // it.
    _PoolUsersData.clear();
    const Json* players = engine::getField(data, "plyer");
    if (!players || !players->is_array()) return;
    for (const Json& seat : *players) {
        auto record = ReadPoolSeat(seat);
        if (!record) {
            engine::Log::warning("pool rejoin: a seat with a missing or bad value ends the list: " +
                                 engine::writeJson(seat));
            return;
        }
        _PoolUsersData.push_back(std::move(*record));
    }
}

// `data` is taken by value on purpose: the coroutine frame then owns it across the wait, where a
// reference could outlive the caller's message. The singletons are looked up after the wait
// because the scene may have changed in the meantime.
engine::Routine VentroController::OnRecievdRJT(Json data) {
    engine::Log::info("VentroController.OnRecievdRJT " + engine::writeJson(data));
    co_await engine::WaitSeconds(kRejoinWaitSeconds);
    // Without the pool table there is no match to rebuild: marking a rejoin or rejoining the room from
    // another scene would leave the next pool match believing it was rejoined.
    if (!ReConnectionHandler::Inst) {
        engine::Log::warning("pool rejoin without a pool table: dropped");
        co_return;
    }
    // A missing "tbid" and an empty one are treated alike. The check comes before the snapshot is
    // touched, so a rejoin without a table id changes no state.
    const std::string tableId = engine::fieldText(data, "tbid").value_or("");
    if (tableId.empty()) {
        engine::Log::warning("pool rejoin without a table id: dropped");
        co_return;
    }
    {
        ReConnectionHandler& r = *ReConnectionHandler::Inst;
        // Clearing comes first because the keys below are optional: an absent one is skipped, and
        // without the clear it could leave a value from an earlier reconnect.
        r.ClearSnapshot();
        r.ReconnectionData = data;
        auto array = [&](const char* key, Json& out) {
            // Copies whatever value the key holds, without checking that it is an array.
            if (const Json* v = engine::getField(data, key)) out = *v;
        };
        array("allballs", r.UpdatedAllBallPosList);
        if (auto t = engine::fieldText(data, "turnId")) r.currentTurnId = *t;
        array("potedballList", r.UpdatedPotedBallList);
        array("solidballList", r.UpdatedSolidBallList);
        array("stripesballList", r.UpdatedStripesBallList);
        // Presence is tested separately so that a missing key passes silently and only a value
        // that is no boolean is logged.
        if (engine::hasField(data, "isballdecided")) {
            if (auto b = engine::fieldBool(data, "isballdecided")) {
                r.IsBallDecidedFlag = *b;
            } else {
                engine::Log::warning(
                    "pool rejoin: \"isballdecided\" is no boolean; the flag stays as it was");
            }
        }
        if (auto t = engine::fieldText(data, "solidballuserid")) r.SolidUserId = *t;
        if (auto t = engine::fieldText(data, "stripesballuserid")) r.StripesUserId = *t;
        array("availableballList", r.UpdateAvailableBallList);
    }
    if (auto level = engine::fieldText(data, "leveltype")) PoolTableType = *level;
    if (auto kind = engine::fieldText(data, "pooltype")) {
        // Any text other than "8ballpool" selects nine-ball; a missing "pooltype" keeps the
        // current selection.
        _ventroSelectionType =
            *kind == "8ballpool" ? VentroSelectionType::EightBallPool : VentroSelectionType::NineBallPool;
    }
    // The handler's flag is lowered and the seat list rebuilt before the room is asked for, so
    // both are ready when the rejoin starts.
    ReConnectionHandler::Inst->IsRJTManged = false;
    SetPlayingUserData(data);
    // The mark is set before ReConnectPlaying, so code run by that call already sees that this is
    // a rejoin.
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->IsFromRJT = true;
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->ReConnectPlaying(tableId);
    {
        ReConnectionHandler& r = *ReConnectionHandler::Inst;
        // Arms the delayed table check once the rejoin is under way.
        r.reinvoke("CheckIfTableIsPresentOrNot", kTableCheckSeconds,
                   &ReConnectionHandler::CheckIfTableIsPresentOrNot);
    }
}

void VentroController::ResetVariable() {
    isUserAlowed = false;
    isOpponentAlowed = false;
    isOpponentFind = false;
}

void VentroController::OnFindOponentUser() {
    engine().loadScene("Pool");
}

std::string VentroController::GetCurrenScene() const {
    return GlobalClass::GetCurrentScene();
}

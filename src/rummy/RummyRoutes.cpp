/*
 * Fills the dispatcher's "rummy" rows and handles table join, rejoin and round start itself. Join
 * and rejoin write the table into RummyPlayingManager, then either load the table scene or hand
 * the message to the table already running. The other events go to PlayingController, CardManager
 * or the screens; apart from "DC" they are put in the model's list while no PlayingController
 * exists. A round start refreshes the model and header first and then passes its seconds to
 * TimeManager.
 */
#include "rummy/RummyRoutes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// The model is looked up on each call, so the list is found even when the model is created after
// the routes are registered; without a model the answer is null.
engine::Json* RummyList() {
    return RummyPlayingManager::Inst ? &RummyPlayingManager::Inst->RemainingEventList : nullptr;
}

void dropped(const char* event, const std::string& why) {
    engine::Log::warning(std::string("\"") + event + "\" dropped: " + why);
}

/// Shows every allowed seat's points badge with `text`.
void showPointBadges(const std::string& text) {
    if (!PlayingController::Inst) return;
    for (const auto& seat : PlayingController::Inst->playerList) {
        RummyPlayer* p = seat.get();
        // Empty places and seats in any other status keep their badge as it is.
        if (!p || p->_SeatStatus != SeatStatus::Allowed) continue;
        engine::SceneObject* badge = p->Bg_UserPoint_Chips.get();
        if (!badge) continue;
        badge->transform().setLocalScale({1, 1, 1});
        // The text sits on the badge's first child. A badge without that child, or without a Text
        // on it, is still scaled up but its wording does not change.
        if (engine::SceneObject* label = badge->child(0)) {
            if (auto* t = label->getComponent<engine::Text>()) t->setText(text);
        }
    }
}

/// "RMGTI" (`joining`) and "RJTR": the steps they share; false when the event is dropped.
bool SeatRummyTable(const Received& r, bool joining) {
    const Json& message = r.message;
    const char* event = joining ? "RMGTI" : "RJTR";
    if (!RummyPlayingManager::Inst) {
        dropped(event, "no rummy table model");
        return false;
    }
    RummyPlayingManager& m = *RummyPlayingManager::Inst;
    const Json& data = r.data;
    // The message is read whole before anything of it is kept: a bad one leaves the previous table as it was.
    const TableData table = m._TableData;
    const PlayerData mine = m._MyData;
    const TypeOfRummy kind = m._TypeOfRummy;
    const bool tieBreaker = m.isDealTieBreaker;
    const Json myEntry = m.MyTableData, seats = m.AllUserOnTableData;
    // Puts back all six saved members, logs the reason and returns false. The copies are needed
    // because SetPlayingTableData has already stored the new table by the time SetMySeatIndex or
    // the "firstPick" check can refuse the message.
    auto fail = [&](const std::string& why) {
        m._TableData = table;
        m._MyData = mine;
        m._TypeOfRummy = kind;
        m.isDealTieBreaker = tieBreaker;
        m.MyTableData = myEntry;
        m.AllUserOnTableData = seats;
        dropped(event, why);
        return false;
    };
    std::string problem;
    // The || skips the seat search once the table data is refused, so `problem` holds the reason
    // of the call that failed.
    if (!m.SetPlayingTableData(data, &problem) || !m.SetMySeatIndex(data, &problem)) return fail(problem);
    const std::string chars = VentrosConfig::TrimChars();
    // The last check that can drop the message. It must stay ahead of the lines that clear the
    // held events and store the envelope, because `fail` does not restore those.
    const Json* firstPick = engine::getField(data, "firstPick");
    const auto pick = firstPick ? engine::readBool(*firstPick, chars) : std::nullopt;
    if (!pick) return fail("\"firstPick\" is missing or no boolean");
    // Events held from an earlier table never reach the new one.
    m.RemainingEventList = Json::array();
    m.TableInfoJson = message;
    m.canPickFirstCard = *pick;
    if (!joining) m.rejoinAnswered = true;
    // Without "mode" the money mode stays as it was (a rejoin never turns a cash table into practice).
    const std::string mode = engine::fieldText(data, "mode", chars).value_or("");
    // Any other word is treated like a missing "mode" and changes nothing.
    if (mode == "practice" || mode == "cash") {
        const GameMode g = mode == "practice" ? GameMode::Practice : GameMode::Cash;
        m._GameMode = g;
        // The hook may be unset, so it is tested before the mode is passed on.
        if (HandOver::SetMatchGameMode) HandOver::SetMatchGameMode(g);
    }
    if (!PlayingController::Inst) {
        // A rejoin's answer rebuilds the table it opens, also when it comes after the wait was given up.
        if (!joining) m.isFromRejoin = true;
        if (GS::Inst) {
            r.Owner().startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::Rummy)), "LoadScene");
        } else {
            dropped(event, "no scene loader");
        }
    } else {
        // With a table scene already running nothing is loaded; the table receives the whole
        // envelope, not just "data".
        PlayingController::Inst->SitUserOnExistingTable(message);
    }
    return true;
}

// Works in order through status, badges, header values, countdown and the player's own state. A
// bad field ends the handling at that point, and what earlier steps wrote is kept, unlike in
// SeatRummyTable, which restores the model.
void ReceiveRoundTimerStart(const Received& received) {
    if (!RummyPlayingManager::Inst || !PlayingController::Inst) return;
    RummyPlayingManager& m = *RummyPlayingManager::Inst;
    PlayingController& table = *PlayingController::Inst;
    TableData& t = m._TableData;
    const Json& data = received.data;
    const std::string chars = VentrosConfig::TrimChars();
    const TypeOfRummy kind = m._TypeOfRummy;
    const bool pool = kind == TypeOfRummy::POOL_RUMMY;
    const bool deals = kind == TypeOfRummy::DEALS_RUMMY;

    t.TableStatus = "RoundTimerStarted";
    // Badges are touched only at the start of a new game. Pool tables show "0 PTS"; deals tables
    // show the server's number, so a "tdps" of 80 gives "80 PTS", while 0 leaves the badges alone.
    if (table.newGameTypeString == "newgame") {
        if (pool) {
            showPointBadges("0 PTS");
        } else if (deals) {
            const Json* tdps = engine::getField(data, "tdps");
            const auto n = tdps ? engine::readInt32(*tdps, chars) : std::nullopt;
            if (!n) return dropped("RTS", "\"tdps\" is missing or no whole number");
            if (*n != 0) showPointBadges(std::to_string(*n) + " PTS");
        }
    }
    // Three paths: raise tables reload their stakes, pool and deals tables take the round number,
    // and points tables need neither.
    if (!pool && !deals) {
        if (kind == TypeOfRummy::RAISE_RUMMY) {
            const auto number = [&data, &chars](const char* key) {
                const Json* v = engine::getField(data, key);
                return v ? engine::readDouble(*v, chars) : std::nullopt;
            };
            // All three numbers are read before any is stored, so the header never mixes new and
            // old stakes because of one bad value.
            const auto b = number("bv"), n = number("next"), x = number("maxbv");
            if (!b || !n || !x) return dropped("RTS", "a raise value is missing or no number");
            if (t.BootValue != *b) t.BootValue = *b;
            if (t.RaiseNextValue != *n) t.RaiseNextValue = *n;
            if (t.RaiseMaxValue != *x) t.RaiseMaxValue = *x;
            if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ArrangeHeaderSize();
        }
    } else if (const Json* round = engine::getField(data, "round")) {
        // A round of "0" is stored as "1", and "3" stays "3". Without "round" the name and header
        // are not refreshed either.
        const std::string r = engine::trimmedValue(*round);
        t.PlayingTableRound = r == "0" ? "1" : r;
        if (PlayingUIRummy::Inst) {
            if (deals) {
                const Json* tie = engine::getField(data, "tie");
                // A missing or unreadable "tie" counts as false here, whereas SetPlayingTableData
                // refuses the message for it.
                m.isDealTieBreaker = tie && engine::readBool(*tie, chars).value_or(false);
                t.TableName =
                    m.isDealTieBreaker ? "TieBreaker Deal 1" : "Best of " + t.NumberOfDeals + " Deals ";
            }
            PlayingUIRummy::Inst->WriteKindText(t.TableName);
            PlayingUIRummy::Inst->ArrangeHeaderSize();
        }
    }
    // A message without "timer" starts no countdown but still reaches the step below; an
    // unreadable one returns before either.
    if (const Json* timer = engine::getField(data, "timer")) {
        const auto seconds = engine::readFloat(*timer);
        if (!seconds) return dropped("RTS", "\"timer\" is no number");
        if (WinningRummy::Inst) WinningRummy::Inst->ShowRoundTimer(1);
        if (TimeManager::Inst) TimeManager::Inst->StartNewRoundTimer(*seconds);
        table.HideInviteButtton();
    }
    // On pool and deals tables a player who dropped takes part again in the next round. Only the
    // seat whose user id equals the signed-in id gets the label call, and setting the status to
    // Playing keeps this from running again until the next drop.
    if ((pool || deals) && table._UserStatus == UserStatus::Drop) {
        const std::string own = GS::SignedInPlayerId();
        for (const auto& seat : table.playerList) {
            RummyPlayer* p = seat.get();
            if (p && p->_PlayerData.userId == own) p->ShowStatusLable(0, "");
        }
        table._UserStatus = UserStatus::Playing;
    }
}

/// The row that holds the message while the table scene loads, else runs `route`.
Route HeldUntilTable(Route route) {
    // The table is looked for on every message, not once at registration, so the same row holds
    // messages at first and runs them once the table exists.
    return [route = std::move(route)](const Received& r) {
        if (!PlayingController::Inst) return r.Hold(kRummyHeld);
        route(r);
    };
}

/// The row that passes "data" to the rummy table's method, or holds the message while the table is absent.
Route ToTableOrHold(void (PlayingController::*method)(const Json&)) {
    return ToDataOrHold(method, kRummyHeld);
}

/// The row that passes "data" to the hand, or holds the message while the table is absent.
Route ToCardsOrHold(void (CardManager::*method)(const Json&)) {
    // PlayingController decides whether to hold, not CardManager, so hand events wait in the same
    // list as table events and keep their order among them.
    return HeldUntilTable(ToData(method));
}

}  // namespace

// Holds the lookup function rather than a list pointer, since no model needs to exist when this
// object is initialised. The extern declaration in the header gives the const object its external
// linkage.
const HeldList kRummyHeld{&RummyList, "RummyPlayingManager.RemainingEventList"};

// "RMGTI" and "RJTR" share one function and are not held: they are what loads the table scene, so
// waiting for the table would block them for good. "LT" and "RMLT" lead to the same method.
void RegisterRummyRoutes() {
    // Every table event waits for the table while its scene loads, in arrival order; only "DC", the answer
    // to the table's own request, has nothing to wait for.
    Routes::Add("rummy", {
                             {"RMGTI", [](const Received& r) { SeatRummyTable(r, true); }},
                             {"RJTR", [](const Received& r) { SeatRummyTable(r, false); }},
                             {"RTS", HeldUntilTable(ReceiveRoundTimerStart)},
                             {"RMJT", ToTableOrHold(&PlayingController::SetAndSitPlayerOnTable)},
                             {"SMC", ToTableOrHold(&PlayingController::SetCardAndStartGame)},
                             {"RMUTS", ToTableOrHold(&PlayingController::SetAndStartUserTurn)},
                             {"PFOD", ToCardsOrHold(&CardManager::OnReceivePickCardFromOpenDeck)},
                             {"PFCD", ToCardsOrHold(&CardManager::OnReceivePickCardFromCloseDeck)},
                             {"DSCRD", ToTableOrHold(&PlayingController::OnReceiveDiscardCard)},
                             {"SDC", ToCardsOrHold(&CardManager::SetWildCardAndOpenDeck)},
                             {"DC", ToData(&PlayingController::OnReceiveDicardedCard)},
                             {"FNS", ToTableOrHold(&PlayingController::OnReceiveFinishCard)},
                             {"DECL", ToTableOrHold(&PlayingController::OnReceiveDeclare)},
                             {"INDECL", ToTableOrHold(&PlayingController::OnInvalidDeclare)},
                             {"TUT", ToTableOrHold(&PlayingController::OnReceiveUserTimeOut)},
                             {"DRC", ToTableOrHold(&PlayingController::OnReceiveUserDrop)},
                             {"LT", ToTableOrHold(&PlayingController::OnReceiveLeaveTable)},
                             {"RMLT", ToTableOrHold(&PlayingController::OnReceiveLeaveTable)},
                             {"UPC", ToTableOrHold(&PlayingController::UpdateUserPlayingCash)},
                             {"UTC", ToTableOrHold(&PlayingController::AddUpdatedCashInList)},
                             {"CBV", HeldUntilTable([](const Received& r) {
                                  // HeldUntilTable has confirmed PlayingController only; the
                                  // header is a separate instance and needs its own test.
                                  if (!Screen<PlayingUIRummy>(r)) return;
                                  const Json* prize = engine::getField(r.data, "finalPrize");
                                  // Checked before both calls below, so a message without a prize
                                  // neither changes the shown amount nor collects the boot.
                                  if (!prize) return r.Drop("no \"finalPrize\"");
                                  PlayingUIRummy::Inst->setWinAmount(
                                      engine::trimmedValue(*prize, VentrosConfig::TrimChars()));
                                  PlayingController::Inst->CollectBootValue(r.data);
                              })},
                             {"RMWD", HeldUntilTable([](const Received& r) {
                                  // The handler is a coroutine and has to be started on an owner;
                                  // without the result screen none is started.
                                  if (auto* w = Screen<WinningRummy>(r))
                                      r.Owner().startCoroutine(w->OnReceiveWinningData(r.data, "winning"),
                                                               "OnReceiveWinningData");
                              })},
                         });
}

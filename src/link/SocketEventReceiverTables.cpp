// The table branches of the dispatcher: the rummy table join ("RMGTI") and rejoin ("RJTR"), the rummy round
// start ("RTS") and the pool turn time-out ("TIMEOUT").

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "link/LinkLog.h"
#include "link/PoolTimeOut.h"
#include "link/SocketEventReceiver.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// The characters to strip around a value; the engine's quotes stand in while there is no
// configuration, so the handlers can run before it exists.
std::string configChars() {
    return VentrosConfig::Inst ? VentrosConfig::Inst->trim_char_arry : std::string(engine::kQuote);
}

// Returns a reference into message, or to one shared null value when there is no "data". Callers
// may keep it as long as message lives, and need no null check.
const Json& dataOf(const Json& message) {
    static const Json none;
    const Json* d = engine::getField(message, "data");
    return d ? *d : none;
}

// Returns nothing, so a void handler can log and leave in one statement with "return
// dropped(...)".
void dropped(const char* event, const std::string& why) {
    engine::Log::warning(std::string("\"") + event + "\" dropped: " + why);
}

/// Shows every allowed seat's points badge with `text`.
void showPointBadges(const std::string& text) {
    // Without a table on screen there are no badges, and the call does nothing.
    if (!PlayingController::Inst) return;
    for (const auto& seat : PlayingController::Inst->playerList) {
        RummyPlayer* p = seat.get();
        // Empty seats and seats not in the Allowed state keep their badge as it is.
        if (!p || p->_SeatStatus != SeatStatus::Allowed) continue;
        engine::SceneObject* badge = p->Bg_UserPoint_Chips.get();
        if (!badge) continue;
        badge->transform().setLocalScale({1, 1, 1});
        // The text sits on the badge's first child. A badge without that child, or without a Text
        // on it, is still scaled up but keeps its content.
        if (engine::SceneObject* label = badge->child(0)) {
            if (auto* t = label->getComponent<engine::Text>()) t->setText(text);
        }
    }
}

}  // namespace

// Steps shared by the join and the rejoin; false when the event is dropped.
static bool SeatRummyTable(SocketEventReceiver& receiver, const Json& message, bool readMode,
                           const char* event) {
    if (!RummyPlayingManager::Inst) {
        dropped(event, "no rummy table model");
        return false;
    }
    RummyPlayingManager& m = *RummyPlayingManager::Inst;
    // Events held from an earlier table never reach the new one.
    m.RemainingEventList = Json::array();
    // The whole message is stored, not just its data. When the rummy scene must be loaded first,
    // this copy is where the message remains, as only the other path hands it to
    // PlayingController.
    m.TableInfoJson = message;
    const Json& data = dataOf(message);
    std::string problem;
    // The order matters: the seat index is looked for only after the table data was accepted.
    // Whichever step fails leaves its reason in problem for the log line.
    if (!m.SetPlayingTableData(data, &problem) || !m.SetMySeatIndex(data, &problem)) {
        dropped(event, problem);
        return false;
    }
    const std::string chars = configChars();
    const Json* firstPick = engine::getField(data, "firstPick");
    const auto pick = firstPick ? engine::readBool(*firstPick, chars) : std::nullopt;
    // Tests whether a boolean was read, not its value: a "firstPick" of false passes and is stored
    // below.
    if (!pick) {
        dropped(event, "\"firstPick\" is missing or no boolean");
        return false;
    }
    m.canPickFirstCard = *pick;
    if (readMode) {
        // Only the join reads the mode. A missing or unknown mode is no failure and leaves both
        // stored modes unchanged.
        const std::string mode = engine::fieldText(data, "mode", chars).value_or("");
        if (mode == "practice" || mode == "cash") {
            const GameMode g = mode == "practice" ? GameMode::Practice : GameMode::Cash;
            m._GameMode = g;
            // The mode is held in the table model and in the lobby controller; both are set
            // together so they agree.
            if (VentroController::Inst) VentroController::Inst->_gameMode = g;
        }
    }
    // An existing PlayingController means the rummy table is already up and can seat the player at
    // once; otherwise its scene is loaded first.
    if (!PlayingController::Inst) {
        if (GS::Inst) {
            // Started on the receiver, which lives for the whole run, so the routine outlasts the
            // scene being replaced.
            receiver.startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::Rummy)), "LoadScene");
        } else {
            dropped(event, "no scene loader");
        }
    } else {
        PlayingController::Inst->SitUserOnExistingTable(message);
    }
    return true;
}

// Gets the whole message, as SeatRummyTable stores it. The join also takes over the game mode.
void SocketEventReceiver::ReceiveRummyTableInfo(const Json& message) {
    SeatRummyTable(*this, message, true, "RMGTI");
}

// Same steps as the join, except that the game mode already set is kept.
void SocketEventReceiver::ReceiveRummyRejoin(const Json& message) {
    SeatRummyTable(*this, message, false, "RJTR");
}

// Runs in fixed order: table status, point badges, raise values or round header, countdown, and
// the return of a dropped player. A value that cannot be read ends the handler there, so the steps
// before it have taken effect and the later ones do not run.
void SocketEventReceiver::ReceiveRoundTimerStart(const Json& message) {
    if (!RummyPlayingManager::Inst || !PlayingController::Inst) return;
    RummyPlayingManager& m = *RummyPlayingManager::Inst;
    PlayingController& table = *PlayingController::Inst;
    TableData& t = m._TableData;
    const Json& data = dataOf(message);
    const std::string chars = configChars();
    const TypeOfRummy kind = m._TypeOfRummy;
    const bool pool = kind == TypeOfRummy::POOL_RUMMY;
    const bool deals = kind == TypeOfRummy::DEALS_RUMMY;

    t.TableStatus = "RoundTimerStarted";
    // Badges are reset only at the start of a new game; later rounds keep the points already
    // shown.
    if (table.newGameTypeString == "newgame") {
        if (pool) {
            showPointBadges("0 PTS");
        } else if (deals) {
            const Json* tdps = engine::getField(data, "tdps");
            const auto n = tdps ? engine::readInt32(*tdps, chars) : std::nullopt;
            if (!n) return dropped("RTS", "\"tdps\" is missing or no whole number");
            // A "tdps" of 0 leaves the badges alone; 160 shows "160 PTS".
            if (*n != 0) showPointBadges(std::to_string(*n) + " PTS");
        }
    }
    // Splits three ways: raise tables take new stakes, pool and deals tables take the round number
    // and header, and other kinds go straight to the countdown.
    if (!pool && !deals) {
        if (kind == TypeOfRummy::RAISE_RUMMY) {
            const Json* bv = engine::getField(data, "bv");
            const Json* next = engine::getField(data, "next");
            const Json* maxbv = engine::getField(data, "maxbv");
            // NaN marks a value that is absent or unreadable, so one test covers all three, and
            // none is stored unless all are good.
            const double b = bv ? engine::readDouble(*bv, chars).value_or(NAN) : NAN;
            const float n = next ? engine::readFloat(*next, chars).value_or(NAN) : NAN;
            const float x = maxbv ? engine::readFloat(*maxbv, chars).value_or(NAN) : NAN;
            if (std::isnan(b) || std::isnan(n) || std::isnan(x))
                return dropped("RTS", "a raise value is missing or no number");
            if (t.BootValue != b) t.BootValue = b;
            if (t.RaiseNextValue != n) t.RaiseNextValue = n;
            if (t.RaiseMaxValue != x) t.RaiseMaxValue = x;
            if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ArrangeHeaderSize();
        }
    } else if (const Json* round = engine::getField(data, "round")) {
        const auto r = engine::readInt32(*round);
        if (!r) return dropped("RTS", "\"round\" is no whole number");
        // Round 0 counts as the first: 0 is stored as 1, while 3 stays 3. The number is kept even
        // when there is no header to show it.
        t.PlayingTableRound = *r == 0 ? 1 : *r;
        if (PlayingUIRummy::Inst) {
            const bool privateTable =
                GS::Inst && GS::Inst->_rummyPlayingMode == RummyPlayingMode::PrivateTable;
            // The prefix goes into the header only, not into TableName, so it does not pile up
            // from round to round.
            const std::string prefix = privateTable ? "PrivateTable-" : "";
            const std::string roundText = std::to_string(t.PlayingTableRound);
            std::string header;
            if (deals) {
                const Json* tie = engine::getField(data, "tie");
                // A missing or unreadable "tie" counts as false, which also clears the flag left
                // by an earlier tie-break.
                const bool tieBreak = tie && engine::readBool(*tie, chars).value_or(false);
                m.isDealTieBreaker = tieBreak;
                if (tieBreak) {
                    t.TableName = "TieBreaker Deal 1";
                    header = prefix + t.TableName;
                } else {
                    // TableName ends in a space and the header adds " - ", so there are two spaces
                    // before the dash. With 2 deals in round 1 the name is "Best of 2 Deals " and
                    // the header closes with "1/2".
                    t.TableName = "Best of " + std::to_string(t.NumberOfDeals) + " Deals ";
                    header = prefix + t.TableName + " - " + roundText + "/" + std::to_string(t.NumberOfDeals);
                }
            } else {
                // Pool tables keep the name set with the table data and append just the round,
                // without a total.
                header = prefix + t.TableName + " - " + roundText;
            }
            if (engine::Text* text = PlayingUIRummy::Inst->RummyTypeTxt.get()) text->setText(header);
            // Called after the text is set, so the header is arranged for the new text and not the
            // previous one.
            PlayingUIRummy::Inst->ArrangeHeaderSize();
        }
    }
    // The countdown is optional: without "timer" the invite button and any running timer are left
    // as they are.
    if (const Json* timer = engine::getField(data, "timer")) {
        const auto seconds = engine::readFloat(*timer);
        if (!seconds) return dropped("RTS", "\"timer\" is no number");
        if (WinningRummy::Inst) WinningRummy::Inst->ShowRoundTimer(1);
        if (TimeManager::Inst) TimeManager::Inst->StartNewRoundTimer(*seconds);
        table.HideInviteButtton();
    }
    // Dropping out lasts for one round in pool and deals: the next round start clears the player's
    // own status label and puts the player back into play. For other kinds the Drop status stays.
    if ((pool || deals) && table._UserStatus == UserStatus::Drop) {
        const std::string own = GS::Inst ? GS::Inst->_userData.Id : std::string();
        for (const auto& seat : table.playerList) {
            RummyPlayer* p = seat.get();
            if (p && p->_PlayerData.userId == own) p->ShowStatusLable(0, "");
        }
        table._UserStatus = UserStatus::Playing;
    }
}

// Stops the local turn first, whoever timed out, then gathers the facts for DecidePoolTimeOut and
// carries out its decision.
void SocketEventReceiver::ReceivePoolTimeOut(const Json& data) {
    if (UserController::Inst) UserController::Inst->IsTimeOut = true;
    if (PlayingInstructionController::Inst) PlayingInstructionController::Inst->ShowTimeUpInstruction();
    if (StickDragController::Inst) StickDragController::Inst->ResetStick();

    const std::string own = GS::Inst ? GS::Inst->_userData.Id : std::string();
    const bool mine = PoolTimeOutIsMine(engine::fieldText(data, "timeout").value_or(""), own);
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    // Without a room object this side counts as a watcher, with no opponent having left: watcher
    // is true and left is false.
    const bool watcher = !(rooms && rooms->isServer);
    const bool left = rooms && rooms->WhenOpponentLeft;
    const bool rejoined = VentroController::Inst && VentroController::Inst->IsFromRJT;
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
            // Undoes the flag set at the top, since this side is now about to play.
            if (UserController::Inst) UserController::Inst->IsTimeOut = false;
            // Read once before the calls below, so the opponent and this side are given the same
            // value even if one of the calls changes it.
            const bool movable = game && game->IsCueBallMovable;
            if (rooms) {
                rooms->TellOponentSetMyTurn(movable);
                rooms->SetMyTurn(movable);
            }
            if (UserController::Inst) UserController::Inst->IsHitCue = false;
            if (game && d.clearTurnTaken) game->IsTurnTaken = false;
            // Comes last, after the turn flags are set, so the table data is shared once the turn
            // has changed hands.
            if (game) game->ShareTableDataToOurServer(own, label);
            break;
        }
    }
}

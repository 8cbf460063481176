// Between two deals: the table put back into its waiting state, the seats' points and playing cash, the
// held balance updates and the check for enough players for the next deal.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "rummy/CardManager.h"
#include "rummy/MessageFields.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "shell/GS.h"
#include "shell/VentrosConfig.h"

namespace {

// Puts the table back into its waiting state between deals and writes round results and cash
// messages onto the seats' badges. A reset runs through the glows, the UI and the cards, then
// branches on the rummy type and, for pool and deals tables, on newGameTypeString, which must
// therefore be set beforehand. The message handlers find their seats by walking playerList and
// change the badges, not the stored player data. Singletons are tested before use, so a missing
// one skips its step.
constexpr const char* kWaitingForPlayers = "Waiting for other players to join.";

// With show false the badge keeps its present scale: a hidden badge stays hidden and a visible one
// stays visible. Only the text changes.
void setBadge(RummyPlayer& seat, const std::string& text, bool show) {
    if (show && seat.Bg_UserPoint_Chips) seat.Bg_UserPoint_Chips->transform().setLocalScale({1, 1, 1});
    if (engine::Text* t = seat.BadgeTextElement()) t->setText(text);
}

}  // namespace

// The alert is hidden by scaling it to zero, so its object stays active and scaling it up again is
// enough to show it.
void PlayingController::ClearPlayingForNewRound() {
    if (PlayingUIRummy::Inst && PlayingUIRummy::Inst->AlertMsgBg)
        PlayingUIRummy::Inst->AlertMsgBg->transform().setLocalScale({0, 0, 0});
    ResetPlayingForNewRound();
}

void PlayingController::ResetPlayingForNewRound() {
    ShowOpenGlow(false);
    if (closeCardGlow) closeCardGlow->setActive(false);
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ResetUiForNewRound();
    if (CardManager::Inst) CardManager::Inst->ResetCardForNewGame();
    // Without a manager the type falls back to PURE_RUMMY, whose case is empty, so only the shared
    // steps before and after the switch run.
    const TypeOfRummy kind =
        RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_TypeOfRummy : TypeOfRummy::PURE_RUMMY;
    switch (kind) {
        case TypeOfRummy::POINTS_RUMMY:
        case TypeOfRummy::RAISE_RUMMY:
            // A player who stood up gets the lighter reset, which covers timers and status labels,
            // and then the total score is hidden.
            if (_UserStatus != UserStatus::StandUp) {
                ResetUser();
            } else {
                ResetAllUserForStandupPlayer();
                if (PlayingUIRummy::Inst)
                    PlayingUIRummy::Inst->ShowTotalScore(0, "ForNewRoundShowTotalScore");
            }
            break;
        case TypeOfRummy::DEALS_RUMMY:
        case TypeOfRummy::POOL_RUMMY:
            // Any other string matches neither branch and leaves the labels and the user as they
            // are.
            if (newGameTypeString == "newround") {
                ManageLableForPool();
            } else if (newGameTypeString == "newgame") {
                ResetUser();
            }
            break;
        case TypeOfRummy::PURE_RUMMY:
            break;
    }
    for (const auto& h : playerList) {
        if (RummyPlayer* p = h.get()) p->ResetTimerForNewPlaying();
    }
}

// Resets _GameState but leaves _UserStatus alone, so this step does not end the StandUp state that
// led here.
void PlayingController::ResetAllUserForStandupPlayer() {
    _GameState = GameState::None;
    DisableAllGlow();
    for (const auto& h : playerList) {
        if (RummyPlayer* p = h.get()) {
            p->ResetTimer();
            p->ShowStatusLable(0, "");
        }
    }
}

// "tst" selects the work: a declared round writes points, a declared winner clears them, and any
// other status changes nothing.
void PlayingController::UpdatePointsOfUser(const engine::Json& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const std::string chars = VentrosConfig::TrimChars();
    const std::string status = engine::fieldText(data, "tst", chars).value_or("");
    if (status == "roundWinnerDeclared") {
        const engine::Json* pi = engine::getField(data, "pi");
        if (!pi || !pi->is_array()) {
            engine::Log::warning("the round result has no \"pi\" list: the seats keep their points");
            return;
        }
        // The key depends on the table type, and a record without the chosen key is skipped even
        // if it carries the other one.
        const char* key = m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY ? "tdps" : "dps";
        for (const engine::Json& record : *pi) {
            if (!record.is_object() || record.empty()) continue;
            MessageFields f(record);
            const auto uid = f.text("uid");
            const auto points = f.number(key);
            if (!uid || !points) {
                engine::Log::warning("a round result record is skipped: " + f.problem());
                continue;
            }
            for (const auto& h : playerList) {
                RummyPlayer* p = h.get();
                if (p && p->_PlayerData.userId == *uid)
                    setBadge(*p, engine::formatRoundTrip(*points) + " PTS", true);
            }
        }
    } else if (status == "winnerDeclared") {
        // The badges read zero for the next game, while their scale stays as it was.
        for (const auto& h : playerList) {
            if (RummyPlayer* p = h.get()) setBadge(*p, "0 PTS", false);
        }
        ResetHeaderDataAfterWinnerDeclarlation();
    }
}

void PlayingController::ResetHeaderDataAfterWinnerDeclarlation() {
    if (!PlayingUIRummy::Inst || !RummyPlayingManager::Inst) return;
    const TableData& t = RummyPlayingManager::Inst->_TableData;
    PlayingUIRummy::Inst->ResetTableHeader(t.BootValue, t.TableName);
}

// Seat index and user id must both match, so cash meant for a player who has left does not land on
// whoever now has that seat.
void PlayingController::UpdateUserPlayingCash(const engine::Json& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m || m->_TypeOfRummy != TypeOfRummy::POINTS_RUMMY) return;
    MessageFields f(data);
    const auto si = f.int32("si");
    const auto uid = f.text("uid");
    const auto cash = f.number("upc");
    if (!si || !uid || !cash) {
        engine::Log::warning("\"UPC\" ignored: " + f.problem());
        return;
    }
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        if (p && p->_PlayerData.seatIndex == *si && p->_PlayerData.userId == *uid) {
            // Indian grouping sets off the last three digits and then pairs, so 1234567.5 reads
            // 12,34,567.50.
            setBadge(*p, engine::formatGrouped(*cash, 2, engine::DigitGrouping::Indian), false);
            return;
        }
    }
}

// Updates are held in order of arrival, and a repeated message is stored twice.
void PlayingController::AddUpdatedCashInList(const engine::Json& data) {
    UTCList.push_back(data);
}

void PlayingController::CheckPlayerForNextRound() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const TableData& t = m->_TableData;
    // With a minimum of 2, two available players return here and one player goes on to the waiting
    // banner.
    if (t.AvailablePlayer >= t.MinimumPlayerOnTable) return;
    const RummyPlayingMode mode = GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
    // The timer is cancelled by name, so this text must equal the name it was started under.
    const auto waitAndStop = [] {
        if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->StartAlertMsg(kWaitingForPlayers, 200, 60, true);
        if (TimeManager::Inst) TimeManager::Inst->CancelTimer("CheckPlayerForNextRound");
    };
    if (mode == RummyPlayingMode::QuikPlay) {
        waitAndStop();
    } else if (mode == RummyPlayingMode::PrivateTable) {
        // A private table waits only in these states; an empty status counts as one of them. Any
        // other status leaves banner and timer alone.
        const std::string& s = t.TableStatus;
        if (s == "RoundTimerStarted" || s.empty() || s == "winnerDeclared") {
            waitAndStop();
            SetUserInviteCode(t.PrivateTableInviteCode);
        }
    }
}

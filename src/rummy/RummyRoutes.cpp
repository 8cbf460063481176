#include "rummy/RummyRoutes.h"

#include <cmath>
#include <stdexcept>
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
        if (!p || p->_SeatStatus != SeatStatus::Allowed) continue;
        engine::SceneObject* badge = p->Bg_UserPoint_Chips.get();
        if (!badge) continue;
        badge->transform().setLocalScale({1, 1, 1});
        if (engine::SceneObject* label = badge->child(0)) {
            if (auto* t = label->getComponent<engine::Text>()) t->setText(text);
        }
    }
}

/// "RMGTI" (reading the money mode) and "RJTR": the steps they share; false when the event is dropped.
bool SeatRummyTable(const Received& r, bool readMode) {
    const Json& message = r.message;
    const char* event = readMode ? "RMGTI" : "RJTR";
    if (!RummyPlayingManager::Inst) {
        dropped(event, "no rummy table model");
        return false;
    }
    RummyPlayingManager& m = *RummyPlayingManager::Inst;
    // Events held from an earlier table never reach the new one.
    m.RemainingEventList = Json::array();
    m.TableInfoJson = message;
    const Json& data = r.data;
    std::string problem;
    if (!m.SetPlayingTableData(data, &problem) || !m.SetMySeatIndex(data, &problem)) {
        dropped(event, problem);
        return false;
    }
    const std::string chars = VentrosConfig::TrimChars();
    const Json* firstPick = engine::getField(data, "firstPick");
    const auto pick = firstPick ? engine::readBool(*firstPick, chars) : std::nullopt;
    if (!pick) {
        dropped(event, "\"firstPick\" is missing or no boolean");
        return false;
    }
    m.canPickFirstCard = *pick;
    if (readMode) {
        const std::string mode = engine::fieldText(data, "mode", chars).value_or("");
        if (mode == "practice" || mode == "cash") {
            const GameMode g = mode == "practice" ? GameMode::Practice : GameMode::Cash;
            m._GameMode = g;
            if (HandOver::SetMatchGameMode) HandOver::SetMatchGameMode(g);
        }
    }
    if (!PlayingController::Inst) {
        if (GS::Inst) {
            r.Owner().startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::Rummy)), "LoadScene");
        } else {
            dropped(event, "no scene loader");
        }
    } else {
        PlayingController::Inst->SitUserOnExistingTable(message);
    }
    return true;
}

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
    if (!pool && !deals) {
        if (kind == TypeOfRummy::RAISE_RUMMY) {
            const Json* bv = engine::getField(data, "bv");
            const Json* next = engine::getField(data, "next");
            const Json* maxbv = engine::getField(data, "maxbv");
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
        t.PlayingTableRound = *r == 0 ? 1 : *r;
        if (PlayingUIRummy::Inst) {
            const bool privateTable =
                GS::Inst && GS::Inst->_rummyPlayingMode == RummyPlayingMode::PrivateTable;
            const std::string prefix = privateTable ? "PrivateTable-" : "";
            const std::string roundText = std::to_string(t.PlayingTableRound);
            std::string header;
            if (deals) {
                const Json* tie = engine::getField(data, "tie");
                const bool tieBreak = tie && engine::readBool(*tie, chars).value_or(false);
                m.isDealTieBreaker = tieBreak;
                if (tieBreak) {
                    t.TableName = "TieBreaker Deal 1";
                    header = prefix + t.TableName;
                } else {
                    t.TableName = "Best of " + std::to_string(t.NumberOfDeals) + " Deals ";
                    header = prefix + t.TableName + " - " + roundText + "/" + std::to_string(t.NumberOfDeals);
                }
            } else {
                header = prefix + t.TableName + " - " + roundText;
            }
            if (engine::Text* text = PlayingUIRummy::Inst->RummyTypeTxt.get()) text->setText(header);
            PlayingUIRummy::Inst->ArrangeHeaderSize();
        }
    }
    if (const Json* timer = engine::getField(data, "timer")) {
        const auto seconds = engine::readFloat(*timer);
        if (!seconds) return dropped("RTS", "\"timer\" is no number");
        if (WinningRummy::Inst) WinningRummy::Inst->ShowRoundTimer(1);
        if (TimeManager::Inst) TimeManager::Inst->StartNewRoundTimer(*seconds);
        table.HideInviteButtton();
    }
    if ((pool || deals) && table._UserStatus == UserStatus::Drop) {
        const std::string own = GS::SignedInPlayerId();
        for (const auto& seat : table.playerList) {
            RummyPlayer* p = seat.get();
            if (p && p->_PlayerData.userId == own) p->ShowStatusLable(0, "");
        }
        table._UserStatus = UserStatus::Playing;
    }
}

/// The row that passes "data" to the rummy table's method, or holds the message while the table is absent.
Route ToTableOrHold(void (PlayingController::*method)(const Json&)) {
    return ToDataOrHold(method, kRummyHeld);
}

/// The row of a card pick: to the card manager while the table exists, else held like the table's events.
Route ToCardsOrHold(void (CardManager::*method)(const Json&)) {
    return [method](const Received& r) {
        if (!PlayingController::Inst) return r.Hold(kRummyHeld);
        if (auto* c = Screen<CardManager>(r)) (c->*method)(r.data);
    };
}

}  // namespace

const HeldList kRummyHeld{&RummyList, "RummyPlayingManager.RemainingEventList"};

void RegisterRummyRoutes() {
    Routes::Add("rummy", {
                             {"RMGTI", [](const Received& r) { SeatRummyTable(r, true); }},
                             {"RJTR", [](const Received& r) { SeatRummyTable(r, false); }},
                             {"RTS",
                              [](const Received& r) {
                                  if (PlayingController::Inst) return ReceiveRoundTimerStart(r);
                                  r.Hold(kRummyHeld);
                              }},
                             {"RMJT", ToTableOrHold(&PlayingController::SetAndSitPlayerOnTable)},
                             {"SMC", ToTableOrHold(&PlayingController::SetCardAndStartGame)},
                             {"RMUTS", ToTableOrHold(&PlayingController::SetAndStartUserTurn)},
                             {"PFOD", ToCardsOrHold(&CardManager::OnReceivePickCardFromOpenDeck)},
                             {"PFCD", ToCardsOrHold(&CardManager::OnReceivePickCardFromCloseDeck)},
                             {"DSCRD", ToTableOrHold(&PlayingController::OnReceiveDiscardCard)},
                             {"SDC",
                              [](const Received& r) {
                                  if (!Screen<PlayingController>(r)) return;
                                  if (auto* c = Screen<CardManager>(r)) c->SetWildCardAndOpenDeck(r.data);
                              }},
                             {"DC", ToData(&PlayingController::OnReceiveDicardedCard)},
                             {"FNS", ToData(&PlayingController::OnReceiveFinishCard)},
                             {"DECL", ToData(&PlayingController::OnReceiveDeclare)},
                             {"INDECL", ToData(&PlayingController::OnInvalidDeclare)},
                             {"TUT", ToData(&PlayingController::OnReceiveUserTimeOut)},
                             {"DRC", ToData(&PlayingController::OnReceiveUserDrop)},
                             {"LT", ToData(&PlayingController::OnReceiveLeaveTable)},
                             {"RMLT", ToData(&PlayingController::OnReceiveLeaveTable)},
                             {"UPC", ToData(&PlayingController::UpdateUserPlayingCash)},
                             {"UTC", ToData(&PlayingController::AddUpdatedCashInList)},
                             {"CBV",
                              [](const Received& r) {
                                  if (!Screen<PlayingUIRummy>(r) || !Screen<PlayingController>(r)) return;
                                  const Json* prize = engine::getField(r.data, "finalPrize");
                                  if (!prize) throw std::runtime_error("no \"finalPrize\"");
                                  PlayingUIRummy::Inst->setWinAmount(
                                      engine::trimmedValue(*prize, VentrosConfig::TrimChars()));
                                  PlayingController::Inst->CollectBootValue(r.data);
                              }},
                             {"RMWD",
                              [](const Received& r) {
                                  if (auto* w = Screen<WinningRummy>(r))
                                      r.Owner().startCoroutine(w->OnReceiveWinningData(r.data, "winning"),
                                                               "OnReceiveWinningData");
                              }},
                         });
}

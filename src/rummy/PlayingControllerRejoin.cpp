// Rebuilding a running table from a table-info message: the table is cleared, then the seats and their
// tags, the hand and its groups, the wild card and the open deck, the ring of the player in turn, the
// finish slot and the declare time, the countdown and the header's round are rebuilt from "data".
//
// The rebuild is guarded as a whole: a missing key or a value that does not parse ends it there with a log
// line, and the loading overlay is hidden in every case. The table-state step is guarded on its own, and
// inside it the table cards, the hand and the turn ring each are too. A card text that does not read is
// logged and left out; the rest goes on.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Image.h"
#include "rummy/CardAnimationController.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"

namespace {

// Turns one table-info message into a running table by stopping and emptying what is shown, then
// writing it again from "data". SitUserOnExistingTable fixes the order: old timers and routines
// end, seats are emptied, the model and the ring are settled, and ManageTableState then restores
// what the status calls for. The readers below throw RejoinFault, which ends the nearest guarded
// part, while a bad card text only gives an empty card. The player's standing in _UserStatus is
// shared by the steps and decides whether the hand is restored, so it must be settled before the
// hand.
constexpr const char* kWaitingForPlayers = "Waiting for other players to join.";

/// A key of the message that is missing or does not parse.
struct RejoinFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

CardController* cardOf(const engine::Handle<engine::SceneObject>& o) {
    return o ? o->getComponent<CardController>() : nullptr;
}

// The returned reference points into `data`, so the message must outlive its use.
const engine::Json& member(const engine::Json& data, const char* key) {
    const engine::Json* v = engine::getField(data, key);
    if (!v) throw RejoinFault(std::string("\"") + key + "\" is missing");
    return *v;
}

// The key has to exist, but its text may be empty. ManageTableState depends on this: an empty
// "tst" is a status of its own, not a fault.
std::string text(const engine::Json& data, const char* key) {
    return engine::trimmedValue(member(data, key), VentrosConfig::TrimChars());
}

// An empty list passes; only a missing key or a value of another kind throws.
const engine::Json& array(const engine::Json& data, const char* key) {
    const engine::Json& v = member(data, key);
    if (!v.is_array()) throw RejoinFault(std::string("\"") + key + "\" is no list");
    return v;
}

// Takes the value itself, with `key` used for the error text only, so that it can also read the
// elements of a list such as "asi".
int wholeNumber(const engine::Json& v, const char* key) {
    const auto n = engine::readInt32(v, VentrosConfig::TrimChars());
    if (!n) throw RejoinFault(std::string("\"") + key + "\" is no whole number");
    return *n;
}

double number(const engine::Json& data, const char* key) {
    const auto n = engine::readDouble(member(data, key), VentrosConfig::TrimChars());
    if (!n) throw RejoinFault(std::string("\"") + key + "\" is no number");
    return *n;
}

// Unlike the readers above it does not throw: one bad card text costs that card and not the whole
// step. `where` only names the source in the log.
std::optional<CardDetail> readCard(const std::string& cardText, const char* where) {
    std::string problem;
    auto card = CardDetail::Read(cardText, VentrosConfig::TrimChars(), &problem);
    if (!card) engine::Log::warning(std::string("rejoin: a card of ") + where + " is left out: " + problem);
    return card;
}

/// The cards of "oDeck", oldest first, each at its own place; one that does not read is logged and left
/// empty, so that the cards around it keep their places.
std::vector<std::optional<CardDetail>> openDeck(const engine::Json& data) {
    std::vector<std::optional<CardDetail>> out;
    for (const engine::Json& t : array(data, "oDeck"))
        out.push_back(readCard(engine::trimmedValue(t, VentrosConfig::TrimChars()), "\"oDeck\""));
    return out;
}

void setPicture(engine::SceneObject& o, const std::string& name) {
    // Without GS the picture is set to null, so an old card's picture does not stay on the object.
    if (auto* image = o.getComponent<engine::Image>())
        image->setSprite(GS::Inst ? GS::Inst->GetSprite(name) : nullptr);
}

/// The card on a table card object, with its picture and wild mark.
void showCard(CardController& card, const CardDetail& d, CardType kind, bool wildMark) {
    card.type = d.type;
    card.number = d.number;
    card.deck = d.deck;
    card.name = d.name;
    card._cardtype = kind;
    // The visible mark and the flag differ on purpose for the indicator: it can show its mark
    // through child 0, but wildorNot stays false on a card of kind Wild.
    card.wildorNot = kind != CardType::Wild && wildMark;
    setPicture(card.object(), d.ImageName());
    scaleTo(card.object().child(0), wildMark ? 1.f : 0.f);
}

/// Runs one guarded part of the rebuild: a fault ends that part only.
template <typename F>
void guarded(const char* what, F&& part) {
    // Catches every std::exception and not just RejoinFault, so a throw from the JSON library or
    // from a called method also ends this part alone. What the part had already written stays.
    try {
        part();
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("rejoin: ") + what + " stopped: " + e.what());
    }
}

/// The player's own entry of "pi", or null.
const engine::Json* ownEntry(const engine::Json& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // An empty own id is refused first, since it would otherwise match an entry whose "uid" is
    // empty.
    if (!m || m->_MyData.userId.empty()) return nullptr;
    for (const engine::Json& e : array(data, "pi")) {
        // An entry without "uid" is passed over here, where text() would throw. The pointer
        // returned below points into `data`.
        const engine::Json* uid = engine::getField(e, "uid");
        if (uid && engine::trimmedValue(*uid, VentrosConfig::TrimChars()) == m->_MyData.userId) return &e;
    }
    return nullptr;
}

/// The entry with only the card texts that read, in "cards" and in each group of "gCards".
engine::Json readableHand(const engine::Json& entry) {
    engine::Json out = entry;
    const std::string chars = VentrosConfig::TrimChars();
    auto keep = [&chars](const engine::Json& list) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& t : list) {
            if (readCard(engine::trimmedValue(t, chars), "the hand")) kept.push_back(t);
        }
        return kept;
    };
    if (const engine::Json* cards = engine::getField(entry, "cards"); cards && cards->is_array())
        out["cards"] = keep(*cards);
    if (const engine::Json* groups = engine::getField(entry, "gCards"); groups && groups->is_array()) {
        engine::Json kept = engine::Json::array();
        // Groups keep their places: a group of three texts with one unreadable stays where it was
        // with two, and one with none readable stays as an empty list. A group that is no list is
        // passed on unchanged.
        for (const engine::Json& g : *groups) kept.push_back(g.is_array() ? keep(g) : g);
        out["gCards"] = kept;
    }
    return out;
}

}  // namespace

void PlayingController::SitUserOnExistingTable(const engine::Json& e) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    try {
        // Thrown inside the try so that even without a table model the code after the catch runs
        // and hides the loading overlay.
        if (!m) throw RejoinFault("no table model");
        TimeManager* countdown = TimeManager::Inst.get();
        if (countdown) {
            countdown->cancelInvoke(TimeManager::kClose);
            countdown->CancelTimer("SitUserOnExistingTable");
        }
        if (WinningRummy::Inst) WinningRummy::Inst->ManageWinningScreen(0);
        if (ErrorPopUp::Inst && ErrorPopUp::Inst->IsShown()) ErrorPopUp::Inst->CloseErrorPopUp();
        // SetUserIfStandUp can set StandUp but never takes it back. The old standing is therefore
        // cleared here, or a player who has sat down again would still count as standing.
        ResetUser();
        stopAllCoroutines();
        // A result still running on its own screen: no glow, prize chips, opening or held balances of it
        // reach the rebuilt table.
        if (WinningRummy* result = WinningRummy::Inst.get()) {
            // The result's routines run on the result screen, so stopping the table's own
            // coroutines above does not reach them.
            result->stopAllCoroutines();
            result->cancelInvoke("OpenWinningUi");
        }
        StopWinnigGlow();
        DestroyPrizeChips();
        UTCList = engine::Json::array();
        if (CardAnimationController::Inst) CardAnimationController::Inst->stopAllCoroutines();
        if (countdown) countdown->CancelTimer("SitUserOnExistingTable");
        // Seating looks for empty views, so all seats have to be emptied before the message's
        // players are seated.
        ResetSeatOnExistingTable();
        ResetPlaying();

        // The table is already cleared when the message is first read, so a message without a
        // usable "data" leaves it empty.
        const engine::Json& data = member(e, "data");
        if (!data.is_object()) throw RejoinFault("\"data\" is no object");
        TableData& t = m->_TableData;
        // Stored before the later steps because CheckAvailablePlayerAvailable and the rematch
        // check read it from the model, not from the message.
        t.TableStatus = text(data, "tst");
        std::string problem;
        if (!m->SetMySeatIndex(data, &problem)) throw RejoinFault(problem);
        // A table of another seat count (the player seated at another table) needs its own ring, laid out
        // as the scene starts it: the old ring's seats hidden first, so that no seat the old count showed
        // stays shown empty in the new one.
        if (static_cast<int>(playerList.size()) != t.MaximumSeatOnTable) {
            for (const auto& h : playerList) {
                if (RummyPlayer* p = h.get()) scaleTo(&p->object(), 0);
            }
            SetAndShowOnTable();
        }
        // Needs the own seat and the ring settled first. With own seat 2 on a table of six,
        // position 0 shows server seat 2 and position 5 shows seat (5 + 2) mod 6 = 1.
        SetOtherPlayerSitPositionBasedOnMySeatInsex();
        // The "RoundTimerStarted" branch of ManageTableState does not read "stdP", so in that
        // state the standing comes from this call alone.
        SetUserIfStandUp(data);
        guarded("the table state", [&] { ManageTableState(data); });
        // Must follow the table state, which may just have started the countdown that this step
        // cancels when too few players are left.
        CheckAvailablePlayerAvailable();
        SetUserWaitingInstruction();
        if (PlayingPopUp::Inst && PlayingPopUp::Inst->IsOpen()) PlayingPopUp::Inst->ClosePlayingPopUp();

        const bool deals = m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY;
        // ManageTableState has no branch for "RematchTimerStarted", so the Drop view is hidden
        // here for a player who is still listed in "pi".
        if (deals && t.MaximumSeatOnTable == 2 && t.TableStatus == "RematchTimerStarted" && ownEntry(data) &&
            ui)
            ui->ShowDropView(0);
        const bool pool = m->_TypeOfRummy == TypeOfRummy::POOL_RUMMY;
        if ((pool || deals) && engine::hasField(data, "round")) {
            const std::string round = engine::trimmedValue(member(data, "round"), "\"");
            t.PlayingTableRound = round == "0" ? "1" : round;
            if (ui) {
                if (deals) {
                    // A deals table with a "round" needs a readable "tie" too. A fault here comes
                    // after the round was stored but before the table's name and header text are
                    // changed.
                    const auto tie = engine::readBool(member(data, "tie"), VentrosConfig::TrimChars());
                    if (!tie) throw RejoinFault("\"tie\" is no boolean");
                    m->isDealTieBreaker = *tie;
                    // With NumberOfDeals "3" and no tie the name becomes "Best of 3 Deals ", with
                    // the space at its end.
                    t.TableName = *tie ? "TieBreaker Deal 1" : "Best of " + t.NumberOfDeals + " Deals ";
                }
                ui->WriteKindText(t.TableName);
                ui->ArrangeHeaderSize();
            }
        }
    } catch (const std::exception& ex) {
        engine::Log::warning(std::string("rejoin: the table's rebuild stopped: ") + ex.what());
    }
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

void PlayingController::ResetSeatOnExistingTable() {
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        if (!p) continue;
        p->IsSitIndexProvided = false;
        p->_SeatStatus = SeatStatus::Empty;
        // Fresh default data removes the old user ids, so later searches by id cannot find a
        // player who has left.
        p->_PlayerData = PlayerData{};
        if (p->Txt_UserChips) p->Txt_UserChips->setText("");
        if (p->Txt_UserName) p->Txt_UserName->setText("");
    }
}

void PlayingController::ResetPlaying() {
    if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->isFromRejoin = false;
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ResetUiForNewRound();
    if (CardManager::Inst) CardManager::Inst->ResetCardForNewGame();
}

void PlayingController::SetUserIfStandUp(const engine::Json& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    // An empty "stdP" changes nothing, but an entry without "uid" throws and ends the caller's
    // step.
    for (const engine::Json& entry : array(data, "stdP")) {
        if (text(entry, "uid") == m->_MyData.userId) _UserStatus = UserStatus::StandUp;
    }
}

void PlayingController::ManageTableState(const engine::Json& data) {
    // A status that matches no branch below restores nothing, and the table stays as the clearing
    // and seating left it.
    const std::string status = text(data, "tst");
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    // The standing is read when the lambda is called, not when it is made, so it sees what
    // SetUserTagOnJoinBack has just written.
    const auto plays = [this] {
        return _UserStatus != UserStatus::Watching && _UserStatus != UserStatus::StandUp;
    };
    if (status.empty()) {
        _playingStatus = PlayingStatus::Stop;
        SetUserTagOnJoinBack(data);
    } else if (status == "RoundTimerStarted") {
        StartRoundTimerOnJoinBack(data);
    } else if (status == "CardsDealt" || status == "RoundStarted") {
        _playingStatus = PlayingStatus::Running;
        guarded("the table cards", [&] { ShowOpenAndWildCardOnJoinBack(data); });
        SetUserTagOnJoinBack(data);
        if (plays()) guarded("the hand", [&] { SetUserCardOnJoinBack(data); });
        // Runs for players who watch or stand up as well, so that they too see whose turn it is;
        // only the hand depends on plays().
        guarded("the turn ring", [&] { SetUserTimerOnJoinBack(data); });
    } else if (status == "Finished") {
        _playingStatus = PlayingStatus::Running;
        guarded("the table cards", [&] { ShowOpenAndWildCardOnJoinBackForFinish(data); });
        SetUserTagOnJoinBack(data);
        for (const engine::Json& entry : array(data, "pi")) {
            // An entry with no fields is skipped because text() would throw on its missing "uid"
            // and end the whole table state.
            if (engine::fieldCount(entry) == 0) continue;
            const std::string uid = text(entry, "uid");
            const std::string s = text(entry, "s");
            for (const auto& h : playerList) {
                if (h && h->_PlayerData.userId == uid) SetDeclaringTagOnUser(*h, s);
            }
        }
        // A player whose standing is already Declare gets the hand back without the declare banner
        // and ring; the others go through ShowFinishViewOnJoinBack first.
        if (_UserStatus == UserStatus::Declare) {
            guarded("the hand", [&] { SetUserCardOnJoinBack(data); });
        } else {
            ShowFinishViewOnJoinBack(data);
            if (plays()) guarded("the hand", [&] { SetUserCardOnJoinBack(data); });
        }
        const std::vector<std::optional<CardDetail>> deck = openDeck(data);
        // After a finish the last card of "oDeck" belongs on the finish slot. An empty deck and a
        // last card that did not read are treated alike: the slot is shown empty.
        if (deck.empty() || !deck.back()) {
            if (CardManager::Inst) CardManager::Inst->ShowEmptyFinishSlot();
        } else {
            scaleTo(FinishSlotText.get(), 0);
            if (CardManager::Inst)
                CardManager::Inst->SetOtherCard(deck.back()->name, finishCard.get(), CardType::Finish);
        }
        if (ui) ui->EnablePlayingBtn(false);
        scaleTo(finishCard.get(), 1);
    } else if (status == "winnerDeclared") {
        _playingStatus = PlayingStatus::Stop;
        if (ui) ui->ShowDropView(0);
        if (CardManager::Inst) CardManager::Inst->disableGroupBox();
        SetUserTagOnJoinBack(data);
    }
}

void PlayingController::StartRoundTimerOnJoinBack(const engine::Json& data) {
    const engine::Json* timer = engine::getField(data, "Timer");
    const auto seconds = timer ? engine::readInt32(*timer, VentrosConfig::TrimChars()) : std::nullopt;
    // Logs and returns where number() would throw, so the other steps still run, without a
    // countdown.
    if (!seconds) return engine::Log::warning("the table's countdown has no whole-number \"Timer\"");
    if (TimeManager::Inst) TimeManager::Inst->StartNewRoundTimer(static_cast<float>(*seconds));
}

namespace {

/// The indicator and the open deck; `onFinishSlot` keeps the deck's last card off the open deck.
void showTableCards(PlayingController& table, const engine::Json& data, bool onFinishSlot) {
    CardManager* hand = CardManager::Inst.get();
    CardController* wild = cardOf(table.wildCard);
    std::optional<CardDetail> indicator = readCard(text(data, "wildCard"), "\"wildCard\"");
    if (wild && indicator)
        showCard(*wild, *indicator, CardType::Wild, indicator->type != CardTexts::kJokerSuit);
    const std::vector<std::optional<CardDetail>> deck = openDeck(data);
    // Counts the open card's place from the end. With three cards the open deck shows index 2
    // normally, and index 1 after a finish, when index 2 lies on the finish slot. A single card
    // after a finish is below the least of two and leaves the open deck empty.
    const std::size_t least = onFinishSlot ? 2 : 1;
    if (hand) hand->DiscardedCardList.clear();
    const std::optional<CardDetail>* top = deck.size() < least ? nullptr : &deck[deck.size() - least];
    // Two cases end here: too few cards, where `top` is null, and a top card that did not read,
    // where `top` points at an empty place.
    if (!top || !*top) {
        if (engine::SceneObject* open = table.openCard.get())
            setPicture(*open, CardManager::EmptySlotSprite());
    } else {
        const CardDetail& card = **top;
        // A card is wild when its number equals the indicator's, whatever its suit. An indicator
        // of number 7 marks an open 7; an indicator of the joker suit marks nothing here.
        const bool wildMark = indicator && card.type != CardTexts::kJokerSuit &&
                              indicator->type != CardTexts::kJokerSuit && card.number == indicator->number;
        if (CardController* open = cardOf(table.openCard)) showCard(*open, card, CardType::Open, wildMark);
    }
    // The pile is filled even when the top card did not read, because its place still exists.
    // Unread cards are left out, so the pile can be shorter than the deck.
    if (hand && top) {
        for (const std::optional<CardDetail>& c : deck) {
            if (c) hand->DiscardedCardList.push_back(c->name);
        }
    }
    if (CardController* close = cardOf(table.closeCard)) close->_cardtype = CardType::Close;
    if (CardController* finish = cardOf(table.finishCard)) finish->_cardtype = CardType::Finish;
    if (hand) hand->ShowOtherCard({1, 1, 1});
}

}  // namespace

void PlayingController::ShowOpenAndWildCardOnJoinBack(const engine::Json& data) {
    showTableCards(*this, data, false);
}

void PlayingController::ShowOpenAndWildCardOnJoinBackForFinish(const engine::Json& data) {
    showTableCards(*this, data, true);
}

void PlayingController::SetUserTagOnJoinBack(const engine::Json& data) {
    // Settles the standing before the two checks below read it. Nothing in this method writes a
    // label on a seat.
    SetUserIfStandUp(data);
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (_UserStatus == UserStatus::StandUp && ui) ui->ShowTotalScore(0, "SetUserTagOnJoinBack");
    if ((_UserStatus == UserStatus::StandUp || _UserStatus == UserStatus::Watching) && ui)
        ui->StartAlertMsg(PlayingUIRummy::kWatchingMode, 200, 200, false);
}

void PlayingController::SetUserCardOnJoinBack(const engine::Json& data) {
    CardManager* hand = CardManager::Inst.get();
    const engine::Json* entry = ownEntry(data);
    // A player who is not in "pi", or whose entry has no fields, simply has no hand to restore;
    // this is not a fault.
    if (!hand || !entry || engine::fieldCount(*entry) == 0) return;
    // The hand and its groups are filled from the same filtered entry, so a text left out of the
    // hand is left out of its groups too. A refused hand throws before any grouping or layout.
    const engine::Json readable = readableHand(*entry);
    if (!hand->SetMyCardData(readable)) throw RejoinFault("the hand's cards do not read");
    hand->SetThirteenCard();
    AddCardInGroupList(readable);
    hand->CardArrangement();
}

void PlayingController::SetUserTimerOnJoinBack(const engine::Json& data) {
    // Both values are read before any ring is touched, so a missing key leaves the rings as they
    // were.
    const double seconds = number(data, "Timer");
    const std::string uid = text(data, "trnuid");
    for (const auto& h : playerList) {
        if (h) h->StopFirstTurnTimer();
    }
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        // Only a seat with status Allowed gets the ring, so a view left empty stays without one
        // even if the ids compare equal.
        if (p && p->_SeatStatus == SeatStatus::Allowed && p->_PlayerData.userId == uid)
            p->StartTurnTimer(static_cast<float>(seconds));
    }
    // The first check keeps an empty "trnuid" from counting as the player's turn when no player id
    // is known either.
    IsMyTurn = !uid.empty() && uid == GS::SignedInPlayerId();
    startCoroutine(SetMyTurn(uid), "SetMyTurn");
}

void PlayingController::ShowFinishViewOnJoinBack(const engine::Json& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // Everything is read before anything is shown, so a bad value leaves neither a banner without
    // its ring nor buttons half changed.
    const int finisher = wholeNumber(member(data, "fnsPlayer"), "fnsPlayer");
    std::vector<int> declarers;
    for (const engine::Json& e : array(data, "asi")) declarers.push_back(wholeNumber(e, "asi"));
    const double seconds = number(data, "Timer");
    const int own = m ? m->_MyData.seatIndex : -1;
    // With finisher 3 and own seat 1 the words are the name at seat 3 followed by " has"; with
    // both at 1 they are "You have". If the finisher has no view, they stay empty.
    std::string words;
    for (const auto& h : playerList) {
        if (h && h->_PlayerData.seatIndex == finisher) {
            words = finisher == own ? "You have" : h->_PlayerData.userName + " has";
            break;
        }
    }
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    for (int seat : declarers) {
        // Only the player's own seat acts. Someone who does not have to declare gets no banner,
        // ring or Finish phase from this method.
        if (seat != own) continue;
        if (ui) ui->EnablePlayingBtn(false);
        _GameState = GameState::Finish;
        if (ui) ui->ShowDeclareLable(1, words);
        startCoroutine(StartDeclareTimer(static_cast<float>(seconds)), "StartDeclareTimer");
    }
}

void PlayingController::SetDeclaringTagOnUser(RummyPlayer& _player, const std::string& UserStatus) {
    // Other statuses leave the seat's label as it is.
    if (UserStatus == "playing" || UserStatus == "finish") _player.ShowStatusLable(1, "DECLARING");
}

void PlayingController::CheckAvailablePlayerAvailable() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m || !GS::Inst) return;
    const TableData& t = m->_TableData;
    if (t.AvailablePlayer >= t.MinimumPlayerOnTable) return;
    const RummyPlayingMode mode = GS::Inst->_rummyPlayingMode;
    const bool countdown = t.TableStatus == "RoundTimerStarted";
    const bool quick = mode == RummyPlayingMode::QuikPlay && countdown;
    // A private table also acts while no status is set. With one player of the two needed and an
    // empty status, it shows the alert and its invite code, while a quick-play table returns
    // below.
    const bool privateTable = mode == RummyPlayingMode::PrivateTable && (countdown || t.TableStatus.empty());
    if (!quick && !privateTable) return;
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->StartAlertMsg(kWaitingForPlayers, 200, 60, true);
    if (TimeManager::Inst) TimeManager::Inst->CancelTimer("CheckAvailablePlayerAvailable");
    if (privateTable) SetUserInviteCode(t.PrivateTableInviteCode);
}

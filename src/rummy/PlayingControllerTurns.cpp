// The table controller's turn flow after the turn start: discards and their flying card, the discarded-
// cards strip, the rejoin's groups, finish, declare, invalid declaration, time-out and drop.

#include <algorithm>
#include <optional>

#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardManager.h"
#include "rummy/MessageFields.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/SoundManager.h"
#include "shell/VentrosConfig.h"

namespace {

// Carries a turn from the discard through finish, declaration, time-out and drop, turning each
// message into card flights, seat labels and changes of _GameState and _UserStatus. Discards,
// finishes and cards thrown on time-out all go through CardThrow, which takes the card from the
// player's own hand and fills the open or finish slot. CardManager holds the hand, its groups and
// DiscardedCardList, the record behind the open pile. Animations span frames, so code that resumes
// after one fetches CardManager::Inst again before using it. The local player is recognised by
// seat index in some places and by signed-in id in others.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

void setActive(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

// Takes a pointer to member, so the clip is read from the live SoundManager only after the manager
// is known to exist.
void play(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* s = SoundManager::Inst.get()) s->SoundSource(s->*clip);
}

void stopTimeOutSound() {
    if (SoundManager::Inst) SoundManager::Inst->StopTimeOutAudioClip();
}

void closeConfirmation() {
    if (PlayingPopUp::Inst) PlayingPopUp::Inst->ClosePlayingPopUp();
}

// Gives -1 without a manager, which equals no seat numbered zero or higher.
int mySeat() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_MyData.seatIndex : -1;
}

// An empty handle and an object without a CardController both give null, so callers need a single
// test.
CardController* cardOf(const engine::Handle<engine::SceneObject>& o) {
    return o ? o->getComponent<CardController>() : nullptr;
}

engine::Vec3 worldOf(const engine::SceneObject* o) {
    return o ? o->transform().position() : engine::Vec3{};
}

/// A card text that reads, or none (logged with `what`).
std::optional<CardDetail> readCard(const std::optional<std::string>& text, const std::string& what) {
    // Missing text returns without a log entry, because the caller's MessageFields holds that
    // problem; only unreadable text is logged here.
    if (!text) return std::nullopt;
    std::string problem;
    auto card = CardDetail::Read(*text, VentrosConfig::TrimChars(), &problem);
    if (!card) engine::Log::warning(what + " dropped: " + problem);
    return card;
}

/// The seat indexes of "asi", or none when it is no array of whole numbers.
std::optional<std::vector<int>> seatList(const engine::Json& data) {
    const engine::Json* asi = engine::getField(data, "asi");
    if (!asi || !asi->is_array()) return std::nullopt;
    std::vector<int> out;
    for (const engine::Json& e : *asi) {
        const auto n = engine::readInt32(e, VentrosConfig::TrimChars());
        // One bad entry rejects the whole list, so callers never act on part of the seats. An
        // empty array is still a valid, empty list.
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

// A missing flag and an unreadable one both give none, which leaves the default to the caller.
std::optional<bool> readFlag(const engine::Json& data, const char* key) {
    const engine::Json* v = engine::getField(data, key);
    return v ? engine::readBool(*v, VentrosConfig::TrimChars()) : std::nullopt;
}

}  // namespace

// ---- Discards ----

void PlayingController::OnReceiveDiscardCard(const engine::Json& data) {
    // The sound and the buttons are dealt with before the message is checked, so they stop even
    // when the message is then dropped.
    stopTimeOutSound();
    if (PlayingUIRummy* ui = PlayingUIRummy::Inst.get()) {
        ui->ShowFinishBtn(0);
        ui->ShowDiscardBtn(0);
    }
    play(&SoundManager::Card_DiscardClip);
    MessageFields f(data);
    const auto si = f.int32("si");
    const auto uid = f.text("uid");
    const auto text = f.text("card");
    // Past this test the seat, user id and text all hold values, which the dereferences below rely
    // on.
    if (!f.problem().empty()) return engine::Log::warning("\"DSCRD\" dropped: " + f.problem());
    const auto card = readCard(text, "\"DSCRD\"");
    if (!card) return;
    // A flagged discard reaches CardThrow as afterFinish: the card leaves the player's own hand
    // with no flight, no entry in the discard list and no change to the open slot.
    const bool finish = engine::hasField(data, "finish") && readFlag(data, "finish").value_or(false);
    startCoroutine(CardThrow(*uid, *si, card->name, false, finish), "CardThrow");
}

// Strings are taken by value because the coroutine outlives the message they came from. With both
// flags false the card flies to the open slot and is recorded; with both true it flies to the
// finish slot unrecorded; with only afterFinish set it just leaves the hand.
engine::Routine PlayingController::CardThrow(std::string userId, int sitIndex, std::string cardName,
                                             bool finish, bool afterFinish) {
    CardManager* hand = CardManager::Inst.get();
    if (!hand) co_return;
    const std::string sprite = RummyPlayingManager::retruncardname(cardName);
    // Recorded before the first wait, so the list already holds the card while it is still in
    // flight.
    if (!afterFinish) hand->DiscardedCardList.push_back(cardName);
    const engine::Vec3 one{1, 1, 1};
    // A player who is watching or has stood up has no hand in play, so even their own id takes the
    // other branch, where the card flies from the seat.
    const bool own = userId == GS::SignedInPlayerId() && _UserStatus != UserStatus::Watching &&
                     _UserStatus != UserStatus::StandUp;
    if (own) {
        // When the hand has no such card, flight and removal are skipped but the slot below is
        // still filled.
        if (CardController* card = hand->FindGroupcardForName(cardName)) {
            card->SetDrawOrder(-1);
            engine::SceneObject* target = finish ? finishCard.get() : afterFinish ? nullptr : openCard.get();
            if (target) {
                engine::Routine flight =
                    hand->pickCardAndPutCard_Animation(card->transform().position(), worldOf(target), one,
                                                       one, sprite, false, sprite, false, false);
                co_await std::move(flight);
            }
            // The flight lasts several frames and the manager may be gone by its end, so the old
            // pointer must not be used.
            hand = CardManager::Inst.get();
            if (!hand) co_return;
            // A card the hand no longer holds (a repeated message) changes no group.
            hand->TakeCardOutOfHand(cardName, true);
        }
    } else {
        // Loops over a copy because playerList may change while a flight is awaited, which would
        // invalidate the iterators.
        const std::vector<engine::Handle<RummyPlayer>> seats = playerList;
        for (const auto& h : seats) {
            RummyPlayer* seat = h.get();
            if (!seat || seat->_PlayerData.seatIndex != sitIndex) continue;
            engine::SceneObject* target = finish ? finishCard.get() : afterFinish ? nullptr : openCard.get();
            if (target && hand) {
                engine::Routine flight = hand->pickCardAndPutCard_Animation(
                    worldOf(&seat->object()), worldOf(target), one, one, sprite, false, sprite, false, false);
                co_await std::move(flight);
            }
            // Refreshed for the next pass, whose test of hand would otherwise see a stale pointer.
            hand = CardManager::Inst.get();
        }
    }
    hand = CardManager::Inst.get();
    if (CardController* extra = cardOf(ExtraCard); extra && hand) {
        // The extra card leaves the hand unless it still holds a card of the groups.
        bool grouped = false;
        // Compares objects and not names, so only this very card counts as grouped.
        for (const auto& g : hand->card_group_list) {
            for (const auto& c : g) grouped = grouped || c.get() == extra;
        }
        if (!grouped) {
            extra->object().setParent(&object(), true);
            extra->SetDrawOrder(-1, false);
        }
    }
    // A finish arrives with both flags set, so finish has to be tested before afterFinish.
    if (finish) {
        scaleTo(finishCard.get(), 1);
        // The slot's text makes way for the card; OnInvalidDeclare scales it up again.
        scaleTo(FinishSlotText.get(), 0);
        SetOtherCard(cardName, finishCard.get(), CardType::Finish);
    } else if (!afterFinish) {
        scaleTo(openCard.get(), 1);
        SetOtherCard(cardName, openCard.get(), CardType::Open);
    }
}

void PlayingController::SetOtherCard(const std::string& str, engine::SceneObject* obj, CardType card_type) {
    if (CardManager::Inst) CardManager::Inst->SetOtherCard(str, obj, card_type);
}

// Rebuilds the strip from scratch. The old images go before "dscd" is checked, so a message
// without that list leaves the strip empty.
void PlayingController::OnReceiveDicardedCard(const engine::Json& data) {
    stopTimeOutSound();
    CardManager* hand = CardManager::Inst.get();
    if (!hand) return;
    for (const auto& o : hand->discardedList) {
        if (o) engine().destroy(o.get());
    }
    // The handles are dropped along with their objects, so the next rebuild does not go over them
    // again.
    hand->discardedList.clear();
    const engine::Json* texts = engine::getField(data, "dscd");
    if (!texts || !texts->is_array()) return;
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    engine::SceneObject* parent = ui ? ui->DiscardedCardParent.get() : nullptr;
    engine::TemplatePtr tpl = hand->PlayingPrefab("DicardedCard");
    if (!parent || !tpl) return;
    for (const engine::Json& t : *texts) {
        const auto text = engine::trimmedValue(t, VentrosConfig::TrimChars());
        std::string problem;
        const auto card = CardDetail::Read(text, VentrosConfig::TrimChars(), &problem);
        // An unreadable text costs only its own card; the rest of the strip is still built.
        if (!card) {
            engine::Log::warning("a discarded card of \"DC\" is left out: " + problem);
            continue;
        }
        engine::SceneObject* image = engine().instantiate(*tpl, parent);
        if (!image) continue;
        image->transform().setLocalScale({1, 1, 1});
        const bool wild = hand->IsWild(card->type, card->number);
        // The first child is visible on wild cards only. It is scaled both ways so that the result
        // does not depend on the template's state.
        scaleTo(image->child(0), wild ? 1.f : 0.f);
        if (wild) {
            if (auto* rect = image->getComponent<engine::RectTransform>()) rect->setSizeDelta({25, 35});
        }
        if (auto* img = image->getComponent<engine::Image>())
            img->setSprite(GS::Inst ? GS::Inst->GetSprite(card->ImageName()) : nullptr);
        // Kept so that the next message can destroy this image.
        hand->discardedList.emplace_back(image);
    }
}

// Restores the grouping after a rejoin by matching card names to objects already in the hand; no
// card is created here. When the stored groups do not fit, the names in "cards" form a single
// group instead.
void PlayingController::AddCardInGroupList(const engine::Json& data) {
    CardManager* hand = CardManager::Inst.get();
    const engine::Json* stored = engine::getField(data, "gCards");
    if (!hand || !stored) return;
    const std::string chars = VentrosConfig::TrimChars();
    std::vector<CardController*> objects;
    for (const auto& c : hand->my13Card) {
        if (c) objects.push_back(c.get());
    }
    CardController* extra = cardOf(ExtraCard);
    // Searches the dealt cards first and then the extra card, which is how a fourteenth card can
    // be placed. Null means that the hand has no card of that name.
    auto objectFor = [&](const std::string& name) -> CardController* {
        for (CardController* c : objects) {
            if (c->name == name) return c;
        }
        return extra && extra->name == name ? extra : nullptr;
    };
    // Names without an object are left out, and if none match the result has no groups at all, not
    // one empty group.
    auto oneGroupOfCards = [&]() {
        CardManager::Group g;
        if (const engine::Json* cards = engine::getField(data, "cards"); cards && cards->is_array()) {
            for (const engine::Json& t : *cards) {
                if (CardController* c = objectFor(engine::trimmedValue(t, chars))) g.emplace_back(c);
            }
        }
        std::vector<CardManager::Group> groups;
        if (!g.empty()) groups.push_back(std::move(g));
        return groups;
    };
    // An empty array means that no grouping was stored, so the single group is passed on to
    // OnClickShortButton. The fallback further down does not make that call.
    if (stored->is_array() && stored->empty()) {
        hand->card_group_list = oneGroupOfCards();
        hand->OnClickShortButton();
        return;
    }
    // A value of another type leaves the present groups untouched.
    if (!stored->is_array()) return;
    // The stored groups are taken only when each of their cards is in the hand exactly once and they hold
    // the whole hand (13 or 14 cards).
    std::vector<CardManager::Group> groups;
    std::vector<const CardController*> seen;
    bool sound = true;
    for (const engine::Json& group : *stored) {
        if (!group.is_array()) {
            sound = false;
            break;
        }
        CardManager::Group g;
        for (const engine::Json& t : group) {
            CardController* c = objectFor(engine::trimmedValue(t, chars));
            // An unknown card or one already placed spoils the whole stored layout, since keeping
            // the rest would lose a card or show one twice.
            if (!c || std::find(seen.begin(), seen.end(), c) != seen.end()) {
                sound = false;
                break;
            }
            seen.push_back(c);
            g.emplace_back(c);
        }
        if (!sound) break;
        if (!g.empty()) groups.push_back(std::move(g));
    }
    // Groups of 4, 3, 3 and 3 give 13 cards and are kept; 4, 3, 3 and 2 give 12, so the single
    // group replaces them.
    if (!sound || (seen.size() != 13 && seen.size() != 14)) groups = oneGroupOfCards();
    hand->card_group_list = std::move(groups);
}

// ---- Finish and declare ----

void PlayingController::OnReceiveFinishCard(const engine::Json& data) {
    stopTimeOutSound();
    play(&SoundManager::DeclareClip);
    MessageFields f(data);
    const auto si = f.int32("si");
    const auto text = f.text("card");
    const auto t = f.number("t");
    const auto uid = f.text("uid");
    // This test covers "t" as well, which is not used until the countdown at the very end.
    if (!f.problem().empty()) return engine::Log::warning("\"FNS\" dropped: " + f.problem());
    const auto card = readCard(text, "\"FNS\"");
    if (!card) return;
    // The finish ends the turn: the turn start's pending phase change no longer applies.
    stopCoroutine("SetMyTurn");
    startCoroutine(CardThrow(*uid, *si, card->name, true, true), "CardThrow");
    _GameState = GameState::Finish;
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (ui) ui->EnablePlayingBtn(false);
    closeConfirmation();
    const bool ownFinish = *uid == GS::SignedInPlayerId();
    if (ownFinish && CardManager::Inst) CardManager::Inst->CardArrangement();
    const auto asi = seatList(data);
    // The throw has started and the phase is already Finish, so a bad list ends only the declaring
    // part: no labels, no countdown, and the seat timers are left alone.
    if (!asi) return engine::Log::warning("\"FNS\": \"asi\" is no list of seats; nobody declares");
    // The banner names the finisher whoever must declare.
    std::string finisher;
    // A player named P1 gives "P1 has", and the local player gives "You have". If no seat matches,
    // the text stays empty.
    if (const RummyPlayer* seat = SeatOfPlayer(*si))
        finisher = *si == mySeat() ? "You have" : seat->_PlayerData.userName + " has";
    bool mine = false;
    for (int e : *asi) {
        for (const auto& h : playerList) {
            if (h && h->_PlayerData.seatIndex == e) h->ShowStatusLable(1, "DECLARING");
        }
        mine = mine || e == mySeat();
    }
    // Stops both the first and the secondary timer on every seat, whether or not that seat must
    // declare.
    for (const auto& h : playerList) {
        if (h && (h->_TimeState == TimerState::Running || h->_TimeState == TimerState::SecondryTimerRunning))
            h->StopFirstTurnTimer();
    }
    // Seats that need not declare leave here, so their _UserStatus stays as it was.
    if (!mine) return;
    if (ui) ui->ShowDeclareLable(1, finisher);
    _UserStatus = UserStatus::Finish;
    startCoroutine(StartDeclareTimer(static_cast<float>(*t)), "StartDeclareTimer");
}

// Starts the countdown only on a seat that is Allowed and belongs to the signed-in player. The
// seat's own method of the same name does the counting; this coroutine merely lasts one more
// frame.
engine::Routine PlayingController::StartDeclareTimer(float declareTimer) {
    for (const auto& h : playerList) {
        if (h && h->_SeatStatus == SeatStatus::Allowed && h->_PlayerData.userId == GS::SignedInPlayerId())
            h->StartDeclareTimer(declareTimer);
    }
    co_await engine::WaitNextFrame();
}

void PlayingController::ShowFinishGlow(bool isShown) {
    setActive(finishCardGlow.get(), isShown);
}

// Every client labels the declaring seat and stops its timer, but only the declaring player's own
// client changes phase and hides its buttons.
void PlayingController::OnReceiveDeclare(const engine::Json& data) {
    stopTimeOutSound();
    MessageFields f(data);
    const auto si = f.int32("si");
    if (!si) return engine::Log::warning("\"DECL\" dropped: " + f.problem());
    std::string declared;
    for (const auto& h : playerList) {
        if (!h || h->_PlayerData.seatIndex != *si) continue;
        declared = h->_PlayerData.userId;
        h->StopFirstTurnTimer();
        h->ShowStatusLable(1, "DECLARED");
    }
    // If no seat has the index, declared stays empty, and that must not be taken for the local
    // player.
    if (declared.empty() || declared != GS::SignedInPlayerId()) return;
    if (PlayingUIRummy* ui = PlayingUIRummy::Inst.get()) {
        ui->HideAllBtnForNewRound();
        ui->ShowDeclareLable(0, "");
    }
    _GameState = GameState::Declare;
    _UserStatus = UserStatus::Declare;
    if (CardManager::Inst) CardManager::Inst->CardArrangement();
}

// Takes back a refused finish: the finish slot is emptied, its card is shown on the open pile, and
// the seats in "asi" lose their label.
void PlayingController::OnInvalidDeclare(const engine::Json& data) {
    MessageFields f(data);
    const auto ocard = readCard(f.text("ocard"), "\"INDECL\"");
    if (!ocard) {
        // A missing card is logged here and an unreadable one inside readCard, so each failure
        // gives one entry.
        if (!f.problem().empty()) engine::Log::warning("\"INDECL\" dropped: " + f.problem());
        return;
    }
    // Read early but tested only after the slots are restored, so a bad list does not leave the
    // refused card on the finish slot.
    const auto asi = seatList(data);
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->EnablePlayingBtn(true);
    if (engine::SceneObject* slot = finishCard.get()) {
        if (auto* image = slot->getComponent<engine::Image>())
            image->setSprite(GS::Inst ? GS::Inst->GetSprite(CardManager::EmptySlotSprite()) : nullptr);
        scaleTo(slot->child(0), 0);
    }
    scaleTo(FinishSlotText.get(), 1);
    // OnTimeOutThrowCard reads this flag to decide whether a card must come back, so it is cleared
    // together with the picture.
    if (CardController* slot = cardOf(finishCard)) slot->isFinishFill = false;
    scaleTo(openCard.get(), 1);
    SetOtherCard(ocard->name, openCard.get(), CardType::Open);
    // The open pile's top is the card shown, so that the next open-deck pick uncovers the right card.
    if (CardManager* hand = CardManager::Inst.get()) {
        // CardThrow does not record a finishing card, so it is added here. The test of the last
        // entry keeps a repeated message from adding it twice.
        if (hand->DiscardedCardList.empty() || hand->DiscardedCardList.back() != ocard->name)
            hand->DiscardedCardList.push_back(ocard->name);
    }
    if (!asi) return engine::Log::warning("\"INDECL\": \"asi\" is no list of seats");
    for (int e : *asi) {
        for (const auto& h : playerList) {
            if (h && h->_PlayerData.seatIndex == e) h->ShowStatusLable(0, "");
        }
        // Only a player listed in "asi" returns to Playing; for others both phase and status stay
        // as they are.
        if (e == mySeat()) {
            _GameState = GameState::TurnPass;
            _UserStatus = UserStatus::Playing;
        }
    }
}

// ---- Time-out and drop ----

void PlayingController::OnReceiveUserTimeOut(const engine::Json& data) {
    // Everything up to the stopped coroutine runs before any field is read, so the turn ends on
    // screen even if the message is incomplete.
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->HideAllBtn();
    stopTimeOutSound();
    ShowOpenGlow(false);
    setActive(closeCardGlow.get(), false);
    _GameState = GameState::TurnPass;
    // The turn is over: the turn start's pending phase change no longer applies.
    stopCoroutine("SetMyTurn");
    MessageFields f(data);
    // A missing "ctth" counts as empty, which means that the time-out threw no card.
    const std::string thrown = f.text("ctth").value_or("");
    if (!thrown.empty()) {
        const auto si = f.int32("si");
        const auto uid = f.text("uid");
        if (!si || !uid) {
            engine::Log::warning("\"TUT\": the thrown card is not thrown: " + f.problem());
        } else if (readCard(thrown, "\"TUT\"'s thrown card")) {
            startCoroutine(OnTimeOutThrowCard(data), "OnTimeOutThrowCard");
        }
    } else if (f.text("uid").value_or("") == GS::SignedInPlayerId() && CardManager::Inst) {
        // No card is thrown, yet the player's own card on the finish slot goes back into the hand.
        CardManager::Inst->StartFinishReturn();
    }
    if (PlayingPopUp::Inst && PlayingPopUp::Inst->IsOpen()) closeConfirmation();
}

// Owns a copy of the message because it may wait many frames before reading it. The order matters:
// the finish slot is settled first, then the card is thrown.
engine::Routine PlayingController::OnTimeOutThrowCard(engine::Json data) {
    if (CardManager* hand = CardManager::Inst.get()) {
        // A finish move still under way ends first; then the slot's card comes back.
        if (hand->FinishSlotBusy()) {
            // The condition looks the manager up on each test and also ends when it is gone, so
            // the wait cannot hang on a destroyed manager.
            engine::WaitUntil settled(
                [] { return !CardManager::Inst || !CardManager::Inst->FinishSlotBusy(); });
            co_await settled;
        }
        hand = CardManager::Inst.get();
        const CardController* slot = cardOf(finishCard);
        // A card still on the finish slot goes back first, so that CardThrow searches a complete
        // hand for the thrown card.
        if (hand && slot && slot->isFinishFill) {
            engine::Routine back = hand->FinishCardReturnToMyCards();
            co_await std::move(back);
        }
    }
    MessageFields f(data);
    const auto si = f.int32("si");
    const auto ctth = f.text("ctth");
    const auto uid = f.text("uid");
    if (!si || !ctth || !uid) co_return;
    // Set again because other messages may have changed the phase during the waits above.
    _GameState = GameState::TurnPass;
    // The selection is cleared before the throw, so it cannot go on naming a card that has left
    // the hand.
    if (CardManager::Inst) CardManager::Inst->SelectedCard.clear();
    // Both flags are false, so the card is recorded and shown like an ordinary discard.
    engine::Routine thrown = CardThrow(*uid, *si, *ctth, false, false);
    co_await std::move(thrown);
    co_await engine::WaitNextFrame();
}

// Labels the seat that dropped for everyone, then closes down the local player's round if the seat
// is their own.
void PlayingController::OnReceiveUserDrop(const engine::Json& data) {
    play(&SoundManager::DropClip);
    MessageFields f(data);
    const auto si = f.int32("si");
    if (!si) return engine::Log::warning("\"DRC\" dropped: " + f.problem());
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // Only pool and deals tables show points on a drop; on other types "dps" is not even read.
    const bool pointsShown =
        m && (m->_TypeOfRummy == TypeOfRummy::POOL_RUMMY || m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY);
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    for (const auto& h : playerList) {
        RummyPlayer* seat = h.get();
        if (!seat || seat->_PlayerData.seatIndex != *si) continue;
        seat->ShowStatusLable(1, "DROPPED");
        if (pointsShown) {
            const engine::Json* v = engine::getField(data, "dps");
            // A missing or unreadable score is skipped; the rest of the drop goes on.
            if (const auto dps = v ? engine::readDouble(*v, VentrosConfig::TrimChars()) : std::nullopt) {
                // The score is stored in the seat's data as well as shown, so the two agree.
                seat->_PlayerData.userPoint = *dps;
                if (engine::Text* badge = seat->BadgeTextElement())
                    badge->setText(engine::formatRoundTrip(*dps) + " PTS");
                scaleTo(seat->Bg_UserPoint_Chips.get(), 1);
            } else {
                engine::Log::warning("\"DRC\": \"dps\" is missing or no number; the points stay");
            }
        }
        // Another player's drop ends here; vibration, status and buttons concern the local player
        // alone.
        if (*si != mySeat()) continue;
        if (AudioManager::Inst && AudioManager::Inst->isVibrationOn) engine::Vibration::vibrate();
        // The status is changed before the cards are arranged and the buttons hidden, so those
        // calls already run under Drop.
        _UserStatus = UserStatus::Drop;
        if (CardManager::Inst) CardManager::Inst->CardArrangement();
        if (ui) {
            ui->HideAllBtnForNewRound();
            ui->ShowDropView(1);
        }
        seat->ResetTimer();
        // An open confirmation belongs to a turn the player no longer has, so it is closed along
        // with the glows.
        closeConfirmation();
        if (ui) ui->ShowTotalScore(0, "ForUserDrop");
        ShowOpenGlow(false);
        setActive(closeCardGlow.get(), false);
    }
}

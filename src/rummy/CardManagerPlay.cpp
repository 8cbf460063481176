// The hand in play: picks from the decks with their flying card, a card leaving the hand (discard,
// finish), the finish slot's move and return, and the drag feedback, live reorder and drop of a card.

#include <algorithm>
#include <optional>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RectTransformExtensions.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/SoundManager.h"
#include "shell/VentrosConfig.h"

namespace {

constexpr const char* kFlyingCardName = "FlyingCard";
constexpr const char* kPickUpFirst = "Please pick-up card first";
// The travel tween lasts 0.3 s while the card lives 0.4 s, so it rests on its target for 0.1 s
// before it is removed or turned over.
constexpr double kFlightSeconds = 0.3;
constexpr double kFlightLife = 0.4;
constexpr double kTurnSeconds = 0.5;
constexpr double kMoveBackSeconds = 0.1;
// Twice the length of the move back itself, so the tween has ended before the hand is laid out
// again.
constexpr double kMoveBackWait = 0.2;

CardController* cardOf(const engine::Handle<engine::SceneObject>& o) {
    return o ? o->getComponent<CardController>() : nullptr;
}

void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

void setImage(engine::SceneObject& o, const std::string& pictureName) {
    // An object without an Image is left as it is. Without GS the sprite is set to null, which
    // clears the previous picture instead of keeping a stale one.
    if (auto* image = o.getComponent<engine::Image>())
        image->setSprite(GS::Inst ? GS::Inst->GetSprite(pictureName) : nullptr);
}

engine::Vec3 worldOf(const engine::SceneObject* o) {
    return o ? o->transform().position() : engine::Vec3{};
}

float totalWidth() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->TotalWidth : 800;
}

float cardWidth() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->cardWidth : 80;
}

/// The card step of a hand of n cards in g groups; 0 when every group holds one card.
float stepFor(std::size_t n, std::size_t g) {
    if (g == 0 || n <= g) return 0;
    const auto G = static_cast<float>(g);
    // The width left after one full card per group and the gaps between groups is shared by the n
    // - g cards that overlap a neighbour. With the fallback sizes, 14 cards in one group give (800
    // - 80) / 13, about 55.4: the first card stands at x = 40 and the last at 40 + 13 * 55.4 =
    // 760, half a card from the right edge. The layout loops must advance x by this same rule, or
    // the hand no longer fits the width.
    return (totalWidth() - (cardWidth() * G + HandArrangement::kGroupGap * G - HandArrangement::kGroupGap)) /
           static_cast<float>(n - g);
}

// Takes a pointer to member rather than a clip, so the clip is read only once the SoundManager is
// known to exist.
void play(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* s = SoundManager::Inst.get()) s->SoundSource(s->*clip);
}

GameState phase() {
    return PlayingController::Inst ? PlayingController::Inst->_GameState : GameState::None;
}

/// A member of a pick, trimmed; none when missing.
std::optional<std::string> textOf(const engine::Json& data, const char* key) {
    const engine::Json* v = engine::getField(data, key);
    if (!v) return std::nullopt;
    return engine::trimmedValue(*v, VentrosConfig::TrimChars());
}

}  // namespace

// ---- Picks ----

void CardManager::OnReceivePickCardFromCloseDeck(const engine::Json& data) {
    // Both decks share one routine and one coroutine name; the flag alone decides which deck the
    // card leaves and whether its face may be shown.
    startCoroutine(OnPickFromCloseDeck(data, true), "OnPickFromCloseDeck");
}

void CardManager::OnReceivePickCardFromOpenDeck(const engine::Json& data) {
    startCoroutine(OnPickFromCloseDeck(data, false), "OnPickFromCloseDeck");
}

// The Json is taken by value because the routine outlives the call that started it: a reference
// could dangle after the first suspension.
engine::Routine CardManager::OnPickFromCloseDeck(engine::Json data, bool isFromCloseDeck) {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) co_return;
    play(&SoundManager::Card_PickClip);
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowDropBtn(0);
    const char* what = isFromCloseDeck ? "\"PFCD\"" : "\"PFOD\"";
    const engine::Json* siValue = engine::getField(data, "si");
    const auto si = siValue ? engine::readInt32(*siValue, VentrosConfig::TrimChars()) : std::nullopt;
    const auto uid = textOf(data, "uid");
    if (!si || !uid) {
        engine::Log::warning(std::string(what) + " dropped: \"si\" or \"uid\" is missing or unreadable");
        co_return;
    }
    // The player's id alone is not enough. While watching or stood up, a pick under the same id is
    // shown like another seat's, as a plain flight that leaves the hand alone.
    const bool own = *uid == GS::SignedInPlayerId() && t->_UserStatus != UserStatus::Watching &&
                     t->_UserStatus != UserStatus::StandUp;
    // Another seat's closed-deck pick shows only a back: its card is not needed (nor read).
    std::optional<CardDetail> card;
    if (own || !isFromCloseDeck) {
        std::string problem;
        const auto text = textOf(data, "card");
        if (text) card = CardDetail::Read(*text, VentrosConfig::TrimChars(), &problem);
        if (!card) {
            engine::Log::warning(std::string(what) +
                                 " dropped: " + (text ? problem : std::string("\"card\" is missing")));
            co_return;
        }
    }
    // Empty for another seat's closed-deck pick. That flight gets isMyTurn false, so it never
    // turns over and the empty name is never used as a picture.
    const std::string sprite = card ? RummyPlayingManager::retruncardname(card->name) : std::string();
    const std::string back = isFromCloseDeck ? std::string("card_back") : sprite;
    const engine::Vec3 one{1, 1, 1};
    // More than a lookup: for the open deck it also hides the pile's first child and uncovers the
    // card beneath, taking an entry off DiscardedCardList. Call it once per pick, when the flight
    // is about to start; the closed deck has no such effect.
    auto deckStart = [&]() {
        if (isFromCloseDeck) return worldOf(t->closeCard.get());
        if (t->openCard && t->openCard->child(0)) scaleTo(t->openCard->child(0), 0);
        ShowLastCardOnDiscardedCard();
        return worldOf(t->openCard.get());
    };
    // The loop runs over a copy of the handles, so a change to playerList during it cannot
    // invalidate the iteration. A seat that has gone shows as a null handle and is skipped.
    const std::vector<engine::Handle<RummyPlayer>> seats = t->playerList;
    for (const auto& h : seats) {
        RummyPlayer* seat = h.get();
        if (!seat || seat->_SeatStatus != SeatStatus::Allowed || seat->_PlayerData.seatIndex != *si) continue;
        if (!own) {
            const engine::Vec3 from = deckStart();
            engine::Routine flight = pickCardAndPutCard_Animation(
                from, worldOf(&seat->object()), one, one, sprite, isFromCloseDeck, back, false, false);
            // Another seat's flight is started on its own and not awaited, since nothing in this
            // hand depends on its arrival. The player's own flight below is awaited, because the
            // hand is arranged after it.
            startCoroutine(std::move(flight), "pickCardAndPutCard_Animation");
            continue;
        }
        PlayingController* table = PlayingController::Inst.get();
        engine::SceneObject* extra = table ? table->ExtraCard.get() : nullptr;
        if (!table || !extra || !myCards_) {
            engine::Log::warning("the player's pick has no extra card or hand to go to");
            co_return;
        }
        // The pick answers this turn: the turn start's pending phase change must not reopen the pick.
        table->stopCoroutine("SetMyTurn");
        if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowShortBtn(1);
        // The phase changes before the flight rather than after it, so code that asks for the
        // phase during the animation already sees the discard phase.
        table->_GameState = GameState::CardDiscard;
        extra->setParent(myCards_.get(), true);
        scaleTo(extra, 1);
        // The extra card gets its name and face before it joins a group. Joining then sets
        // pickTarget, so both the position below and the flight's destination must be read after
        // AddCardInGroupListWhenPick.
        SetPickCardData(card->name, extra, CardType::Normal);
        AddCardInGroupListWhenPick();
        // The layout has just sent the extra card towards its slot; this puts it where the last
        // card stood before the pick, the same point the flying card heads for. The final
        // arrangement waits until the flight is over.
        extra->transform().setPosition(pickTarget);
        const engine::Vec3 from = deckStart();
        engine::Routine flight = pickCardAndPutCard_Animation(from, pickTarget, one, one, sprite,
                                                              isFromCloseDeck, back, true, false);
        co_await std::move(flight);
        CardArrangement();
        co_await engine::WaitNextFrame();
        co_return;
    }
}

// The last entry of DiscardedCardList is the card on top of the open pile. With entries A, B, C
// the picture becomes B and the list A, B. With one entry or none nothing lies beneath, so the
// empty slot picture is shown and the list is cleared.
void CardManager::ShowLastCardOnDiscardedCard() {
    PlayingController* t = PlayingController::Inst.get();
    engine::SceneObject* open = t ? t->openCard.get() : nullptr;
    if (!open) return;
    const std::size_t n = DiscardedCardList.size();
    if (n >= 2) {
        SetOtherCard(DiscardedCardList[n - 2], open, CardType::Open);
        DiscardedCardList.pop_back();
        return;
    }
    setImage(*open, EmptySlotSprite());
    DiscardedCardList.clear();
}

void CardManager::SetOtherCard(const std::string& str, engine::SceneObject* obj, CardType card_type) {
    CardController* card = obj ? obj->getComponent<CardController>() : nullptr;
    if (!card) return;
    if (SoundManager::Inst) SoundManager::Inst->StopTimeOutAudioClip();
    std::string problem;
    const auto detail = CardDetail::Read(str, VentrosConfig::TrimChars(), &problem);
    // Unreadable text leaves the object with its former picture and fields; nothing on the card is
    // written until the whole text has been parsed.
    if (!detail) return engine::Log::warning("a table card is not shown: " + problem);
    // The mark is cleared first because table objects are reused and may still carry it from the
    // card shown before.
    setWildMark(*card, false);
    setImage(*obj, RummyPlayingManager::retruncardname(detail->name));
    card->type = detail->type;
    card->number = detail->number;
    card->deck = detail->deck;
    card->name = detail->name;
    card->_cardtype = card_type;
    // The card shown as the wild card is marked without asking IsWild; the other kinds are tested
    // by type and number.
    if (card_type == CardType::Wild) {
        card->wildorNot = true;
        setWildMark(*card, true);
        return;
    }
    // This flag is what FinishCardReturnToMyCards checks before giving a card back, so a slot
    // painted by other means would not return its card.
    if (card_type == CardType::Finish) card->isFinishFill = true;
    card->wildorNot = IsWild(detail->type, detail->number);
    setWildMark(*card, card->wildorNot);
}

// The extra card counts as in the hand only while it has a name and hangs directly under the hand
// object. TakeCardOutOfHand moves it under the table object, which turns this false even though
// its name remains.
bool CardManager::extraInHand() const {
    const CardController* extra =
        PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr;
    const engine::Transform* parent = extra ? extra->transform().parent() : nullptr;
    return extra && !extra->name.empty() && parent && myCards_ && &parent->object() == myCards_.get();
}

bool CardManager::inHand(const CardController* card) const {
    for (const auto& group : card_group_list) {
        for (const auto& h : group) {
            if (h.get() == card) return true;
        }
    }
    return false;
}

// Finds the world position of a slot without moving the card. A probe object is placed under the
// hand with the card's anchors and pivot, set to x, and read back. Anchors and pivot must match,
// as the same anchored x means a different world point otherwise. If any piece is missing, the
// card's own position is returned, so it simply stays put.
engine::Vec3 CardManager::slotWorld(const CardController& like, float x) {
    engine::SceneObject* probe = GetPositionObj.get();
    const auto* likeRect = like.getComponent<engine::RectTransform>();
    auto* rect = probe ? probe->getComponent<engine::RectTransform>() : nullptr;
    if (!probe || !rect || !likeRect || !myCards_) return like.transform().position();
    const engine::Transform* parent = probe->transform().parent();
    if (!parent || &parent->object() != myCards_.get()) probe->setParent(myCards_.get(), true);
    if (rect->anchorMin() != likeRect->anchorMin() || rect->anchorMax() != likeRect->anchorMax())
        rect->setAnchors(likeRect->anchorMin(), likeRect->anchorMax());
    if (rect->pivot() != likeRect->pivot()) rect->setPivot(likeRect->pivot());
    rect->setAnchoredPosition3D({x, 0, 0});
    return probe->transform().position();
}

void CardManager::AddCardInGroupListWhenPick() {
    CardController* extra = PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr;
    if (!extra) return;
    // Empty groups go first: the code below calls back() on the last group, which is undefined for
    // an empty vector.
    std::erase_if(card_group_list, [](const Group& g) { return g.empty(); });
    if (card_group_list.empty()) {
        // A pick into a hand without groups (the deal still being shown): the card is a group of its own.
        pickTarget = slotWorld(*extra, cardWidth() / 2);
        card_group_list.push_back(Group{engine::Handle<CardController>(extra)});
    } else {
        const Group& last = card_group_list.back();
        // Read before the new layout shifts the cards, so the target is where the last card stands
        // now. A null last handle falls back to the extra card's own position.
        pickTarget = last.back() ? last.back()->transform().position() : extra->transform().position();
        // A card already in a group is not added again; a second entry would be counted twice and
        // narrow the step for the whole hand.
        if (!inHand(extra)) card_group_list.back().emplace_back(extra);
    }
    SelectedCard.clear();
    CardArranging = true;
    OnResetNormalCard();
    CardArrangementWhenPick();
}

// Lays the groups out from left to right. Each card adds d, and the end of a group takes the last
// d back and adds a full card and the gap, so the final card of a group is not overlapped by the
// next group. A null handle still takes up its slot, in agreement with ReturnCardCount, which
// counts it too.
void CardManager::CardArrangementWhenPick() {
    const float d = stepFor(ReturnCardCount(), card_group_list.size());
    float x = cardWidth() / 2;
    for (const auto& group : card_group_list) {
        int p = 1;
        for (const auto& h : group) {
            if (CardController* card = h.get()) {
                card->MoveCardWhenArrage({x, 0, 0});
                card->SetDrawOrder(p, false);
            }
            ++p;
            x += d;
        }
        x += cardWidth() - d + HandArrangement::kGroupGap;
    }
    // Overrides the order the loop has just given the extra card, so this must come after the loop
    // and before the single Restack that applies the orders to the hand.
    if (CardController* extra =
            PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr)
        extra->SetDrawOrder(-1, false);
    if (myCards_) CardController::Restack(*myCards_);
}

// Flies a temporary card between two world points and removes it. The names are passed by value so
// that they survive the suspensions. Only the player's own closed-deck pick turns over: it travels
// until 0.3 s, starts turning at 0.4 s, shows its face at 0.65 s and is gone at 0.9 s. Other
// flights keep the backcard picture and end at 0.4 s.
engine::Routine CardManager::pickCardAndPutCard_Animation(engine::Vec3 fromPos, engine::Vec3 toPos,
                                                          engine::Vec3 fromScale, engine::Vec3 toScale,
                                                          std::string cardname, bool closedeck,
                                                          std::string backcard, bool isMyTurn,
                                                          bool isWildCard) {
    engine::TemplatePtr tpl = PlayingPrefab("DealCard");
    if (!prefabParent_) prefabParent_ = engine().graph().findAny("PrefabGenerateParent");
    if (!tpl || !prefabParent_) {
        if (!prefabParent_) engine::Log::warning("the rummy table has no \"PrefabGenerateParent\"");
        co_return;
    }
    engine::SceneObject* made = engine().instantiate(*tpl, prefabParent_.get());
    if (!made) co_return;
    // After a wait the object may already be destroyed, so the later steps go through this handle
    // and test it rather than use the raw pointer.
    engine::Handle<engine::SceneObject> card(made);
    made->setName(kFlyingCardName);
    made->transform().setLocalScale(fromScale);
    if (isWildCard) scaleTo(made->child(0), 1);
    setImage(*made, backcard);
    made->transform().setPosition(fromPos);
    engine::Tweens::move(*made, toPos, kFlightSeconds).setEase(engine::Ease::Linear);
    engine::Tweens::scale(*made, toScale, kFlightSeconds).setEase(engine::Ease::Linear);
    // Counted only once the card exists; the early exits above leave the counter untouched and
    // need no matching decrement.
    ++flights_;
    const bool turns = closedeck && isMyTurn;
    // Gone even when this routine is stopped on the way.
    engine().destroy(made, turns ? kFlightLife + kTurnSeconds : kFlightLife);
    co_await engine::WaitSeconds(kFlightLife);
    if (turns && card) {
        scaleTo(card->child(0), 0);
        // The card starts half turned, still showing its back, and the picture is swapped midway
        // through the turn.
        card->transform().setLocalEulerAngles({0, 180, 0});
        engine::Tweens::rotateBy(*card, 0.5f, kTurnSeconds).setEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(kTurnSeconds / 2);
        if (card) {
            setImage(*card, cardname);
            if (isWildCard) scaleTo(card->child(0), 1);
        }
        co_await engine::WaitSeconds(kTurnSeconds / 2);
    }
    if (card) engine().destroy(card.get());
    --flights_;
}

// ---- Leaving the hand ----

bool CardManager::TakeCardOutOfHand(const std::string& name, bool report) {
    // Works on a plain copy of the groups first, so an unknown name returns false with the hand
    // unchanged. The remaining texts are then spread over the thirteen fixed card objects and the
    // groups are rebuilt from those objects. The extra object is thereby freed for the next pick,
    // whichever card was thrown: its own card, if kept, is now shown by one of the thirteen.
    const HandGroups plain = Plain();
    if (!HandArrangement::FindGroupcardForName(plain, name)) return false;
    const HandGroups rest = HandArrangement::RemoveCardFromGroups(plain, name);
    const auto texts = HandArrangement::GroupTexts(rest);
    if (!UpdateMainCardList(texts)) return false;
    // Each card keeps its place on the screen: positions are taken before the objects are repainted.
    ChangeCardPositionDiscardTime();
    SetThirteenCard();
    // A hand that shrinks below thirteen (a card thrown for a player who had not picked) hides the rest.
    for (std::size_t i = _myCardList.size(); i < my13Card.size(); ++i) {
        if (CardController* c = my13Card[i].get()) {
            // The name is cleared as well as the scale, so the lookup by text below cannot match a
            // hidden object.
            c->name.clear();
            scaleTo(&c->object(), 0);
        }
    }
    std::vector<Group> groups;
    groups.reserve(texts.size());
    for (const auto& group : texts) {
        Group g;
        for (const std::string& text : group) {
            for (const auto& h : my13Card) {
                // Objects are matched by card text and the first match wins, so the texts in a
                // hand must be distinct; two equal texts would put the same object in the groups
                // twice.
                if (h && h->name == text) {
                    g.push_back(h);
                    break;
                }
            }
        }
        // A group whose cards were not found is dropped, since other methods call back() on a
        // group without checking it.
        if (!g.empty()) groups.push_back(std::move(g));
    }
    card_group_list = std::move(groups);
    if (PlayingController* t = PlayingController::Inst.get()) {
        if (CardController* extra = cardOf(t->ExtraCard)) {
            extra->object().setParent(&t->object(), true);
            extra->SetDrawOrder(-1, false);
        }
    }
    // Must be set before CardArrangement runs. The finish move passes false here.
    if (!report) canSendGroping = false;
    CardArrangement();
    return true;
}

// ---- Finish slot ----

void CardManager::StartFinishMove() {
    if (FinishSlotBusy()) return;
    // Set here and not only inside the routine, so a return asked for before its first step is
    // queued instead of running alongside it.
    finishMoving_ = true;
    startCoroutine(CardMoveToFinishSlot(FinishcardName), "CardMoveToFinishSlot");
}

void CardManager::StartFinishReturn() {
    // A return during the move is only noted, and CardMoveToFinishSlot runs it when done. Started
    // at once, it would find the slot still unfilled and do nothing, and the move would then fill
    // the slot after all.
    if (finishMoving_) {
        returnAfterMove_ = true;
        return;
    }
    startCoroutine(FinishCardReturnToMyCards(), "FinishCardReturnToMyCards");
}

engine::Routine CardManager::CardMoveToFinishSlot(std::string finishCardName) {
    finishMoving_ = true;
    PlayingController* t = PlayingController::Inst.get();
    CardController* card = FindGroupcardForName(finishCardName);
    if (!t || !card || !t->finishCard) {
        // Nothing has reached the slot, so a queued return has nothing to bring back and is
        // dropped together with the busy flag.
        finishMoving_ = returnAfterMove_ = false;
        co_return;
    }
    card->SetDrawOrder(-1);
    const std::string sprite = RummyPlayingManager::retruncardname(finishCardName);
    const engine::Vec3 one{1, 1, 1};
    engine::Routine flight =
        pickCardAndPutCard_Animation(card->transform().position(), worldOf(t->finishCard.get()), one, one,
                                     sprite, false, sprite, true, false);
    co_await std::move(flight);
    // The table may have gone during the flight, so it is fetched again rather than reused.
    t = PlayingController::Inst.get();
    // The slot is filled only if the card really left the hand; otherwise the same card would
    // appear in both places.
    if (t && TakeCardOutOfHand(finishCardName, false)) {
        scaleTo(t->finishCard.get(), 1);
        scaleTo(t->FinishSlotText.get(), 0);
        SetOtherCard(finishCardName, t->finishCard.get(), CardType::Finish);
    }
    // Cleared before the queued return is awaited, so the slot no longer counts as moving while
    // the card travels back.
    finishMoving_ = false;
    if (returnAfterMove_) {
        returnAfterMove_ = false;
        engine::Routine back = FinishCardReturnToMyCards();
        co_await std::move(back);
    }
}

engine::Routine CardManager::FinishCardReturnToMyCards() {
    PlayingController* t = PlayingController::Inst.get();
    CardController* finish = t ? cardOf(t->finishCard) : nullptr;
    engine::SceneObject* extra = t ? t->ExtraCard.get() : nullptr;
    // Only a filled slot gives a card back: never a second copy, never a card from an empty slot.
    if (!finish || !finish->isFinishFill || finish->name.empty() || !extra || !myCards_ || finishReturning_)
        co_return;
    // Together with the cleared fill flag this stops a second call at the guard above while the
    // first is still in flight.
    finishReturning_ = true;
    finish->isFinishFill = false;
    setWildMark(*finish, false);
    // Copied before the slot is emptied, since the name is still needed for the flight's picture.
    const std::string name = finish->name;
    CardController* extraCard = extra->getComponent<CardController>();
    // With no groups pickTarget keeps its earlier value here; AddCardInGroupListWhenPick sets it
    // anew before the flight uses it.
    if (!card_group_list.empty() && card_group_list.back().back())
        pickTarget = card_group_list.back().back()->transform().position();
    extra->transform().setPosition(pickTarget);
    extra->setParent(myCards_.get(), true);
    scaleTo(extra, 1);
    SetPickCardData(name, extra, CardType::Normal);
    // The card joins the groups before the flight, so the hand counts it again at once; the flying
    // card is only the picture of that change.
    AddCardInGroupListWhenPick();
    ShowEmptyFinishSlot();
    const std::string sprite = RummyPlayingManager::retruncardname(name);
    const engine::Vec3 one{1, 1, 1};
    engine::Routine flight = pickCardAndPutCard_Animation(finish->transform().position(), pickTarget, one,
                                                          one, sprite, false, sprite, true, false);
    co_await std::move(flight);
    if (extraCard) CardArrangement();
    finishReturning_ = false;
    co_await engine::WaitNextFrame();
}

// ---- Drag and drop ----

std::size_t CardManager::ReturnCardCount(const std::vector<Group>& card_list) const {
    std::size_t n = 0;
    for (const auto& group : card_list) n += group.size();
    return n;
}

bool CardManager::rectOverlaps(const CardController& rectTrans1, const CardController& rectTrans2) const {
    const auto* a = rectTrans1.getComponent<engine::RectTransform>();
    const auto* b = rectTrans2.getComponent<engine::RectTransform>();
    // The last argument makes rectangle sizes positive before the test, so a mirrored or
    // negatively scaled card still overlaps. The open deck and finish slot tests do without it.
    return a && b && RectTransformExtensions::Overlaps(*a, *b, true);
}

bool CardManager::CheckCardGroupingOverLap(const CardController& drag_rect) const {
    for (const auto& group : card_group_list) {
        for (const auto& h : group) {
            if (h && h.get() != &drag_rect && rectOverlaps(drag_rect, *h)) return true;
        }
    }
    return false;
}

namespace {
bool overlapsObject(const CardController& card, const engine::SceneObject* o) {
    const auto* a = card.getComponent<engine::RectTransform>();
    const auto* b = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return a && b && RectTransformExtensions::Overlaps(*a, *b);
}
}  // namespace

bool CardManager::CheckCardOpenDeckOverLap(const CardController& drag_rect) const {
    return PlayingController::Inst && overlapsObject(drag_rect, PlayingController::Inst->openCard.get());
}

bool CardManager::CheckCardFinishOverLap(const CardController& drag_rect) const {
    return PlayingController::Inst && overlapsObject(drag_rect, PlayingController::Inst->finishCard.get());
}

CardController* CardManager::CheckCardDragOverlap(const CardController& drag_rect) const {
    const auto* dragged = drag_rect.getComponent<engine::RectTransform>();
    if (!dragged) return nullptr;
    CardController* found = nullptr;
    for (const auto& group : card_group_list) {
        for (const auto& h : group) {
            CardController* c = h.get();
            if (!c || c == &drag_rect) continue;
            const auto* r = c->getComponent<engine::RectTransform>();
            if (r && RectTransformExtensions::Overlaps(*dragged, *r)) {
                found = c;
                // Leaves only the inner loop, so a later group can replace the result. If the
                // dragged card touches cards in the first and third groups, the one from the third
                // is returned.
                break;
            }
        }
    }
    return found;
}

namespace {
/// A table object's world rectangle overlaps `dragged` (the dragged card's), strictly.
bool overlapsObject(const engine::Rect& dragged, const engine::SceneObject* o) {
    const auto* r = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return r && RectTransformExtensions::Overlaps(dragged, RectTransformExtensions::WorldRect(*r));
}
}  // namespace

// A pointer move asks what CheckCardGroupingOverLap, CheckCardOpenDeckOverLap, CheckCardFinishOverLap and
// CheckCardDragOverlap answer, in one pass: each world rectangle (a walk up the parent chain) is measured
// once, and the hand is scanned from its last group, whose first overlapping card is the one the live
// reorder takes. A card found there overlaps as well with the sizes made positive, so the scan stops.
void CardManager::DragFeedback(CardController& dragged) {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return;
    const bool discardPhase = t->_GameState == GameState::CardDiscard;
    const auto* rect = dragged.getComponent<engine::RectTransform>();
    const engine::Rect own = rect ? RectTransformExtensions::WorldRect(*rect) : engine::Rect{};
    const engine::Rect ownPositive = RectTransformExtensions::Positive(own);
    // overHand and target answer different questions: a card that overlaps only with sizes made
    // positive keeps the table glows away but starts no reorder, so the scan goes on looking for a
    // target.
    bool overHand = false;
    CardController* target = nullptr;
    for (auto g = card_group_list.rbegin(); rect && g != card_group_list.rend() && !target; ++g) {
        for (const auto& h : *g) {
            CardController* c = h.get();
            if (!c || c == &dragged) continue;
            const auto* r = c->getComponent<engine::RectTransform>();
            if (!r) continue;
            const engine::Rect other = RectTransformExtensions::WorldRect(*r);
            if (RectTransformExtensions::Overlaps(own, other)) {
                target = c;
                overHand = true;
                break;
            }
            overHand = overHand || RectTransformExtensions::Overlaps(
                                       ownPositive, RectTransformExtensions::Positive(other));
        }
    }
    // The order of the branches is the priority: hand, open deck, finish slot, then empty table.
    // CheckOverLapLogic uses the same order on the drop, so the glow matches where the card would
    // go.
    if (overHand) {
        t->ShowFinishGlow(false);
    } else if (rect && overlapsObject(own, t->openCard.get())) {
        if (discardPhase) t->ShowOpenGlow(true);
    } else if (rect && overlapsObject(own, t->finishCard.get())) {
        // Finishing needs the picked card in hand, thirteen plus one, and the discard phase.
        // Otherwise the glow is turned off even while the card hovers over the slot.
        t->ShowFinishGlow(ReturnCardCount() == 14 && discardPhase);
    } else {
        t->ShowFinishGlow(false);
        if (discardPhase) t->ShowOpenGlow(false);
    }
    // Comes last because it changes the groups that were scanned and counted above.
    if (target) ArrangeCardWhenDrag(dragged, *target);
}

// Moves the dragged card next to the one it overlaps, on the side it comes from. In a group A, B,
// C with A dragged onto C from the left, at is 1; A is taken out, leaving B, C, and goes back in
// at 1, giving B, A, C. The two cards must differ, which DragFeedback ensures by skipping the
// dragged one.
void CardManager::ArrangeCardWhenDrag(CardController& cardInHand, CardController& cardToReplace) {
    std::size_t i = 0, j = 0;
    bool found = false;
    for (std::size_t g = 0; g < card_group_list.size() && !found; ++g) {
        for (std::size_t p = 0; p < card_group_list[g].size(); ++p) {
            if (card_group_list[g][p].get() == &cardToReplace) {
                i = g;
                j = p;
                found = true;
                break;
            }
        }
    }
    if (!found) return;
    const Group& target = card_group_list[i];
    enum class Where { At, End } where = Where::At;
    std::size_t at = 0;
    if (cardInHand.Anchored().x < cardToReplace.Anchored().x) {
        at = j > 0 ? j - 1 : 0;  // as the hand has always done: the slot left of the target's neighbour
        if (target[at].get() == &cardInHand) return;
    } else if (j + 1 < target.size()) {
        // Already in the wanted slot: returning here spares a new layout for every further pointer
        // move over the same card.
        if (target[j + 1].get() == &cardInHand) return;
        at = j + 1;
    } else {
        where = Where::End;
    }
    for (Group& g : card_group_list) std::erase_if(g, [&](const auto& h) { return h.get() == &cardInHand; });
    std::erase_if(card_group_list, [](const Group& g) { return g.empty(); });
    // Removing the dragged card may have emptied its group and shifted the indexes, so i is stale
    // and the target's group is looked up again.
    Group& into = card_group_list[static_cast<std::size_t>(GetCardGroupIndex(cardToReplace))];
    const std::size_t pos = where == Where::End ? into.size() : std::min(at, into.size());
    into.insert(into.begin() + static_cast<std::ptrdiff_t>(pos), engine::Handle<CardController>(&cardInHand));
    layOutWhileDragging(&cardInHand);
}

void CardManager::layOutWhileDragging(const CardController* dragged) {
    const float d = stepFor(ReturnCardCount(), card_group_list.size());
    float x = cardWidth() / 2;
    for (const auto& group : card_group_list) {
        int p = 1;
        for (const auto& h : group) {
            if (CardController* card = h.get()) {
                if (card != dragged) {
                    card->SetAnchored({x, 0, 0});
                    card->playerStartPos = card->transform().position();
                } else {
                    // The dragged card stays under the pointer; only its recorded start position
                    // follows the slot now kept open for it, which slotWorld works out without
                    // touching the card.
                    card->playerStartPos = slotWorld(*card, x);
                }
                card->SetDrawOrder(p, false);
            }
            ++p;
            x += d;
        }
        x += cardWidth() - d + HandArrangement::kGroupGap;
    }
    if (myCards_) CardController::Restack(*myCards_);
}

void CardManager::OnResetDragCard(CardController* card) {
    DragResetCard.raise(card);
}

// Settles a drop in the order hand, open deck, finish slot, empty table. A drop on the hand
// regroups the card, and an accepted discard or finish ends the routine at once. Whatever is left
// slides the card back to targetPos and lays out the hand.
engine::Routine CardManager::CheckOverLapLogic(engine::Handle<CardController> drag_rect,
                                               engine::Vec3 targetPos) {
    CardController* card = drag_rect.get();
    if (!card) co_return;
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (CheckCardGroupingOverLap(*card)) {
        for (std::size_t g = 0; g < card_group_list.size(); ++g) {
            CardController* into = nullptr;
            for (const auto& h : card_group_list[g]) {
                CardController* c = h.get();
                if (c && c->object().name() != card->object().name() && rectOverlaps(*c, *card)) {
                    into = c;
                    break;
                }
            }
            // Called after the inner scan has ended, so no iterator into a group is held across
            // the regrouping; the outer loop goes by index and reads the size again each round.
            if (into) RemoveFromListAndAddIndex(*into, *card);
        }
        co_await engine::WaitSeconds(0);
        co_return;
    }
    const bool discardPhase = phase() == GameState::CardDiscard;
    const bool fullHand = ReturnCardCount() == 14;
    bool back = false;
    if (CheckCardOpenDeckOverLap(*card)) {
        if (discardPhase && fullHand && ui) {
            // The name is stored before SendDiscard, which receives no card as an argument.
            DiscardName = card->name;
            ui->SendDiscard();
            co_await engine::WaitSeconds(0);
            co_return;
        }
        if (phase() == GameState::CardPick && ui) ui->StartAlertMsg(kPickUpFirst, 200, 3, true);
        back = true;
    } else if (CheckCardFinishOverLap(*card)) {
        // The dropped card is the one that finishes, whatever else is raised.
        if (discardPhase && fullHand && ui && ui->StartFinish(card->name)) {
            co_await engine::WaitSeconds(0);
            co_return;
        }
        back = true;
    } else {
        DisableCardSelction();
        back = true;
    }
    if (!back) co_return;
    engine::Tweens::move(card->object(), targetPos, kMoveBackSeconds).setEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(kMoveBackWait);
    CardArrangement();
    co_await engine::WaitNextFrame();
}

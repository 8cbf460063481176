/*
 * Plays the deal with short-lived copies of a card back, never moving the real cards.
 * StartCardDistribution starts StartCardDealing, which runs one dealingCardAnimation for each
 * allowed seat, and two seconds later starts ShowCardAnimationForUser. That routine fills
 * cardList, whose indexes must match the hand's my13Card, because DestroyOnbject uses one index
 * for both. Objects that must outlast a wait are mostly passed as handles and tested again on
 * resuming.
 */
#include "rummy/CardAnimationController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "shell/GS.h"
#include "shell/SoundManager.h"

namespace {

constexpr const char* kThrowAwayName = "dealCardPrefab";

void play(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* s = SoundManager::Inst.get()) s->SoundSource(s->*clip);
}

}  // namespace

// Null when the hand manager, the template or the new object is not there; callers must test the
// result.
engine::SceneObject* CardAnimationController::makeCard(engine::SceneObject& parent) {
    if (!CardManager::Inst) return nullptr;
    engine::TemplatePtr tpl = CardManager::Inst->PlayingPrefab("DealCard");
    if (!tpl) return nullptr;
    engine::SceneObject* card = engine().instantiate(*tpl, &parent);
    if (!card) return nullptr;
    card->setName(kThrowAwayName);
    if (auto* image = card->getComponent<engine::Image>())
        image->setSprite(GS::Inst ? GS::Inst->GetSprite("card_back") : nullptr);
    return card;
}

engine::Routine CardAnimationController::StartCardDistribution() {
    startCoroutine(StartCardDealing(), "StartCardDealing");
    co_await engine::WaitSeconds(2);
    // Looked up after the wait, so the seat and deck are the ones present when the cover starts.
    // The last dealt card leaves at about 1.2 s and has shrunk away 0.6 s later, just before this
    // point.
    PlayingController* t = PlayingController::Inst.get();
    engine::Handle<engine::SceneObject> own;
    if (t && t->SeatAt(0)) own = engine::Handle<engine::SceneObject>(&t->SeatAt(0)->object());
    engine::Handle<engine::SceneObject> close = t ? t->closeCard : engine::Handle<engine::SceneObject>();
    startCoroutine(ShowCardAnimationForUser(close, own), "ShowCardAnimationForUser");
}

engine::Routine CardAnimationController::StartCardDealing() {
    PlayingController* t = PlayingController::Inst.get();
    if (!t || !t->closeCard) co_return;
    engine::Handle<engine::SceneObject> close = t->closeCard;
    // The deck is moved to x 0 before the seat routines start, since they read its position for
    // each card they launch. Without a RectTransform the local position is changed instead,
    // keeping y and z.
    if (auto* rect = close->getComponent<engine::RectTransform>()) {
        rect->setAnchoredX(0);
    } else {
        const engine::Vec3 p = close->transform().localPosition();
        close->transform().setLocalPosition({0, p.y, p.z});
    }
    if (CardManager::Inst) CardManager::Inst->ShowCloseDeck({1, 1, 1});
    for (const auto& seat : t->playerList) {
        if (seat && seat->_SeatStatus == SeatStatus::Allowed)
            startCoroutine(dealingCardAnimation(close, engine::Handle<engine::SceneObject>(&seat->object())),
                           "dealingCardAnimation");
    }
    co_await engine::WaitNextFrame();
}

engine::Routine CardAnimationController::dealingCardAnimation(engine::Handle<engine::SceneObject> startPos,
                                                              engine::Handle<engine::SceneObject> targetPos) {
    for (int i = 0; i < kCardsPerSeat; ++i) {
        // Either end may be destroyed during the wait of the round before, so both handles are
        // tested for each card.
        if (!startPos || !targetPos) co_return;
        engine::SceneObject* card = makeCard(*startPos);
        if (!card) co_return;
        engine::Tweens::scale(*card, {0.7f, 0.7f, 0.7f}, 3).setEase(engine::Ease::OutElastic);
        card->transform().setPosition(startPos->transform().position());
        // The flight is set to 2 s but the card is gone after 0.6 s. The ease covers most of the
        // way early, so the card still gets close to the seat.
        engine::Tweens::move(*card, targetPos->transform().position(), 2).setEase(engine::Ease::OutExpo);
        // Starting after half a second, the shrink replaces the growth: the card vanishes in flight.
        engine::Tweens::scale(*card, {0, 0, 0}, 0.1).setDelay(0.5);
        play(&SoundManager::Card_DistributionClip);
        co_await engine::WaitSeconds(kCardGap);
        // The gap already waited is taken off: 4.9 s remain of the 5 s.
        engine().destroy(card, kThrowAwaySeconds - kCardGap);
    }
    co_await engine::WaitNextFrame();
}

engine::Routine CardAnimationController::ShowCardAnimationForUser(
    engine::Handle<engine::SceneObject> /*fromPos*/, engine::Handle<engine::SceneObject> toPos) {
    cardList.clear();
    CardManager* hand = CardManager::Inst.get();
    if (!hand || !toPos) co_return;
    for (std::size_t i = 0; i < hand->my13Card.size(); ++i) {
        CardController* real = hand->my13Card[i].get();
        engine::SceneObject* card = real ? makeCard(*toPos) : nullptr;
        if (card) {
            card->transform().setLocalScale({1, 1, 1});
            card->transform().setPosition(real->transform().position());
            engine().destroy(card, kThrowAwaySeconds);
        }
        // A null entry is stored too, for an empty hand slot or a failed copy, so that index i
        // still means my13Card[i].
        cardList.emplace_back(card);
    }
    play(&SoundManager::Card_FlipClip);
    // The signed counter lets the loop end after index 0, and an empty list starts at -1 and does
    // nothing. With thirteen cards, index 12 turns first and index 0 about 1.2 s later, well
    // inside the 5 s limit set above.
    for (int i = static_cast<int>(cardList.size()) - 1; i >= 0; --i) {
        if (engine::SceneObject* card = cardList[static_cast<std::size_t>(i)].get())
            engine::Tweens::rotateBy(*card, 0.3f, 0.2).setEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(kCardGap);
        startCoroutine(DestroyOnbject(i, 0), "DestroyOnbject");
    }
}

engine::Routine CardAnimationController::DestroyOnbject(int index, int /*shortingLayer*/) {
    co_await engine::WaitSeconds(0.05);
    const auto i = static_cast<std::size_t>(index);
    // The wait may have outlived the card or the list's contents, so the range and the handle are
    // both tested.
    if (i < cardList.size() && cardList[i]) engine().destroy(cardList[i].get());
    CardManager* hand = CardManager::Inst.get();
    // While the flag is set, the uncovered card gets its place in the stack: index 0 gets order 1,
    // index 12 gets order 13, so cards further right lie on top.
    if (hand && hand->StartCarddealanim && i < hand->my13Card.size()) {
        if (CardController* real = hand->my13Card[i].get()) real->SetDrawOrder(index + 1);
    }
}

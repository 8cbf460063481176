/*
 * Turns pointer events on a card into deck requests, selection changes and drags, and moves and
 * stacks the card for the hand. The table's _GameState decides what a press may do, and the hand's
 * SelectedCard must agree with each card's select flag. A drag runs in order: OnStartDrag arms it,
 * OnDrag makes it real past a threshold, and OnPointerUp passes the drop to the hand. It relies on
 * MoveCard having recorded the home slot beforehand.
 */
#include "rummy/CardController.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"

namespace {

constexpr const char* kJokerRefused = "Oops! You cannot pick a discarded joker card";
constexpr const char* kAlreadyPicked =
    "You\u2019ve already picked a card. Discard a card & wait for next turn to pick another.";
constexpr const char* kWaitForTurn = "Please wait for your turn";

bool tutorial() {
    return RummyPlayingManager::Inst && RummyPlayingManager::Inst->_GameModeType == GameModeType::Tutorial;
}

void alert(const char* msg, float width) {
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->StartAlertMsg(msg, width, 3, true);
}

/// A press that the table ignores: a second finger on a phone, the declare phase, a layout running, or a
/// player out of the deal.
bool pressIgnored() {
    // On a phone, a count of zero is refused as well as two or more.
    if (engine::Device::isPhone() && engine::Input::current().touchCount() != 1) return true;
    const PlayingController* t = PlayingController::Inst.get();
    // OnPointerDown dereferences the controller right after this test, so a missing one has to
    // count as ignored.
    if (!t) return true;
    if (t->_GameState == GameState::Declare) return true;
    if (CardManager::Inst && CardManager::Inst->CardArranging) return true;
    return t->_UserStatus == UserStatus::Drop || t->_UserStatus == UserStatus::Watching ||
           t->_UserStatus == UserStatus::StandUp;
}

/// A deck tap outside the pick phase.
void outOfPhase(GameState s) {
    if (s == GameState::CardDiscard) return alert(kAlreadyPicked, 200);
    // The remaining states give no message at all.
    if (s == GameState::TurnPass || s == GameState::None) alert(kWaitForTurn, 200);
}

void pick(PlayingController& t, engine::Json envelope) {
    // The phase moves on before the server answers, so a second tap on either deck gets the
    // "already picked" alert instead of sending another request.
    t._GameState = GameState::CardDiscard;
    t.ShowOpenGlow(false);
    t.ShowCloseGlow(false);
    SocketHandler::Send(envelope);
}

}  // namespace

void CardController::OnEnable() {
    // The flag keeps a repeated enable from adding the handler twice, and OnDisable removes it
    // only if it was added.
    if (!subscribed_) CardManager::ResetNormalCard.add(this, &CardController::ResetCard);
    subscribed_ = true;
}

void CardController::OnDisable() {
    if (subscribed_) CardManager::ResetNormalCard.remove(this, &CardController::ResetCard);
    subscribed_ = false;
}

void CardController::OnPointerDown() {
    if (pressIgnored()) return;
    PlayingController& t = *PlayingController::Inst;
    switch (_cardtype) {
        case CardType::Close:
            if (tutorial()) return;
            if (t._GameState != GameState::CardPick) return outOfPhase(t._GameState);
            pick(t, SocketEventManager::PFCD());
            return;
        case CardType::Open: {
            if (tutorial()) return;
            if (t._GameState != GameState::CardPick) return outOfPhase(t._GameState);
            // While canPickFirstCard is set, a joker-like card may be taken from the open deck;
            // otherwise it is refused before the phase changes, so the player can still pick
            // elsewhere.
            const bool firstPick = RummyPlayingManager::Inst && RummyPlayingManager::Inst->canPickFirstCard;
            const bool joker = CardManager::Inst && CardManager::Inst->IsJokerLike(*this);
            if (joker && !firstPick) return alert(kJokerRefused, 320);
            pick(t, SocketEventManager::PFOD());
            return;
        }
        case CardType::Normal:
            if (t._GameState != GameState::Declare && !tutorial()) CardSelect();
            return;
        case CardType::Wild:
        case CardType::Finish:
            return;
    }
}

void CardController::OnPointerClick() {
    PlayingController* t = PlayingController::Inst.get();
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (!t || !ui || !CardManager::Inst || t->_GameState != GameState::CardDiscard) return;
    // The press has already toggled the card, so the size includes this tap: one selected card
    // shows both buttons, a second tapped card makes two and hides them.
    const float scale = CardManager::Inst->SelectedCard.size() == 1 ? 1.f : 0.f;
    ui->ShowDiscardBtn(scale);
    ui->ShowFinishBtn(scale);
}

// The flag and the list change together, at once, while the tween only catches up visually. Code
// that reads the selection during those 0.05 s already sees the new state.
void CardController::CardSelect() {
    CardManager* hand = CardManager::Inst.get();
    if (!hand) return;
    const engine::Vec3 from = Anchored();
    auto& selected = hand->SelectedCard;
    if (select) {
        select = false;
        engine::Tweens::value(object(), from, {from.x, 0, 0}, kRaiseSeconds,
                              [this](engine::Vec3 v) { CardDown(v); });
        std::erase_if(selected, [this](const auto& h) { return h.get() == this; });
    } else {
        select = true;
        engine::Tweens::value(object(), from, {from.x, kRaiseHeight, 0}, kRaiseSeconds,
                              [this](engine::Vec3 v) { CardUp(v); });
        selected.emplace_back(this);
    }
    PlayingController* t = PlayingController::Inst.get();
    // Holding fourteen or more cards in the idle phase means one must go, so selecting a card
    // moves the table to the discard phase.
    if (t && t->_GameState == GameState::None && hand->ReturnCardCount() >= 14)
        t->_GameState = GameState::CardDiscard;
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowGroupBtn(selected.size() >= 2 ? 1.f : 0.f);
}

void CardController::ResetCard() {
    // An object showing no card keeps its place and its flag.
    if (_cardtype != CardType::Normal || name.empty()) return;
    select = false;
    const engine::Vec3 p = Anchored();
    SetAnchored({p.x, 0, p.z});
    if (CardManager::Inst)
        std::erase_if(CardManager::Inst->SelectedCard, [this](const auto& h) { return h.get() == this; });
}

void CardController::MoveCardWhenArrage(engine::Vec3 target, float /*value*/) {
    engine::Tweens::value(object(), Anchored(), target, kLayoutMoveSeconds,
                          [this](engine::Vec3 v) { MoveCard(v); });
}

void CardController::MoveCard(engine::Vec3 position) {
    SetAnchored(position);
    // Both fields take the same world point: playerStartPos goes to the hand on a drop,
    // moveposition is the base of a drag. CardUp and CardDown leave them alone, so a raised card's
    // home is still its lowered slot.
    playerStartPos = moveposition = transform().position();
}

void CardController::CardUp(engine::Vec3 target) {
    SetAnchored(target);
}

void CardController::CardDown(engine::Vec3 target) {
    SetAnchored(target);
}

engine::Vec3 CardController::Anchored() const {
    if (const auto* rect = getComponent<engine::RectTransform>()) return rect->anchoredPosition3D();
    return transform().localPosition();
}

void CardController::SetAnchored(engine::Vec3 p) {
    if (auto* rect = getComponent<engine::RectTransform>()) return rect->setAnchoredPosition3D(p);
    transform().setLocalPosition(p);
}

void CardController::SetDrawOrder(int order, bool restack) {
    drawOrder = order;
    // Passing false lets a caller set several orders first and call Restack once.
    if (!restack) return;
    if (engine::Transform* parent = transform().parent()) Restack(parent->object());
}

void CardController::Restack(engine::SceneObject& parent) {
    // Gathered into a separate list first, because setAsLastSibling changes the children being
    // walked.
    std::vector<CardController*> cards;
    for (engine::SceneObject* c : parent.children()) {
        if (auto* card = c->getComponent<CardController>()) cards.push_back(card);
    }
    std::stable_sort(cards.begin(), cards.end(), [](const CardController* a, const CardController* b) {
        return a->drawOrder < b->drawOrder;
    });
    // Sending each card to the end in rising order leaves the highest on top: orders 3, 1, 2 end
    // as 1, 2, 3. Children without a CardController end up beneath the cards.
    for (CardController* card : cards) card->object().setAsLastSibling();
}

engine::Vec3 CardController::PointerWorld() const {
    const engine::Input& in = engine::Input::current();
    // A touch wins over the mouse. With no main camera, the raw screen coordinates are returned as
    // they are.
    const engine::Vec2 screen = in.touchCount() > 0 ? in.touch(0).position : in.mousePosition();
    if (const engine::Camera* cam = engine::Camera::main(engine()))
        return cam->screenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

void CardController::OnStartDrag() {
    if (pressIgnored() || _cardtype != CardType::Normal) return;
    dragStart = true;
    mouseStartPos = PointerWorld();
}

void CardController::OnDrag() {
    if (tutorial()) return;
    // These guards repeat most of pressIgnored but leave out CardArranging: returning early on a
    // running layout would skip the code below that gives the drag up.
    if (engine::Device::isPhone() && engine::Input::current().touchCount() != 1) return;
    const PlayingController* t = PlayingController::Inst.get();
    CardManager* hand = CardManager::Inst.get();
    if (!t || !hand || t->_GameState == GameState::Declare) return;
    if (t->_UserStatus == UserStatus::Drop || t->_UserStatus == UserStatus::Watching ||
        t->_UserStatus == UserStatus::StandUp)
        return;
    const engine::Vec3 pointer = PointerWorld();
    if (dragging) {
        // Adding the pointer's travel to the home slot keeps the grip point: pressed at x 2, now
        // at 3.5, with home x 10, the card stands at 11.5.
        transform().setPosition(pointer - mouseStartPos + moveposition);
        if (hand->CardArranging) {
            // A layout is running: the drag is given up, the layout puts the card back.
            dragging = dragStart = false;
            return;
        }
        hand->DragFeedback(*this);
    }
    // Tested after the follow step, so the event that crosses the threshold only starts the drag
    // and the card first moves on the next one. A travel of exactly 0.5 does not start it.
    if (_cardtype == CardType::Normal && dragStart && !dragging &&
        (pointer - mouseStartPos).magnitude() > kDragThreshold) {
        // Called before dragging is set, so Dragging() still answers false during this call.
        hand->OnResetDragCard(this);
        dragging = true;
        dragStart = false;
    }
}

void CardController::OnPointerUp() {
    // Disarmed on every release, so a tap that never passed the threshold cannot become a drag
    // later.
    dragStart = false;
    if (_cardtype != CardType::Normal || !dragging) return;
    dragging = false;
    if (PlayingController::Inst) PlayingController::Inst->ShowFinishGlow(false);
    mouseStartPos = {};
    // Started on the hand, not on this card, which is passed as a handle along with the home slot
    // to return to.
    if (CardManager* hand = CardManager::Inst.get())
        hand->startCoroutine(hand->CheckOverLapLogic(engine::Handle<CardController>(this), playerStartPos),
                             "CheckOverLapLogic");
}

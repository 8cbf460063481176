/*
 * Keeps the player's hand as groups of card objects and turns each change to it into moved cards,
 * labels, a score and a report. Most changes take the same path: Plain() copies the groups into
 * plain values and numbers every live card in slots_, HandArrangement computes new groups from
 * those values, and Apply() uses the numbers to put the card objects back. CardArrangement() then
 * runs that cycle once more to lay the hand out, so callers change the groups first and call it
 * last. Slot numbers hold only until the next Plain(), which renumbers everything. Dealt texts go
 * through _myCardList and are painted onto the objects by index, with the wild marks read from the
 * indicator on the table at that moment.
 */
#include "rummy/CardManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "rummy/HandHooks.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"

namespace {

constexpr float kCloseDeckX = -78.2f;
constexpr double kArrangingSeconds = 0.2;

// Null is accepted, so callers can pass the result of child(0) or of a handle's get() without
// testing it first.
void scaleTo(engine::SceneObject* o, engine::Vec3 s) {
    if (o) o->transform().setLocalScale(s);
}

void scaleTo(engine::SceneObject* o, float s) {
    scaleTo(o, engine::Vec3{s, s, s});
}

// Null covers both an empty handle and an object without a CardController, so callers need one
// test for the two cases.
CardController* cardOf(const engine::Handle<engine::SceneObject>& o) {
    return o ? o->getComponent<CardController>() : nullptr;
}

float totalWidth() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->TotalWidth : 800;
}

float cardWidth() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->cardWidth : 80;
}

void setImage(engine::SceneObject& o, const std::string& pictureName) {
    auto* image = o.getComponent<engine::Image>();
    if (!image) return;
    // Without a GS instance the sprite is set to null, so the old picture does not stay on the
    // object.
    image->setSprite(GS::Inst ? GS::Inst->GetSprite(pictureName) : nullptr);
}

}  // namespace

// MyCards has to be found before AddMy13Card, which reads its children. The hooks capture nothing
// and look up Inst on each call, so a hook called while there is no manager does nothing.
void CardManager::Awake() {
    const engine::SceneObject& root = object();
    myCards_ = FindInChildren(root, "MyCards");
    GetPositionObj = FindInChildren(root, "GetPosition");
    groupTypeParent_ = FindInChildren(root, "GroupTypeParent");
    AddMy13Card();
    HandHooks::Group = [] {
        if (Inst) Inst->SetCardGroup();
    };
    HandHooks::Sort = [] {
        if (Inst) Inst->OnClickShortButton();
    };
    HandHooks::LayOut = [] {
        if (Inst) Inst->CardArrangement();
    };
    HandHooks::MoveToFinishSlot = [] {
        if (Inst) Inst->StartFinishMove();
    };
    HandHooks::ReturnFinishCard = [] {
        if (Inst) Inst->StartFinishReturn();
    };
}

void CardManager::Start() {
    if (!labelTemplate_) labelTemplate_ = PlayingPrefab("GroupTypeBg");
    if (!dealCardTemplate_) dealCardTemplate_ = PlayingPrefab("DealCard");
}

// The hooks are static and would outlive this component, so all five set in Awake are emptied
// here; a hook added there needs its line here too.
void CardManager::OnDestroy() {
    HandHooks::Group = HandHooks::Sort = HandHooks::LayOut = nullptr;
    HandHooks::MoveToFinishSlot = HandHooks::ReturnFinishCard = nullptr;
}

// The resource reader is created on the first call and kept for later ones. The name is appended
// directly to the folder, so the folder must end in a slash: "Rummy/PlayingPrefab/" and "DealCard"
// give "Rummy/PlayingPrefab/DealCard".
engine::TemplatePtr CardManager::PlayingPrefab(const std::string& name) {
    if (!resources_)
        resources_ = std::make_shared<engine::Resources>(engine().loader().assetsDir() / "resources");
    const std::string folder =
        RummyPlayingManager::Inst ? RummyPlayingManager::Inst->PlayingPrefabeFolder : "Rummy/PlayingPrefab/";
    engine::TemplatePtr t = resources_->templateAt(folder + name);
    if (!t) engine::Log::warning("the rummy table's template \"" + folder + name + "\" is missing");
    return t;
}

// ---- Cards and the hand ----

void CardManager::AddMy13Card() {
    // Both lists are refilled together, and a child without a CardController is left out of both.
    // Index i therefore means the same card in each, which ResetTableCard relies on.
    my13Card.clear();
    my13CardStartPos.clear();
    if (!myCards_) return engine::Log::warning("the rummy table has no \"MyCards\"");
    for (engine::SceneObject* c : myCards_->children()) {
        if (auto* card = c->getComponent<CardController>()) {
            my13Card.emplace_back(card);
            my13CardStartPos.push_back(card->Anchored());
        }
    }
}

// A message without "cards" counts as an empty hand and succeeds. Only a list that is present but
// unreadable gives false, and the old hand then stays, because the texts are all read before
// anything is stored.
bool CardManager::SetMyCardData(const engine::Json& data) {
    const engine::Json* texts = engine::getField(data, "cards");
    if (!texts) {
        _myCardList.clear();
        return true;
    }
    std::string problem;
    auto cards = CardDetail::ReadList(*texts, VentrosConfig::TrimChars(), &problem);
    if (!cards) {
        engine::Log::warning("the hand's cards are refused: " + problem);
        return false;
    }
    SetMyCards(std::move(*cards));
    return true;
}

void CardManager::SetMyCards(std::vector<CardDetail> cards) {
    // Seat 0 is the player's own seat; without a table controller the cards get an empty handle.
    RummyPlayer* own = PlayingController::Inst ? PlayingController::Inst->SeatAt(0) : nullptr;
    for (CardDetail& c : cards) c.player = engine::Handle<RummyPlayer>(own);
    _myCardList = std::move(cards);
}

bool CardManager::IsWild(const std::string& type, int number) const {
    const CardController* indicator =
        PlayingController::Inst ? cardOf(PlayingController::Inst->wildCard) : nullptr;
    // An empty type means that no indicator has been painted yet, and then nothing is wild.
    if (!indicator || indicator->type.empty()) return false;
    return CardTexts::IsWildCard(type, number, indicator->type, indicator->number);
}

bool CardManager::IsJokerLike(const CardController& card) const {
    if (card.type.empty()) return false;
    return card.type == CardTexts::kJokerSuit || IsWild(card.type, card.number);
}

// The wild mark is the card's first child and is shown or hidden by its scale alone, so that child
// must stay first in the card object.
void CardManager::setWildMark(CardController& card, bool shown) {
    scaleTo(card.object().child(0), shown ? 1.f : 0.f);
}

void CardManager::paint(CardController& card, const CardDetail& detail, CardType kind) {
    setImage(card.object(), detail.ImageName());
    card.type = detail.type;
    card.number = detail.number;
    card.deck = detail.deck;
    card.name = detail.name;
    card._cardtype = kind;
    // The flag is worked out here once, from the indicator now on the table. The indicator
    // therefore has to be set before the cards whose mark depends on it are painted.
    card.wildorNot = IsWild(detail.type, detail.number);
    setWildMark(card, card.wildorNot);
}

void CardManager::SetThirteenCard() {
    if (_myCardList.empty()) return;
    // Entry i goes on object i up to the shorter of the two lists. A destroyed object is skipped
    // without shifting the rest, so its entry is simply not shown.
    for (std::size_t i = 0; i < my13Card.size() && i < _myCardList.size(); ++i) {
        CardController* card = my13Card[i].get();
        if (!card) continue;
        paint(*card, _myCardList[i], CardType::Normal);
        scaleTo(&card->object(), 1.f);
    }
    // With fourteen entries, indexes 0 to 12 are on the thirteen objects and the last one, index
    // 13, goes on the extra card, which also moves under MyCards to be drawn with the hand.
    if (_myCardList.size() >= 14 && PlayingController::Inst) {
        engine::SceneObject* extra = PlayingController::Inst->ExtraCard.get();
        if (!extra) return engine::Log::warning("the rummy table has no extra card for a fourteenth card");
        SetPickCardData(_myCardList.back().name, extra, CardType::Normal);
        if (myCards_) extra->setParent(myCards_.get(), true);
        scaleTo(extra, 1.f);
    }
}

// The text is read in full before the card is touched, and an object without a CardController is
// ignored silently, while an unreadable text is logged.
void CardManager::SetPickCardData(const std::string& cardName, engine::SceneObject* CardObj,
                                  CardType _cardType) {
    CardController* card = CardObj ? CardObj->getComponent<CardController>() : nullptr;
    if (!card) return;
    std::string problem;
    const auto detail = CardDetail::Read(cardName, VentrosConfig::TrimChars(), &problem);
    if (!detail) return engine::Log::warning("a card is not painted: " + problem);
    paint(*card, *detail, _cardType);
}

void CardManager::SetStartThirteenCard() {
    for (std::size_t i = 0; i < my13Card.size(); ++i) {
        CardController* card = my13Card[i].get();
        if (!card) continue;
        // The position comes from the index in the list, so a destroyed card leaves a gap and does
        // not pull the later ones forward.
        card->SetAnchored(
            {HandArrangement::StartSpreadX(static_cast<int>(i), totalWidth(), cardWidth()), 0, 0});
        card->SetDrawOrder(-1, false);
    }
    if (CardController* extra =
            PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr)
        extra->SetDrawOrder(-1, false);
    // Restacking comes once, after all the draw orders are set.
    if (myCards_) CardController::Restack(*myCards_);
}

void CardManager::SetCardWithothShorting() {
    Group all;
    for (const auto& c : my13Card) {
        if (c) all.push_back(c);
    }
    // A card picked while the deal was still being shown stays in the hand.
    if (extraInHand()) all.emplace_back(cardOf(PlayingController::Inst->ExtraCard));
    card_group_list.clear();
    card_group_list.push_back(std::move(all));
    CardArrangement();
}

void CardManager::OnResetNormalCard() {
    ResetNormalCard.raise();
}

void CardManager::DisableCardSelction() {
    // The selection is emptied before the event goes out, so a listener that looks at it already
    // finds it empty.
    SelectedCard.clear();
    OnResetNormalCard();
}

// ---- The plain form ----

std::vector<CardController*> CardManager::Cards() const {
    std::vector<CardController*> out;
    for (const auto& c : my13Card) {
        if (c) out.push_back(c.get());
    }
    // The extra card is included whenever it exists, even while it is not part of the hand;
    // SetCardWithothShorting, by contrast, asks extraInHand() first.
    if (CardController* extra =
            PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr)
        out.push_back(extra);
    return out;
}

// Slots run on across the groups: groups of 3 and 4 cards get slots 0 to 2 and 3 to 6. Each call
// rebuilds slots_ and so voids the numbers in any earlier plain form. Destroyed cards get no slot,
// but a group left without cards stays as an empty group, so group indexes match card_group_list.
HandGroups CardManager::Plain() {
    slots_.clear();
    HandGroups groups;
    groups.reserve(card_group_list.size());
    for (const auto& group : card_group_list) {
        auto& out = groups.emplace_back();
        out.reserve(group.size());
        for (const auto& h : group) {
            CardController* card = h.get();
            if (!card) continue;
            HandCard& c = out.emplace_back();
            c.card = card->Meld();
            c.name = card->name;
            c.deck = card->deck;
            c.x = card->Anchored().x;
            c.slot = static_cast<int>(slots_.size());
            slots_.push_back(card);
        }
    }
    return groups;
}

// Reverses Plain(): a group holding slots 4 and 0 becomes the cards slots_[4] and slots_[0], in
// that order. The groups must derive from the latest Plain(), or the numbers would pick other
// cards. A slot out of range is dropped, and so is a group that ends up empty.
void CardManager::Apply(const HandGroups& groups) {
    std::vector<Group> out;
    out.reserve(groups.size());
    for (const auto& group : groups) {
        Group g;
        g.reserve(group.size());
        for (const HandCard& c : group) {
            if (c.slot >= 0 && static_cast<std::size_t>(c.slot) < slots_.size())
                g.emplace_back(slots_[c.slot]);
        }
        if (!g.empty()) out.push_back(std::move(g));
    }
    card_group_list = std::move(out);
}

// Plain() never stores null, so a destroyed card looked up here gives -1, the same as a card
// outside the hand.
int CardManager::slotOf(const CardController* card) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] == card) return static_cast<int>(i);
    }
    return -1;
}

// ---- Sorting, grouping, layout and report ----

void CardManager::OnClickShortButton() {
    NewSetCardTypeWise();
    CardArrangement();
}

void CardManager::NewSetCardTypeWise() {
    const HandGroups plain = Plain();
    Apply(HandArrangement::NewSetCardTypeWise(plain));
}

void CardManager::SetCardGroup() {
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (ui && ui->ShortBtn && ui->ShortBtn->transform().localScale().x > 0) ui->ShowShortBtn(0);
    // Plain() must run before the selection is looked up, since slotOf searches the slots_ it
    // fills. Selected cards that are destroyed or not in the hand drop out, and the others keep
    // the order in which they were selected.
    const HandGroups plain = Plain();
    std::vector<int> selected;
    for (const auto& h : SelectedCard) {
        const int slot = slotOf(h.get());
        if (slot >= 0) selected.push_back(slot);
    }
    Apply(HandArrangement::SetCardGroup(plain, selected));
    CardArrangement();
}

// Both cards are looked up by name. A dragged card that is not in the hand changes no group and
// only causes a layout, which puts the cards back in their places.
void CardManager::RemoveFromListAndAddIndex(CardController& addindex, CardController& drag_rect) {
    const HandGroups plain = Plain();
    const HandCard* target = HandArrangement::FindGroupcardForName(plain, addindex.name);
    const HandCard* dragged = HandArrangement::FindGroupcardForName(plain, drag_rect.name);
    if (!dragged) return CardArrangement();
    // A target outside the hand is stood in for by a blank card with just its name and position.
    // The copies take the current x of the two objects and leave the plain form as it was.
    HandCard t = target ? *target : HandCard{};
    if (!target) t.name = addindex.name;
    HandCard d = *dragged;
    d.x = drag_rect.Anchored().x;
    t.x = addindex.Anchored().x;
    Apply(HandArrangement::RemoveFromListAndAddIndex(plain, t, d));
    CardArrangement();
}

// The layout's slots point into the slots_ filled by the Plain() call on the next line. Nothing
// before the end of the card loop may call Plain() again, or cards would be sent to places meant
// for others.
void CardManager::CardArrangement() {
    const Arrangement a = HandArrangement::ArrangeHand(Plain(), totalWidth(), cardWidth());
    Apply(a.groups);
    // The selection is about to be emptied, so there is nothing left to group and the button goes.
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowGroupBtn(0);
    SelectedCard.clear();
    // Set before the first card starts to move, so that input is held off for the whole movement;
    // the delayed call below lifts it.
    CardArranging = true;
    for (const CardPlace& place : a.layout.cards) {
        // The slot is used unchecked, because the layout was computed from the plain form that
        // numbered these very cards.
        CardController* card = slots_[static_cast<std::size_t>(place.slot)];
        // The layout clears the selection: its cards come down and are no longer raised.
        card->select = false;
        card->MoveCardWhenArrage({place.x, place.y, 0});
        card->SetDrawOrder(place.drawOrder, false);
    }
    if (myCards_) CardController::Restack(*myCards_);
    DragResetCard.raise(nullptr);
    // Kept for SetGroupButtonBox, which can then place labels without evaluating the hand again.
    evaluation_ = a.evaluation;
    placeLabels(a.layout.labels);
    TotalScore = a.evaluation.TotalScore;
    showScore();
    invoke("StopCardArranging", kArrangingSeconds, [this] { StopCardArranging(); });
    // The report comes last, when groups, labels and score already agree with what it says.
    // ReportThisLayout decides from canSendGroping and the number of groups whether it goes out.
    if (HandArrangement::ReportThisLayout(canSendGroping, a.groups.size()))
        SocketHandler::Send(SocketEventManager::SCD(a.report));
}

void CardManager::SetGroupcardindexAndTypeWise() {
    const HandGroups plain = Plain();
    Apply(HandArrangement::SetGroupcardindexAndTypeWise(plain));
}

void CardManager::SetGroupButtonBox(float xval) {
    const HandGroups plain = Plain();
    // The labels need an evaluation with one entry per group, so a different number of groups
    // forces a new one.
    if (evaluation_.groups.size() != plain.size()) MeldRules::EvaluateHand(plain, evaluation_);
    placeLabels(HandArrangement::SetGroupButtonBox(plain, evaluation_, xval, totalWidth(), cardWidth()));
}

void CardManager::placeLabels(const std::vector<LabelPlace>& labels) {
    // Old labels go first, even if no new ones can be made, so labels of an earlier layout neither
    // pile up nor stay beside changed groups.
    disableGroupBox();
    engine::SceneObject* parent = groupTypeParent_.get();
    if (!parent) return engine::Log::warning("the rummy table has no \"GroupTypeParent\"");
    // A layout can come before Start has loaded the template, or after a failed load, so it is
    // tried again here.
    if (!labelTemplate_) labelTemplate_ = PlayingPrefab("GroupTypeBg");
    if (!labelTemplate_) return;
    const std::string folder =
        RummyPlayingManager::Inst ? RummyPlayingManager::Inst->PlayingPngFolder : "Rummy/PlayingPngs/";
    for (const LabelPlace& place : labels) {
        // A single card has no label.
        if (place.kind == LabelKind::None) continue;
        engine::SceneObject* label = engine().instantiate(*labelTemplate_, parent);
        if (!label) continue;
        if (auto* rect = label->getComponent<engine::RectTransform>()) {
            rect->setSizeDelta({place.width, place.height});
            rect->setAnchoredPosition3D({place.x, place.y, 0});
        }
        label->transform().setLocalScale({1, 1, 1});
        if (auto* image = label->getComponent<engine::Image>())
            image->setSprite(engine::AssetLookup::spriteFor(
                *label, folder + std::string(MeldRules::LabelBackground(place.kind)), "a group label"));
        // The caption is expected on the label's first child; without it the label still appears,
        // only without text.
        engine::SceneObject* textObject = label->child(0);
        if (auto* text = textObject ? textObject->getComponent<engine::Text>() : nullptr)
            text->setText(MeldRules::LabelText(place.kind, place.points));
    }
}

void CardManager::disableGroupBox() {
    if (engine::SceneObject* parent = groupTypeParent_.get()) {
        for (engine::SceneObject* c : parent->children()) engine().destroy(c);
    }
}

// Evaluates the hand afresh but moves no card, places no label and sends no report, so it can
// refresh the score between layouts.
void CardManager::ShowTotalScore() {
    const HandGroups plain = Plain();
    MeldRules::EvaluateHand(plain, evaluation_);
    TotalScore = evaluation_.TotalScore;
    showScore();
}

void CardManager::showScore() {
    engine::SceneObject* score = PlayingUIRummy::Inst ? PlayingUIRummy::Inst->YourScore.get() : nullptr;
    if (auto* text = score ? score->getComponent<engine::Text>() : nullptr)
        text->setText(std::to_string(TotalScore));
}

// The search does not stop at the first hit, so the last match would win if a name occurred twice.
// Null means no live card in the groups has that name.
CardController* CardManager::FindGroupcardForName(const std::string& str) const {
    CardController* found = nullptr;
    for (const auto& group : card_group_list) {
        for (const auto& h : group) {
            if (h && h->name == str) found = h.get();
        }
    }
    return found;
}

// A card in no group also gives 0, the index of the first group, so the result alone does not
// prove that the card is in the hand.
int CardManager::GetCardGroupIndex(const CardController& card) const {
    int index = 0;
    for (std::size_t g = 0; g < card_group_list.size(); ++g) {
        for (const auto& h : card_group_list[g]) {
            if (h.get() == &card) index = static_cast<int>(g);
        }
    }
    return index;
}

// Counts the entries without testing the handles, so a destroyed card still counts until Apply()
// rebuilds the groups. Groups of 3, 4 and 6 give 13.
std::size_t CardManager::ReturnCardCount() const {
    std::size_t n = 0;
    for (const auto& group : card_group_list) n += group.size();
    return n;
}

bool CardManager::UpdateMainCardList(const std::vector<std::vector<std::string>>& UpdatedCardList) {
    std::string problem;
    auto cards = HandArrangement::UpdateMainCardList(UpdatedCardList, VentrosConfig::TrimChars(), &problem);
    if (!cards) {
        engine::Log::warning("the hand is not rebuilt: " + problem);
        return false;
    }
    SetMyCards(std::move(*cards));
    return true;
}

// Moves each object to where its new card was last seen, so that repainting does not make cards
// jump. It compares the names still on the objects with _myCardList, so it belongs after the list
// is updated and before the objects are repainted.
void CardManager::ChangeCardPositionDiscardTime() {
    std::vector<std::string> names;
    std::vector<engine::Vec3> places;
    for (const auto& c : my13Card) {
        names.push_back(c ? c->name : std::string());
        // All places are noted before any object moves, because one object often takes the place
        // another is about to leave. A destroyed card adds an empty name and a zero place to keep
        // the indexes aligned.
        places.push_back(c ? c->transform().position() : engine::Vec3{});
    }
    const std::vector<int> from = HandArrangement::ChangeCardPositionDiscardTime(names, _myCardList);
    CardController* extra = PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr;
    for (std::size_t i = 0; i < from.size() && i < my13Card.size(); ++i) {
        CardController* card = my13Card[i].get();
        if (!card) continue;
        // If from[2] is 3, object 2 goes to where object 3 stood. A negative entry means that none
        // of the thirteen showed the card, and the extra card's place is used.
        if (from[i] >= 0) {
            card->transform().setPosition(places[static_cast<std::size_t>(from[i])]);
        } else if (extra) {
            card->transform().setPosition(extra->transform().position());
        }
    }
}

// ---- Table cards and resets ----

void CardManager::SetWildCardAndOpenDeck(const engine::Json& data) {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return;
    std::string problem;
    // Both cards are read before either is shown, so a message with one bad text leaves the table
    // unchanged.
    const auto cards = CardTexts::ReadTableCards(data, VentrosConfig::TrimChars(), &problem);
    if (!cards) return engine::Log::warning("\"SDC\" dropped: " + problem);
    if (CardController* wild = cardOf(t->wildCard)) {
        const CardDetail& w = cards->wildCard;
        wild->type = w.type;
        wild->number = w.number;
        wild->deck = w.deck;
        wild->name = w.name;
        // The indicator itself does not count as a wild card, yet it shows the mark: "f-7-1" gets
        // it, while a printed joker such as "j-1-1" does not.
        wild->wildorNot = false;
        wild->_cardtype = CardType::Wild;
        setWildMark(*wild, w.type != CardTexts::kJokerSuit);
        setImage(wild->object(), w.ImageName());
    }
    DiscardedCardList.push_back(cards->tCard.name);
    // Painted after the indicator above, because paint() takes the open card's wild mark from it.
    if (CardController* open = cardOf(t->openCard)) paint(*open, cards->tCard, CardType::Open);
    if (CardController* close = cardOf(t->closeCard)) close->_cardtype = CardType::Close;
    if (CardController* finish = cardOf(t->finishCard)) finish->_cardtype = CardType::Finish;
}

void CardManager::ShowOtherCard(engine::Vec3 scale) {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return;
    if (engine::SceneObject* close = t->closeCard.get()) {
        if (auto* rect = close->getComponent<engine::RectTransform>()) {
            // A layout object is moved by its anchored x; one without a RectTransform gets the
            // same x as a local position and keeps its y and z.
            rect->setAnchoredX(kCloseDeckX);
        } else {
            const engine::Vec3 p = close->transform().localPosition();
            close->transform().setLocalPosition({kCloseDeckX, p.y, p.z});
        }
    }
    for (engine::SceneObject* o :
         {t->closeCard.get(), t->wildCard.get(), t->openCardBg.get(), t->finishCard.get()})
        scaleTo(o, scale);
}

void CardManager::ShowCloseDeck(engine::Vec3 scale) {
    if (PlayingController::Inst) scaleTo(PlayingController::Inst->closeCard.get(), scale);
}

// Every mode but cash gives the red picture, and so does a missing playing manager.
std::string CardManager::EmptySlotSprite() {
    const bool cash = RummyPlayingManager::Inst && RummyPlayingManager::Inst->_GameMode == GameMode::Cash;
    return cash ? "card_deck_transparent_black" : "card_deck_transparent_red";
}

void CardManager::ShowEmptyFinishSlot() {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return;
    if (engine::SceneObject* finish = t->finishCard.get()) setImage(*finish, EmptySlotSprite());
    scaleTo(t->FinishSlotText.get(), 1.f);
}

// Clears the table but leaves _myCardList and card_group_list as they are; they change when the
// next hand is set and grouped. The open deck's texts are emptied so that the next deal's first
// open card starts the list.
void CardManager::ResetCardForNewGame() {
    DiscardedCardList.clear();
    ResetThirteenCardForNewRound();
    ResetTableCard();
    ResetGroupType();
    ResetDiscardedCard();
    ResetWildOpenCloseCards();
    ResetSelectedCard();
}

void CardManager::ResetThirteenCardForNewRound() {
    // An empty list means no hand was painted, so the thirteen objects are left at their scale.
    if (!_myCardList.empty()) {
        for (const auto& c : my13Card) {
            if (c) scaleTo(&c->object(), 0.f);
        }
    }
    if (CardController* extra =
            PlayingController::Inst ? cardOf(PlayingController::Inst->ExtraCard) : nullptr) {
        engine::SceneObject* table = PlayingController::Inst ? &PlayingController::Inst->object() : nullptr;
        // The extra card goes back from the hand to the table controller's object, ready for the
        // next pick.
        extra->object().setParent(table, true);
        extra->SetDrawOrder(-1, false);
    }
}

void CardManager::ResetTableCard() {
    for (std::size_t i = 0; i < my13Card.size() && i < my13CardStartPos.size(); ++i) {
        if (CardController* card = my13Card[i].get()) card->SetAnchored(my13CardStartPos[i]);
    }
}

void CardManager::ResetGroupType() {
    disableGroupBox();
}

void CardManager::ResetDiscardedCard() {
    for (const auto& o : discardedList) {
        if (o) engine().destroy(o.get());
    }
}

void CardManager::ResetWildOpenCloseCards() {
    PlayingController* t = PlayingController::Inst.get();
    if (!t) return;
    for (engine::SceneObject* o : {t->openCard.get(), t->finishCard.get()}) {
        if (!o) continue;
        setImage(*o, EmptySlotSprite());
        // The first child is the wild mark, hidden here so that it does not show over the
        // empty-slot picture.
        scaleTo(o->child(0), 0.f);
    }
    if (CardController* finish = cardOf(t->finishCard)) finish->isFinishFill = false;
    scaleTo(t->FinishSlotText.get(), 1.f);
    ShowCloseDeck({0, 0, 0});
    // The closed deck's glow goes off with the others below; scaled to zero it would never show again.
    ShowOtherCard({0, 0, 0});
    t->DisableAllGlow();
}

void CardManager::ResetSelectedCard() {
    // Only the list is emptied; the cards are not told, unlike in DisableCardSelction, which also
    // raises the event.
    SelectedCard.clear();
}

// ---- Meld tests of card objects ----

std::vector<MeldCard> CardManager::MeldCards(const Group& group) {
    // The cards keep their group order, and a group of four with one card destroyed is tested as a
    // group of three.
    std::vector<MeldCard> cards;
    cards.reserve(group.size());
    for (const auto& c : group) {
        if (const CardController* card = c.get()) cards.push_back(card->Meld());
    }
    return cards;
}

bool CardManager::CheckPureSequence(const Group& group) {
    return MeldRules::CheckPureSequence(MeldCards(group));
}

bool CardManager::CheckImpureSequence(const Group& group) {
    return MeldRules::CheckImpureSequence(MeldCards(group));
}

bool CardManager::CheckSet(const Group& group) {
    return MeldRules::CheckSet(MeldCards(group));
}

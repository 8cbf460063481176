#pragma once
// The rummy hand: the player's cards as parsed texts and on the thirteen hand objects (the children of
// "MyCards") plus the extra card for a fourteenth, the groups, the selection and the open deck's texts; the
// deal's painting, the layout with the group labels, the points and the group report ("SCD"), Sort and
// Group, and the table cards a deal begins with ("SDC") and their reset between deals. The arithmetic lives
// in HandArrangement and MeldRules; this component applies it to the card objects.
//
// Objects found by name when created: "MyCards", "GetPosition", "GroupTypeParent"; the table's card
// objects are the table controller's. The label template is "GroupTypeBg" in the table's template folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "rummy/CardController.h"
#include "rummy/CardDetail.h"
#include "rummy/HandArrangement.h"
#include "rummy/HandCard.h"
#include "rummy/MeldRules.h"

namespace engine {
class Resources;
}

class CardManager : public engine::Singleton<CardManager> {
  public:
    using Group = std::vector<engine::Handle<CardController>>;

    /// The hand as parsed cards, in hand order: 13, or 14 while a picked card is held; empty before a deal.
    std::vector<CardDetail> _myCardList;
    /// The thirteen hand objects, the children of "MyCards" in child order.
    std::vector<engine::Handle<CardController>> my13Card;
    /// The player's hand: groups in display order, each a list of cards in display order.
    std::vector<Group> card_group_list;
    /// The deal animation runs.
    bool StartCarddealanim = false;
    engine::Handle<engine::SceneObject> GetPositionObj;
    /// Raised with a card at every arrangement; nothing listens.
    static inline engine::StaticEvent<CardController*> DragResetCard;
    /// The scene positions of the thirteen hand objects (local), same order as my13Card.
    std::vector<engine::Vec3> my13CardStartPos;
    /// Every enabled card object lowers and deselects itself when this is raised.
    static inline engine::StaticEvent<> ResetNormalCard;
    engine::Vec3 pickTarget;
    /// The small images of the discarded-cards strip.
    std::vector<engine::Handle<engine::SceneObject>> discardedList;
    /// From the start of a layout until 0.2 s after it: card input ignores the hand.
    bool CardArranging = false;
    /// The raised cards, in the order they were selected.
    std::vector<engine::Handle<CardController>> SelectedCard;
    /// The card texts of the open deck, oldest first.
    std::vector<std::string> DiscardedCardList;
    /// The card a discard or a finish sends.
    std::string DiscardName;
    std::string FinishcardName;
    /// The next layout reports the groups.
    bool canSendGroping = true;
    /// The hand's points as "YourScore" shows them.
    int TotalScore = 0;

    void Awake() override;
    /// Reads the templates the deal and the layout instantiate, so that no frame of theirs reads a file.
    void Start() override;
    void OnDestroy() override;

    // ---- Cards and the hand ----
    /// The children of "MyCards", in child order, with their scene positions.
    void AddMy13Card();
    /// `_myCardList` from "cards" of a deal or a rejoin (empty without one); false, changing nothing, when
    /// a text does not read.
    bool SetMyCardData(const engine::Json& data);
    /// `_myCardList` from already read cards.
    void SetMyCards(std::vector<CardDetail> cards);
    /// Paints the hand objects from `_myCardList`; a fourteenth entry goes on the extra card.
    void SetThirteenCard();
    /// Paints one card object with one card text (a text that does not read leaves it as it was).
    void SetPickCardData(const std::string& cardName, engine::SceneObject* CardObj, CardType _cardType);
    /// The thirteen objects spread 60 apart from x = 40, drawn behind the others.
    void SetStartThirteenCard();
    /// The thirteen objects, in order, as the one group; laid out and reported.
    void SetCardWithothShorting();
    /// Every selected card lowered and out of the selection.
    void OnResetNormalCard();
    /// The selection emptied, then OnResetNormalCard.
    void DisableCardSelction();
    /// The wild rule against the table's indicator.
    bool IsWild(const std::string& type, int number) const;
    /// A printed joker or a wild card by the indicator.
    bool IsJokerLike(const CardController& card) const;

    // ---- Sorting, grouping, layout and report ----
    /// "Sort": sorted by suit, then laid out.
    void OnClickShortButton();
    void NewSetCardTypeWise();
    /// "Group": the selected cards become the first group, then laid out.
    void SetCardGroup();
    /// A dragged card dropped on a hand card goes into its group beside it, then laid out.
    void RemoveFromListAndAddIndex(CardController& addindex, CardController& drag_rect);
    /// Groups ordered by class, cards moved, labels, points, and the report.
    void CardArrangement();
    void SetGroupcardindexAndTypeWise();
    void SetGroupButtonBox(float xval);
    /// Destroys every group label.
    void disableGroupBox();
    void StopCardArranging() { CardArranging = false; }
    /// Shows TotalScore of the current hand in "YourScore".
    void ShowTotalScore();
    CardController* FindGroupcardForName(const std::string& str) const;
    int GetCardGroupIndex(const CardController& card) const;
    std::size_t ReturnCardCount() const;
    /// `_myCardList` from the texts of each group; false, changing nothing, when a text does not read.
    bool UpdateMainCardList(const std::vector<std::vector<std::string>>& UpdatedCardList);
    void ChangeCardPositionDiscardTime();

    // ---- Table cards and resets ----
    /// "SDC": the wild-card indicator and the first open card; a message that does not read is refused.
    void SetWildCardAndOpenDeck(const engine::Json& data);
    /// Closed deck back at x = -78.2; closed deck, indicator, open-deck background and finish slot scaled.
    void ShowOtherCard(engine::Vec3 scale);
    void ShowCloseDeck(engine::Vec3 scale);
    void ShowEmptyFinishSlot();
    void ResetCardForNewGame();
    void ResetThirteenCardForNewRound();
    void ResetUserCard() { ResetThirteenCardForNewRound(); }
    void ResetTableCard();
    void ResetGroupType();
    void ResetDiscardedCard();
    void ResetWildOpenCloseCards();
    void ResetSelectedCard();

    // ---- Picks ----
    /// "PFCD": a pick from the closed deck (OnPickFromCloseDeck).
    void OnReceivePickCardFromCloseDeck(const engine::Json& data);
    /// "PFOD": a pick from the open deck (OnPickFromCloseDeck).
    void OnReceivePickCardFromOpenDeck(const engine::Json& data);
    /// One pick: a card flies from the deck to the picking seat; the player's own pick becomes the hand's
    /// extra card at the end of the last group and the table enters the discard phase.
    engine::Routine OnPickFromCloseDeck(engine::Json data, bool isFromCloseDeck);
    /// After a pick from the open deck: the card below shows, or the empty-deck picture.
    void ShowLastCardOnDiscardedCard();
    /// Shows the card `str` on a table card object with kind `card_type` (Finish also fills the slot).
    void SetOtherCard(const std::string& str, engine::SceneObject* obj, CardType card_type);
    /// The extra card at the end of the last group (a group of its own in an empty hand), then laid out.
    void AddCardInGroupListWhenPick();
    /// The pick's layout: cards tweened to their slots, the extra card drawn below until the next layout.
    void CardArrangementWhenPick();
    /// The flying card: from `fromPos` to `toPos` in 0.3 s, gone after 0.4 s; a closed-deck card of the
    /// player's own pick turns face up on the way (0.9 s in all).
    engine::Routine pickCardAndPutCard_Animation(engine::Vec3 fromPos, engine::Vec3 toPos,
                                                 engine::Vec3 fromScale, engine::Vec3 toScale,
                                                 std::string cardname, bool closedeck, std::string backcard,
                                                 bool isMyTurn, bool isWildCard);
    /// Flights still in the air (tests, the console).
    int FlightsInAir() const { return flights_; }

    // ---- Leaving the hand ----
    /// The card `name` leaves the groups (emptied groups go, single-card groups merge), the thirteen
    /// objects are repainted keeping each card's place, the extra card leaves the hand and the hand is
    /// laid out; `report` false keeps that layout's "SCD" back. False, changing nothing, when the hand
    /// holds no such card.
    bool TakeCardOutOfHand(const std::string& name, bool report);

    // ---- Finish slot ----
    /// The named hand card flies to the finish slot and leaves the hand; the slot shows it.
    engine::Routine CardMoveToFinishSlot(std::string finishCardName);
    /// The finish slot's card comes back as the hand's extra card; the slot is emptied.
    engine::Routine FinishCardReturnToMyCards();
    /// Starts the finish move of FinishcardName (the return waits for a move still under way).
    void StartFinishMove();
    /// Takes the finish slot's card back, now or once the move still under way has ended.
    void StartFinishReturn();
    /// A finish move or its return is under way.
    bool FinishSlotBusy() const { return finishMoving_ || finishReturning_; }

    // ---- Drag and drop ----
    std::size_t ReturnCardCount(const std::vector<Group>& card_list) const;
    bool rectOverlaps(const CardController& rectTrans1, const CardController& rectTrans2) const;
    /// The dragged card overlaps another hand card.
    bool CheckCardGroupingOverLap(const CardController& drag_rect) const;
    bool CheckCardOpenDeckOverLap(const CardController& drag_rect) const;
    bool CheckCardFinishOverLap(const CardController& drag_rect) const;
    /// The first overlapping card of the last group that has one, the dragged card left out.
    CardController* CheckCardDragOverlap(const CardController& drag_rect) const;
    /// The glows by what the dragged card is over, then the live reorder.
    void DragFeedback(CardController& dragged);
    /// Moves the dragged card beside `cardToReplace` and lays the hand out at once.
    void ArrangeCardWhenDrag(CardController& cardInHand, CardController& cardToReplace);
    void OnResetDragCard(CardController* card);
    /// The drop: into another card's group, a discard on the open deck, a finish on the finish slot, or
    /// back to its slot.
    engine::Routine CheckOverLapLogic(engine::Handle<CardController> drag_rect, engine::Vec3 targetPos);

    /// The meld tests of one group of cards.
    static bool CheckPureSequence(const Group& group);
    static bool CheckImpureSequence(const Group& group);
    static bool CheckSet(const Group& group);
    /// What the meld tests read of a group (cards destroyed meanwhile are left out).
    static std::vector<MeldCard> MeldCards(const Group& group);

    /// The hand in the plain form of the hand operations; each card's slot numbers it in this form.
    HandGroups Plain();
    /// The hand's card objects: the thirteen, then the extra card.
    std::vector<CardController*> Cards() const;
    /// The empty-slot picture of the table's money mode.
    static std::string EmptySlotSprite();
    /// The last arrangement's evaluation (labels and score).
    const HandEvaluation& Evaluation() const { return evaluation_; }
    /// A template of the table's template folder, or null (logged).
    engine::TemplatePtr PlayingPrefab(const std::string& name);

  private:
    /// The groups of the plain form back onto the card objects (by slot).
    void Apply(const HandGroups& groups);
    void paint(CardController& card, const CardDetail& detail, CardType kind);
    void setWildMark(CardController& card, bool shown);
    int slotOf(const CardController* card) const;
    void placeLabels(const std::vector<LabelPlace>& labels);
    void showScore();

    /// The drag layout: every card but the dragged one placed at once, home slots through "GetPosition".
    void layOutWhileDragging(const CardController* dragged);
    engine::Vec3 slotWorld(const CardController& like, float x);
    /// The card is in one of the groups.
    bool inHand(const CardController* card) const;
    /// The extra card carries a card and sits in the hand container.
    bool extraInHand() const;

    engine::Handle<engine::SceneObject> myCards_, groupTypeParent_, prefabParent_;
    int flights_ = 0;
    bool finishMoving_ = false, finishReturning_ = false, returnAfterMove_ = false;
    HandEvaluation evaluation_;
    /// The card objects of the last plain form, by slot.
    std::vector<CardController*> slots_;
    std::shared_ptr<engine::Resources> resources_;
    engine::TemplatePtr labelTemplate_;
    /// Held so that the deal's throw-away cards find it loaded.
    engine::TemplatePtr dealCardTemplate_;
};

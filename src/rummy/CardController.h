#pragma once
// One card object of the rummy table: the thirteen hand cards, the extra (fourteenth) hand card and the
// four table cards (wild-card indicator, open deck, closed deck, finish slot). It carries the card it shows
// and turns the player's presses into table actions: a tap on a deck asks the server for a card ("PFCD",
// "PFOD"), a tap on a hand card raises or lowers it in the hand's selection. It also applies the small
// tweened moves the hand's layout and the selection ask of it, and lowers itself when the hand clears the
// selection (CardManager::ResetNormalCard).
//
// Its five pointer events (down, up, click, begin drag, drag) are bound in the scene to OnPointerDown,
// OnPointerUp, OnPointerClick, OnStartDrag and OnDrag. The card text lives in `name`; the object's name stays
// the scene's. Hand cards are positioned in the anchored units of "MyCards" (x from its left edge, y 0
// lowered, 15 raised).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "rummy/MeldRules.h"
#include "shell/SharedEnums.h"

class CardController : public engine::Component {
  public:
    static constexpr float kRaiseHeight = 15;
    static constexpr double kRaiseSeconds = 0.05;
    static constexpr double kLayoutMoveSeconds = 0.01;
    static constexpr float kDragThreshold = 0.5f;

    CardType _cardtype = CardType::Normal;
    /// The card counts as a wild card of this deal.
    bool wildorNot = false;
    /// The card text ("f-5-1"); empty for an object that shows no card.
    std::string name;
    /// Suit letter, number (1 the ace) and deck of the card text.
    std::string type;
    int number = 0;
    int deck = 0;
    /// The card's home slot (world), recorded by every layout move.
    engine::Vec3 playerStartPos;
    /// On the finish slot: a card lies in it.
    bool isFinishFill = false;
    /// Raised and in the hand's selection.
    bool select = false;
    /// Draw order among its siblings: higher draws above (and takes the press).
    int drawOrder = 0;

    /// What the meld tests read of the card.
    MeldCard Meld() const { return MeldCard{type, number, wildorNot}; }

    void OnEnable() override;
    void OnDisable() override;

    // Pointer events of the card object.
    /// Deck taps and the selection, behind the touch, phase and standing guards.
    void OnPointerDown();
    /// In the discard phase: Discard and Finish shown with exactly one selected card, else hidden.
    void OnPointerClick();
    /// Arms a drag of a hand card at the pointer's world point.
    void OnStartDrag();
    /// Follows the pointer while dragging (with the hand's feedback and live reorder); an armed drag
    /// becomes real once the pointer is more than 0.5 world units from where it began.
    void OnDrag();
    /// Ends a drag and hands the drop to the hand.
    void OnPointerUp();
    /// The card follows the pointer.
    bool Dragging() const { return dragging; }
    /// Toggles the card in the hand's selection with a 0.05 s raise or lower.
    void CardSelect();
    /// Lowered at once and out of the selection (a hand card that shows a card).
    void ResetCard();
    /// Tweens the anchored position to `target` in 0.01 s, recording the home slot at each step.
    void MoveCardWhenArrage(engine::Vec3 target, float value = 0);
    void MoveCard(engine::Vec3 position);
    void CardUp(engine::Vec3 target);
    void CardDown(engine::Vec3 target);

    /// The anchored position in its parent (x, y, local z).
    engine::Vec3 Anchored() const;
    void SetAnchored(engine::Vec3 p);
    /// Sets the draw order and restacks the siblings by it (equal orders keep their sibling order).
    void SetDrawOrder(int order, bool restack = true);
    /// Restacks the card objects under `parent` by their draw order, equal orders keeping their order.
    static void Restack(engine::SceneObject& parent);

    /// The pointer's screen point turned into a world point by the main camera at depth 0.
    engine::Vec3 PointerWorld() const;

  private:
    engine::Vec3 moveposition;
    engine::Vec3 mouseStartPos;
    bool dragging = false;
    bool dragStart = false;
    bool subscribed_ = false;
};

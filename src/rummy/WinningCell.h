#pragma once
// One row of the rummy result screen, on the row template "WinningCell": the player's name, result label
// or crown, avatar, the cards in their slots, the deal's points and the amount or score with its chips or
// cash icon.
//
// Children found by name: "Txt_UserName", "Txt_WinLossStatus", "WinnindCrown", "CardParent" (the card
// slots, each an image whose first child is the wild mark), "Txt_Points", "Txt_WinLossAmount" (its parent
// is the amount box, which holds "Icon_Chips") and "UserProfilePicture".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WinningCell : public engine::Component {
  public:
    /// The row created last.
    static inline engine::Handle<WinningCell> Inst;

    engine::Handle<engine::Text> UserName;
    engine::Handle<engine::Text> WinLossStatus;
    engine::Handle<engine::SceneObject> WinnindCrown;
    engine::Handle<engine::SceneObject> CardParent;
    engine::Handle<engine::Text> Points;
    engine::Handle<engine::Text> WinLossAmount;
    engine::Handle<engine::Image> UserProfilePicture;
    engine::Handle<engine::Image> chips;

    void Awake() override;

    // Read back (the console, tests).
    /// The label's text, "" when it is hidden.
    std::string Label() const;
    bool CrownShown() const;
    /// The cards laid out, as their picture names with "*" after a wild one, joined by " ".
    std::string Cards() const;
    /// The number of card slots given a card.
    std::size_t CardsLaidOut() const { return laidOut_; }
    /// Marks how many slots the last layout filled.
    void SetCardsLaidOut(std::size_t n) { laidOut_ = n; }

  private:
    std::size_t laidOut_ = 0;
};

#pragma once
// One card of the player's hand. Its object's name is the card text: the suit letter, the number and the
// deck number joined by "-" ("k-12-1"). The table's issue adds the input and the pictures.

#include "engine/core/Component.h"
#include "rummy/MeldRules.h"

class CardController : public engine::Component {
  public:
    /// The suit, the number and the wild flag, as the meld tests read them.
    MeldCard card;
};

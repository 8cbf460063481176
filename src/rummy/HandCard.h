#pragma once
// The plain form of the player's hand that the meld rules and the hand operations work on: groups of
// cards, left to right, each in display order. The card manager copies its card objects into this form,
// runs an operation and puts the objects back in the order it returns, matching them by `slot`.

#include <string>
#include <vector>

/// What the meld tests read of one card object of a group.
struct MeldCard {
    std::string type;        ///< suit letter: "f", "k", "l", "c"; "j" is a printed joker
    int number = 0;          ///< 1 (ace) to 13 (king) for a natural card; any value on a printed joker
    bool wildorNot = false;  ///< the card is a wild card of this deal
};

/// One card of the hand.
struct HandCard {
    MeldCard card;
    std::string name;  ///< the card text ("f-5-1")
    int deck = 0;
    float x = 0;    ///< anchored x within "MyCards"; the drop insertion compares it
    int slot = -1;  ///< which card object this is, in the caller's own numbering; the card's identity
};

/// The hand's groups from left to right.
using HandGroups = std::vector<std::vector<HandCard>>;

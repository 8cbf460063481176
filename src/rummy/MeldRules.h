#pragma once
// The meld tests of a rummy hand: pure functions of one group of cards, shared by the hand's labels and
// points, the order of the groups and the group reports. They judge only what the player sees; the server
// referees every hand, so nothing here refuses a move.

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What the meld tests read of one card object of a group.
struct MeldCard {
    std::string type;        ///< suit letter: "f", "k", "l", "c"; "j" is a printed joker
    int number = 0;          ///< 1 (ace) to 13 (king) for a natural card; any value on a printed joker
    bool wildorNot = false;  ///< the card is a wild card of this deal
};

/// The class of a group, tested in this order; `MeldClassName` gives the name the reports use.
enum class MeldClass { PureSequence, ImpureSequence, Set, Other };

namespace MeldRules {

/// A printed joker or a wild card.
bool IsJokerCard(const MeldCard& card);

// Group tests. Each takes one group in display order.

/// Three or more cards of one suit with consecutive numbers, ace low (A-2-3) or high (Q-K-A), never both;
/// a wild card counts as the card it is, a printed joker never fits.
bool CheckPureSequence(std::span<const MeldCard> _cardList);
/// Three to thirteen cards whose natural cards are of one suit and form a run when the joker cards
/// fill its gaps; extra joker cards extend the run. A pure sequence passes too.
bool CheckImpureSequence(std::span<const MeldCard> _cardList);
/// Three or four cards: at least two natural cards, all of one number and no two of one suit; joker
/// cards make up the rest.
bool CheckSet(std::span<const MeldCard> _cardList);

/// The group's class: the first of pure sequence, impure sequence and set that it passes, else other.
MeldClass ClassifyGroup(std::span<const MeldCard> _cardList);
/// "pure", "seq", "set" or "dwd".
std::string_view MeldClassName(MeldClass meldClass);

// Supporting tests.

/// No printed joker and every card of the first card's suit (true for an empty group).
bool CheckAllCardIsValidForPureSequence(std::span<const MeldCard> _cardList);
/// At most one suit letter, or all of them equal.
bool CheckCardOfSameTypeString(std::span<const std::string> suits);
/// Two or more suit letters, no two of them equal.
bool CheckCardOfNotSameType(std::span<const std::string> suits);

}  // namespace MeldRules

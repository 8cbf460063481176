#pragma once
// The meld tests of a rummy hand: pure functions of one group of cards, shared by the hand's labels and
// points, the order of the groups and the group reports. They judge only what the player sees; the server
// referees every hand, so nothing here refuses a move. None of them allocates.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rummy/HandCard.h"

/// The class of a group, tested in this order; `MeldClassName` gives the name the reports use.
enum class MeldClass { PureSequence, ImpureSequence, Set, Other };

/// The label under a group: its background and text.
enum class LabelKind : std::uint8_t {
    None,                  ///< a single card: no label
    PureSequence,          ///< green "Pure Sequence"
    ImpureSequence,        ///< green "Impure Sequence": the hand has a pure sequence
    ImpureSequencePoints,  ///< red "Impure Sequence (P)"
    Set,                   ///< green "Set": the hand has a pure and a second sequence
    SetPoints,             ///< red "Set (P)"
    Invalid,               ///< red "Invalid (P)"
};

/// One group as a layout sees it.
struct GroupEvaluation {
    MeldClass meldClass = MeldClass::Other;
    int points = 0;  ///< GroupPoint
    LabelKind label = LabelKind::None;
};

/// The whole hand, evaluated once per layout; every label and the score are read from it.
struct HandEvaluation {
    std::vector<GroupEvaluation> groups;  ///< one per group, in hand order
    bool onlyPureSequence = false;        ///< CheckOnlyPureSequence
    bool pureImpureSequence = false;      ///< CheckPureImpureSequence
    int TotalScore = 0;                   ///< the points shown as "YourScore", at most 80
};

namespace MeldRules {

/// The most points a hand shows.
inline constexpr int kScoreCap = 80;

/// A printed joker or a wild card.
bool IsJokerCard(const MeldCard& card);
/// A card's points: ace and court cards 10, 2 to 10 their number, joker cards 0.
int CardPoint(const MeldCard& card);

// Group tests. Each takes one group in display order.

/// Three or more cards of one suit with consecutive numbers, ace low (A-2-3) or high (Q-K-A), never both;
/// a wild card counts as the card it is, a printed joker never fits.
bool CheckPureSequence(std::span<const MeldCard> _cardList);
bool CheckPureSequence(std::span<const HandCard> _cardList);
/// Three to thirteen cards whose natural cards are of one suit and form a run when the joker cards
/// fill its gaps; extra joker cards extend the run. A pure sequence passes too.
bool CheckImpureSequence(std::span<const MeldCard> _cardList);
bool CheckImpureSequence(std::span<const HandCard> _cardList);
/// Three or four cards: at least two natural cards, all of one number and no two of one suit; joker
/// cards make up the rest.
bool CheckSet(std::span<const MeldCard> _cardList);
bool CheckSet(std::span<const HandCard> _cardList);

/// The group's class: the first of pure sequence, impure sequence and set that it passes, else other.
MeldClass ClassifyGroup(std::span<const MeldCard> _cardList);
MeldClass ClassifyGroup(std::span<const HandCard> _cardList);
/// "pure", "seq", "set" or "dwd".
std::string_view MeldClassName(MeldClass meldClass);

/// The sum of the points of the group's natural cards.
int GroupPoint(std::span<const MeldCard> cardList);
int GroupPoint(std::span<const HandCard> cardList);

// Hand tests.

/// Some group is a pure sequence.
bool CheckOnlyPureSequence(const HandGroups& groups);
/// Some group is a pure sequence and at least two groups are sequences, pure or impure.
bool CheckPureImpureSequence(const HandGroups& groups);

/// Classes, points and label kinds of every group, both hand tests and the score: a sequence costs
/// nothing once the hand has a pure sequence, a set once it also has a second sequence; everything
/// else costs its points; the total stops at 80. `into` keeps its capacity, so a reused evaluation
/// allocates nothing.
void EvaluateHand(const HandGroups& groups, HandEvaluation& into);
HandEvaluation EvaluateHand(const HandGroups& groups);

/// The label background picture: "lbl_green" or "lbl_red"; empty for no label.
std::string_view LabelBackground(LabelKind kind);
/// The label text, for example "Set (27)"; empty for no label.
std::string LabelText(LabelKind kind, int points);

// Supporting tests.

/// No printed joker and every card of the first card's suit (true for an empty group).
bool CheckAllCardIsValidForPureSequence(std::span<const MeldCard> _cardList);
/// At most one suit letter, or all of them equal.
bool CheckCardOfSameTypeString(std::span<const std::string> suits);
/// Two or more suit letters, no two of them equal.
bool CheckCardOfNotSameType(std::span<const std::string> suits);

}  // namespace MeldRules

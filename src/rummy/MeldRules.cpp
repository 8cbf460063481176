#include "rummy/MeldRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace {

constexpr std::string_view kJokerSuit = "j";
constexpr int kAce = 1;
constexpr int kKing = 13;
constexpr int kAceHigh = 14;
// A run covers at most A..K or 2..A: thirteen ranks.
constexpr std::size_t kLongestRun = 13;
constexpr std::size_t kLargestSet = 4;
constexpr int kCourtPoints = 10;

const MeldCard& meld(const MeldCard& card) {
    return card;
}
const MeldCard& meld(const HandCard& card) {
    return card.card;
}

// Suit letters compared without a call for the usual one-letter suit.
bool sameSuit(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.size() == 1 ? a[0] == b[0] : a == b);
}

bool printedJoker(std::string_view suit) {
    return suit.size() == 1 && suit[0] == kJokerSuit[0];
}

bool isRank(int number) {
    return number >= kAce && number <= kKing;
}

// A natural card's points: ace and court cards 10, the others their number.
int naturalPoint(int number) {
    return number == kAce || number > kCourtPoints ? kCourtPoints : number;
}

// The numbers of a group as bits (bit n for number n). Runs are tested on it: a repeated number never
// passes, so a mask loses nothing the tests need.
using RankMask = std::uint32_t;

constexpr RankMask bit(int number) {
    return RankMask{1} << number;
}

// The mask with the ace moved from 1 to 14.
RankMask acesHigh(RankMask mask) {
    return (mask & ~bit(kAce)) | bit(kAceHigh);
}

// Numbers missing between the lowest and the highest of a mask of `count` numbers (0 for an unbroken run).
int gaps(RankMask mask, int count) {
    const int low = std::countr_zero(mask);
    const int high = std::bit_width(mask) - 1;
    return high - low + 1 - count;
}

// The gaps of the run, counted ace low and, when an ace is in it, ace high; the smaller of the two fits
// whenever either does.
int fewestGaps(RankMask mask, int count) {
    const int low = gaps(mask, count);
    return (mask & bit(kAce)) ? std::min(low, gaps(acesHigh(mask), count)) : low;
}

// What the three group tests need of a group, gathered in one pass over its cards.
struct GroupFacts {
    std::size_t size = 0;
    // Each fit starts with the group's size and falls at the first card that breaks it; what a fallen
    // fit gathered is no longer read.
    // Pure sequence: every card of the first card's suit, none a printed joker, each a rank, none twice.
    bool pureFit = true;
    RankMask all = 0;
    int jokers = 0;
    // Impure sequence: the natural cards of one suit, each a rank, no number twice.
    bool naturalsFit = true;
    RankMask naturals = 0;
    // Set: the natural cards ranks of one number, no suit twice.
    bool setFit = true;
    int naturalCount = 0;
    int points = 0;
};

bool runLength(std::size_t size) {
    return size > 2 && size <= kLongestRun;
}

// The gathering pass over a group's cards, one card at a time, suits compared as texts.
struct Gathering {
    using Suit = std::string_view;
    GroupFacts f;
    Suit firstSuit{};
    Suit naturalSuit{};
    int naturalNumber = 0;
    std::array<Suit, kLargestSet> setSuits{};

    void start(std::size_t size) {
        f.size = size;
        f.pureFit = f.naturalsFit = runLength(size);
        f.setFit = size == 3 || size == kLargestSet;
    }
    void add(Suit suit, int number, bool printed, bool wild) {
        const bool rank = isRank(number);
        const RankMask b = rank ? bit(number) : 0;
        // Wild cards count by their own suit and number in a pure sequence.
        if (f.pureFit) {
            if (printed || !rank || (f.all & b) || !same(suit, firstSuit)) {
                f.pureFit = false;
            } else {
                f.all |= b;
            }
        }
        if (printed || wild) {
            ++f.jokers;
            return;
        }
        f.points += naturalPoint(number);
        if (!f.naturalsFit && !f.setFit) return;
        if (!rank) {
            f.naturalsFit = f.setFit = false;
            return;
        }
        if (f.naturalCount == 0) {
            naturalSuit = suit;
            naturalNumber = number;
            setSuits[0] = suit;
        } else {
            if (f.naturalsFit && ((f.naturals & b) || !same(suit, naturalSuit))) f.naturalsFit = false;
            if (f.setFit) {
                if (number != naturalNumber) {
                    f.setFit = false;
                } else {
                    for (int s = 0; s < f.naturalCount; ++s) {
                        if (same(setSuits[static_cast<std::size_t>(s)], suit)) f.setFit = false;
                    }
                    if (f.setFit) setSuits[static_cast<std::size_t>(f.naturalCount)] = suit;
                }
            }
        }
        f.naturals |= b;
        ++f.naturalCount;
    }
    static bool same(std::string_view a, std::string_view b) { return sameSuit(a, b); }
};

// The same pass for a group whose suits are all one letter, as every real card's is: the suits compared
// as characters and the fits tested without branching; false, leaving `out` alone, for another suit.
template <class Card>
bool gatherOneLetterSuits(std::span<const Card> group, GroupFacts& out) {
    const std::size_t size = group.size();
    if (size == 0) return false;
    const std::string& first = meld(group.front()).type;
    if (first.size() != 1) return false;
    const char firstSuit = first[0];
    const bool setSize = size == 3 || size == kLargestSet;
    bool pureBroken = false, naturalsBroken = false, setBroken = false;
    RankMask all = 0, naturals = 0;
    int jokers = 0, naturalCount = 0, points = 0, naturalNumber = 0;
    char naturalSuit = 0;
    std::array<char, kLargestSet> setSuits{};
    for (const Card& c : group) {
        const MeldCard& card = meld(c);
        if (card.type.size() != 1) return false;
        const char suit = card.type[0];
        const int number = card.number;
        const bool printed = suit == kJokerSuit[0];
        const bool rank = isRank(number);
        const RankMask b = rank ? bit(number) : 0;
        // Wild cards count by their own suit and number in a pure sequence.
        pureBroken |= printed | !rank | (suit != firstSuit) | ((all & b) != 0);
        all |= b;
        if (printed || card.wildorNot) {
            ++jokers;
            continue;
        }
        points += naturalPoint(number);
        if (naturalCount == 0) {
            naturalSuit = suit;
            naturalNumber = number;
        }
        naturalsBroken |= !rank | (suit != naturalSuit) | ((naturals & b) != 0);
        naturals |= b;
        if (setSize && !setBroken) {
            setBroken = !rank || number != naturalNumber;
            for (int s = 0; s < naturalCount; ++s) setBroken |= setSuits[static_cast<std::size_t>(s)] == suit;
            setSuits[static_cast<std::size_t>(naturalCount)] = suit;
        }
        ++naturalCount;
    }
    out.size = size;
    out.pureFit = runLength(size) && !pureBroken;
    out.all = all;
    out.jokers = jokers;
    out.naturalsFit = runLength(size) && !naturalsBroken;
    out.naturals = naturals;
    out.setFit = setSize && !setBroken;
    out.naturalCount = naturalCount;
    out.points = points;
    return true;
}

template <class Card>
GroupFacts gather(std::span<const Card> group) {
    GroupFacts f;
    if (gatherOneLetterSuits(group, f)) return f;
    Gathering g;
    g.start(group.size());
    if (!group.empty()) g.firstSuit = meld(group.front()).type;
    for (const Card& c : group) {
        const MeldCard& card = meld(c);
        g.add(card.type, card.number, printedJoker(card.type), card.wildorNot);
    }
    return g.f;
}

// Every card of the group went into the mask, none twice.
bool pureSequence(const GroupFacts& f) {
    return f.pureFit && fewestGaps(f.all, static_cast<int>(f.size)) == 0;
}

// Three or more joker cards alone, or natural cards whose gaps the joker cards fill.
bool impureSequence(const GroupFacts& f) {
    return f.naturalsFit && (f.naturals == 0 || fewestGaps(f.naturals, f.naturalCount) <= f.jokers);
}

bool isSet(const GroupFacts& f) {
    return f.setFit && f.naturalCount >= 2;
}

MeldClass classify(const GroupFacts& f) {
    if (pureSequence(f)) return MeldClass::PureSequence;
    if (impureSequence(f)) return MeldClass::ImpureSequence;
    if (isSet(f)) return MeldClass::Set;
    return MeldClass::Other;
}

bool isSequence(MeldClass meldClass) {
    return meldClass == MeldClass::PureSequence || meldClass == MeldClass::ImpureSequence;
}

}  // namespace

namespace MeldRules {

bool IsJokerCard(const MeldCard& card) {
    return card.wildorNot || printedJoker(card.type);
}

int CardPoint(const MeldCard& card) {
    return IsJokerCard(card) ? 0 : naturalPoint(card.number);
}

bool CheckAllCardIsValidForPureSequence(std::span<const MeldCard> _cardList) {
    return std::all_of(_cardList.begin(), _cardList.end(), [&](const MeldCard& card) {
        return card.type != kJokerSuit && card.type == _cardList.front().type;
    });
}

bool CheckCardOfSameTypeString(std::span<const std::string> suits) {
    return std::adjacent_find(suits.begin(), suits.end(), std::not_equal_to<>()) == suits.end();
}

bool CheckCardOfNotSameType(std::span<const std::string> suits) {
    if (suits.size() < 2) return false;
    for (std::size_t i = 0; i < suits.size(); ++i) {
        for (std::size_t j = i + 1; j < suits.size(); ++j) {
            if (suits[i] == suits[j]) return false;
        }
    }
    return true;
}

bool CheckPureSequence(std::span<const MeldCard> _cardList) {
    return pureSequence(gather(_cardList));
}
bool CheckPureSequence(std::span<const HandCard> _cardList) {
    return pureSequence(gather(_cardList));
}
bool CheckImpureSequence(std::span<const MeldCard> _cardList) {
    return impureSequence(gather(_cardList));
}
bool CheckImpureSequence(std::span<const HandCard> _cardList) {
    return impureSequence(gather(_cardList));
}
bool CheckSet(std::span<const MeldCard> _cardList) {
    return isSet(gather(_cardList));
}
bool CheckSet(std::span<const HandCard> _cardList) {
    return isSet(gather(_cardList));
}
MeldClass ClassifyGroup(std::span<const MeldCard> _cardList) {
    return classify(gather(_cardList));
}
MeldClass ClassifyGroup(std::span<const HandCard> _cardList) {
    return classify(gather(_cardList));
}
int GroupPoint(std::span<const MeldCard> cardList) {
    return gather(cardList).points;
}
int GroupPoint(std::span<const HandCard> cardList) {
    return gather(cardList).points;
}

std::string_view MeldClassName(MeldClass meldClass) {
    switch (meldClass) {
        case MeldClass::PureSequence:
            return "pure";
        case MeldClass::ImpureSequence:
            return "seq";
        case MeldClass::Set:
            return "set";
        case MeldClass::Other:
            break;
    }
    return "dwd";
}

bool CheckOnlyPureSequence(const HandGroups& groups) {
    return std::any_of(groups.begin(), groups.end(),
                       [](const std::vector<HandCard>& group) { return CheckPureSequence(group); });
}

bool CheckPureImpureSequence(const HandGroups& groups) {
    bool pure = false;
    int sequences = 0;
    for (const std::vector<HandCard>& group : groups) {
        const MeldClass meldClass = ClassifyGroup(group);
        pure = pure || meldClass == MeldClass::PureSequence;
        if (isSequence(meldClass)) ++sequences;
    }
    return pure && sequences >= 2;
}

void EvaluateHand(const HandGroups& groups, HandEvaluation& into) {
    // Every entry is written below; within the kept capacity nothing is allocated.
    into.groups.resize(groups.size());
    int sequences = 0;
    bool pure = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        GroupEvaluation& g = into.groups[i];
        const GroupFacts facts = gather(std::span<const HandCard>(groups[i]));
        g.meldClass = classify(facts);
        g.points = facts.points;
        pure = pure || g.meldClass == MeldClass::PureSequence;
        if (isSequence(g.meldClass)) ++sequences;
    }
    into.onlyPureSequence = pure;
    into.pureImpureSequence = pure && sequences >= 2;

    int total = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        GroupEvaluation& g = into.groups[i];
        const bool single = groups[i].size() == 1;
        switch (g.meldClass) {
            case MeldClass::PureSequence:
                g.label = LabelKind::PureSequence;
                break;
            case MeldClass::ImpureSequence:
                g.label = into.onlyPureSequence ? LabelKind::ImpureSequence : LabelKind::ImpureSequencePoints;
                break;
            case MeldClass::Set:
                g.label = into.pureImpureSequence ? LabelKind::Set : LabelKind::SetPoints;
                break;
            case MeldClass::Other:
                g.label = single ? LabelKind::None : LabelKind::Invalid;
                break;
        }
        const bool costless = g.label == LabelKind::PureSequence || g.label == LabelKind::ImpureSequence ||
                              g.label == LabelKind::Set;
        if (!costless) total += g.points;
    }
    into.TotalScore = std::min(total, kScoreCap);
}

HandEvaluation EvaluateHand(const HandGroups& groups) {
    HandEvaluation evaluation;
    evaluation.groups.reserve(groups.size());
    EvaluateHand(groups, evaluation);
    return evaluation;
}

std::string_view LabelBackground(LabelKind kind) {
    switch (kind) {
        case LabelKind::None:
            return {};
        case LabelKind::PureSequence:
        case LabelKind::ImpureSequence:
        case LabelKind::Set:
            return "lbl_green";
        case LabelKind::ImpureSequencePoints:
        case LabelKind::SetPoints:
        case LabelKind::Invalid:
            break;
    }
    return "lbl_red";
}

std::string LabelText(LabelKind kind, int points) {
    const std::string p = " (" + std::to_string(points) + ")";
    switch (kind) {
        case LabelKind::None:
            return {};
        case LabelKind::PureSequence:
            return "Pure Sequence";
        case LabelKind::ImpureSequence:
            return "Impure Sequence";
        case LabelKind::ImpureSequencePoints:
            return "Impure Sequence" + p;
        case LabelKind::Set:
            return "Set";
        case LabelKind::SetPoints:
            return "Set" + p;
        case LabelKind::Invalid:
            break;
    }
    return "Invalid" + p;
}

}  // namespace MeldRules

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
    return sameSuit(suit, kJokerSuit);
}

bool isRank(int number) {
    return number >= kAce && number <= kKing;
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

// Numbers missing between the lowest and the highest (0 for an unbroken run).
int gaps(RankMask mask) {
    const int low = std::countr_zero(mask);
    const int high = std::bit_width(mask) - 1;
    return high - low + 1 - std::popcount(mask);
}

// The gaps of the run, counted ace low and, when an ace is in it, ace high; the smaller of the two fits
// whenever either does.
int fewestGaps(RankMask mask) {
    const int low = gaps(mask);
    return (mask & bit(kAce)) ? std::min(low, gaps(acesHigh(mask))) : low;
}

// What the three group tests need of a group, gathered in one pass over its cards.
struct GroupFacts {
    std::size_t size = 0;
    // Each fit starts with the group's size and falls at the first card that breaks it.
    // Pure sequence: every card of the first card's suit, none a printed joker, each a rank, none twice.
    bool pureFit = true;
    RankMask all = 0;
    int jokers = 0;
    // Impure sequence: the natural cards of one suit, each a rank, no number twice.
    bool naturalsFit = true;
    RankMask naturals = 0;
    // Set: the natural cards ranks of one number, no suit twice.
    bool setFit = true;
    std::size_t naturalCount = 0;
    std::array<std::string_view, kLargestSet> setSuits;
    int points = 0;
};

bool runLength(std::size_t size) {
    return size > 2 && size <= kLongestRun;
}

template <class Card>
GroupFacts gather(std::span<const Card> group) {
    GroupFacts f;
    f.size = group.size();
    f.pureFit = f.naturalsFit = runLength(f.size);
    f.setFit = f.size == 3 || f.size == kLargestSet;
    if (group.empty()) return f;
    const std::string_view firstSuit = meld(group.front()).type;
    std::string_view naturalSuit;
    int naturalNumber = 0;
    std::size_t i = 0;
    for (; i < group.size() && (f.pureFit || f.naturalsFit || f.setFit); ++i) {
        const MeldCard& card = meld(group[i]);
        const bool rank = isRank(card.number);
        const RankMask b = rank ? bit(card.number) : 0;
        // Wild cards count by their own suit and number in a pure sequence.
        if (printedJoker(card.type) || !sameSuit(card.type, firstSuit) || !rank || (f.all & b)) {
            f.pureFit = false;
        } else {
            f.all |= b;
        }
        if (MeldRules::IsJokerCard(card)) {
            ++f.jokers;
            continue;
        }
        f.points += MeldRules::CardPoint(card);
        if (!rank) {
            f.naturalsFit = f.setFit = false;
            continue;
        }
        if (f.naturalCount > 0) {
            if (!sameSuit(card.type, naturalSuit) || (f.naturals & b)) f.naturalsFit = false;
            if (card.number != naturalNumber) f.setFit = false;
        }
        if (f.setFit) {
            const auto end = f.setSuits.begin() + static_cast<std::ptrdiff_t>(f.naturalCount);
            if (std::any_of(f.setSuits.begin(), end,
                            [&](std::string_view s) { return sameSuit(s, card.type); }))
                f.setFit = false;
            f.setSuits[f.naturalCount] = card.type;
        }
        if (f.naturalCount == 0) {
            naturalSuit = card.type;
            naturalNumber = card.number;
        }
        f.naturals |= b;
        ++f.naturalCount;
    }
    // No test can pass any more: only the points are left to count.
    for (; i < group.size(); ++i) f.points += MeldRules::CardPoint(meld(group[i]));
    return f;
}

bool pureSequence(const GroupFacts& f) {
    return f.pureFit && fewestGaps(f.all) == 0;
}

// Three or more joker cards alone, or natural cards whose gaps the joker cards fill.
bool impureSequence(const GroupFacts& f) {
    return f.naturalsFit && (f.naturals == 0 || fewestGaps(f.naturals) <= f.jokers);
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
    if (IsJokerCard(card)) return 0;
    if (card.number == kAce || card.number > kCourtPoints) return kCourtPoints;
    return card.number;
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
    into.groups.clear();
    int sequences = 0;
    bool pure = false;
    for (const std::vector<HandCard>& group : groups) {
        GroupEvaluation& g = into.groups.emplace_back();
        const GroupFacts facts = gather(std::span<const HandCard>(group));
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

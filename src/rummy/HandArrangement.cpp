/*
 * Turns a hand, held as groups of cards, into a regrouped or reordered one, and works out where
 * its cards and labels stand. Taking a card out can leave an empty group or a lone card, so the
 * functions that do it drop empty groups and then merge the single ones. ArrangeHand joins the
 * other half: it evaluates the groups, orders them by class key, then derives layout and report,
 * so that groups, evaluation entries, labels and report share one index. No state is kept between
 * calls; the flag ReportThisLayout changes belongs to its caller.
 */
#include "rummy/HandArrangement.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "rummy/HandReport.h"

namespace {

// The size test comes before the class, so a group of one or two cards sorts with the unmelded
// ones whatever class is passed.
int classValue(std::size_t size, MeldClass meldClass) {
    if (size < 3) return HandArrangement::kOtherValue;
    switch (meldClass) {
        case MeldClass::PureSequence:
            return HandArrangement::kPureSequenceValue;
        case MeldClass::ImpureSequence:
            return HandArrangement::kImpureSequenceValue;
        case MeldClass::Set:
            return HandArrangement::kSetValue;
        case MeldClass::Other:
            break;
    }
    return HandArrangement::kOtherValue;
}

// The class values lie 10 apart, so classes stay separate while positions are below 10: a pure
// sequence at position 4 gets 14 and sorts before a set at position 0, which gets 30. Within a
// class the position keeps the present order.
int orderKey(std::size_t position, std::size_t size, MeldClass meldClass) {
    return static_cast<int>(position) + classValue(size, meldClass);
}

// The position of the card of `slot` in a group, or none.
std::vector<HandCard>::const_iterator findSlot(const std::vector<HandCard>& group, int slot) {
    return std::find_if(group.begin(), group.end(), [&](const HandCard& c) { return c.slot == slot; });
}

// Takes out one card at most, the first match from the left, and may leave its group empty, so
// callers run RemoveEmptyGroups afterwards. Returning straight after the erase also means the
// changed group is not iterated further.
bool removeFirstNamed(HandGroups& groups, std::string_view name, HandCard* removed) {
    for (auto& group : groups) {
        const auto it =
            std::find_if(group.begin(), group.end(), [&](const HandCard& c) { return c.name == name; });
        if (it == group.end()) continue;
        // The card is copied out before the erase destroys it; a null `removed` means the caller
        // only wants it gone.
        if (removed) *removed = *it;
        group.erase(it);
        return true;
    }
    return false;
}

std::vector<std::string> texts(const std::vector<HandCard>& group) {
    std::vector<std::string> names;
    names.reserve(group.size());
    for (const HandCard& c : group) names.push_back(c.name);
    return names;
}

}  // namespace

namespace HandArrangement {

HandGroups NewSetCardTypeWise(const HandGroups& groups) {
    std::array<std::vector<HandCard>, CardTexts::kSuitOrder.size()> buckets;
    for (const auto& group : groups) {
        for (const HandCard& card : group) {
            const auto suit =
                std::find(CardTexts::kSuitOrder.begin(), CardTexts::kSuitOrder.end(), card.card.type);
            // A suit no card text carries goes with the printed jokers rather than out of the hand.
            const auto bucket = suit == CardTexts::kSuitOrder.end()
                                    ? buckets.size() - 1
                                    : static_cast<std::size_t>(suit - CardTexts::kSuitOrder.begin());
            buckets[bucket].push_back(card);
        }
    }
    HandGroups sorted;
    for (auto& bucket : buckets) {
        if (bucket.empty()) continue;
        // Two decks can give equal numbers in one suit; the stable sort leaves those in the order
        // the hand had them.
        std::stable_sort(bucket.begin(), bucket.end(),
                         [](const HandCard& a, const HandCard& b) { return a.card.number < b.card.number; });
        sorted.push_back(std::move(bucket));
    }
    // Suits of equal size stay in suit order: buckets of 3, 5 and 5 cards come out as the second,
    // the third, then the first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return sorted;
}

HandGroups SetCardGroup(const HandGroups& groups, std::span<const int> selectedSlots) {
    HandGroups result = groups;
    std::vector<HandCard> selected;
    for (const int slot : selectedSlots) {
        // A slot listed twice is taken once.
        if (std::any_of(selected.begin(), selected.end(), [&](const HandCard& c) { return c.slot == slot; }))
            continue;
        for (auto& group : result) {
            const auto it = findSlot(group, slot);
            if (it == group.end()) continue;
            // Copied before the erase, which invalidates `it`; the break then ends the search for
            // this slot.
            selected.push_back(*it);
            group.erase(it);
            break;
        }
    }
    // The tidy-up runs before the selection is inserted, so a selection of one card stays a group
    // of its own instead of being merged with another single card. It runs even when no slot
    // matched.
    RemoveEmptyGroups(result);
    MergeSingleCardGroups(result);
    if (selected.empty()) return result;
    std::stable_sort(selected.begin(), selected.end(),
                     [](const HandCard& a, const HandCard& b) { return a.card.number < b.card.number; });
    result.insert(result.begin(), std::move(selected));
    return result;
}

HandGroups RemoveFromListAndAddIndex(const HandGroups& groups, const HandCard& addindex,
                                     const HandCard& drag_rect) {
    HandGroups result = groups;
    HandCard dragged;
    // Leaves before the tidy-up, so a dragged card that is not found gives back the groups exactly
    // as they came, empty ones included.
    if (!removeFirstNamed(result, drag_rect.name, &dragged)) return result;
    // Both steps must precede the search for the target: they shift group indices, and the target
    // itself may move into the merged group at the end.
    RemoveEmptyGroups(result);
    MergeSingleCardGroups(result);
    // The dragged card was the whole hand; without this return, result[g] below would index an
    // empty vector.
    if (result.empty()) {
        result.push_back({std::move(dragged)});
        return result;
    }
    std::size_t g = 0;
    std::size_t p = 0;
    // The scan does not stop at a match, so with equal texts the last one wins.
    for (std::size_t i = 0; i < result.size(); ++i) {
        for (std::size_t j = 0; j < result[i].size(); ++j) {
            if (result[i][j].name == addindex.name) {
                g = i;
                p = j;
            }
        }
    }
    auto& group = result[g];
    std::size_t at = 0;
    // The x values compared are those of the two arguments, not of the copies in the groups. To
    // the right, a target at p = 1 in a group of 3 gives index 2, directly after it; a target at p
    // = 2 gives 3, the end.
    if (drag_rect.x < addindex.x) {
        at = p == 0 ? 0 : p - 1;
    } else {
        at = p + 1 < group.size() ? p + 1 : group.size();
    }
    group.insert(group.begin() + static_cast<std::ptrdiff_t>(at), std::move(dragged));
    return result;
}

HandGroups RemoveCardFromGroups(const HandGroups& groups, std::string_view name) {
    HandGroups result = groups;
    // The result is ignored: a name that is not in the hand still gets the groups tidied.
    removeFirstNamed(result, name, nullptr);
    RemoveEmptyGroups(result);
    MergeSingleCardGroups(result);
    return result;
}

void RemoveEmptyGroups(HandGroups& groups) {
    std::erase_if(groups, [](const std::vector<HandCard>& group) { return group.empty(); });
}

// Groups of 3, 1, 4 and 1 cards become 3, 4 and 2.
void MergeSingleCardGroups(HandGroups& groups) {
    const auto singles =
        std::count_if(groups.begin(), groups.end(), [](const auto& g) { return g.size() == 1; });
    // A lone single card has nothing to join and keeps its place.
    if (singles < 2) return;
    std::vector<HandCard> merged;
    merged.reserve(static_cast<std::size_t>(singles));
    for (auto& group : groups) {
        // Moving the card out leaves the group's size at 1, which the erase below relies on to
        // find it.
        if (group.size() == 1) merged.push_back(std::move(group.front()));
    }
    std::erase_if(groups, [](const std::vector<HandCard>& group) { return group.size() == 1; });
    groups.push_back(std::move(merged));
}

// Tests the group itself, whereas ArrangeHand passes a class it already has to orderKey; both must
// build the same key for the two orders to agree.
int ReturnCardtype(std::span<const HandCard> list, int i) {
    return i + classValue(list.size(), MeldRules::ClassifyGroup(list));
}

HandGroups SetGroupcardindexAndTypeWise(const HandGroups& groups) {
    std::vector<CardGroupArrange> keyed;
    keyed.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        keyed.push_back({ReturnCardtype(groups[i], static_cast<int>(i)), groups[i]});
    // Sorting on the index alone is enough, as the original position is already part of it.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.index < b.index; });
    HandGroups ordered;
    ordered.reserve(keyed.size());
    for (auto& k : keyed) ordered.push_back(std::move(k.card_list));
    return ordered;
}

std::size_t ReturnCardCount(const HandGroups& card_list) {
    return std::accumulate(card_list.begin(), card_list.end(), std::size_t{0},
                           [](std::size_t n, const auto& group) { return n + group.size(); });
}

// Each group needs one full card width, with a gap between neighbours; the width left over is
// shared by the N - G cards that follow a group's first. With 13 cards in 4 groups, a total of
// 1000 and cards 100 wide: (1000 - 415) / 9 = 65.
float CardStep(const HandGroups& groups, float totalWidth, float cardWidth) {
    const auto n = static_cast<float>(ReturnCardCount(groups));
    const auto g = static_cast<float>(groups.size());
    // Also covers the empty hand, 0 <= 0, and keeps the division from meeting zero.
    if (n <= g) return 0;
    return (totalWidth - (cardWidth * g + kGroupGap * g - kGroupGap)) / (n - g);
}

// The x values are card centres counted from the left edge, which is why the first is half a card
// width.
HandLayout CardArrangement(const HandGroups& groups, const HandEvaluation& evaluation, float totalWidth,
                           float cardWidth) {
    HandLayout layout;
    layout.step = CardStep(groups, totalWidth, cardWidth);
    layout.cards.reserve(ReturnCardCount(groups));
    float x = cardWidth / 2;
    for (const auto& group : groups) {
        int k = 1;
        for (const HandCard& card : group) {
            layout.cards.push_back({card.slot, x, 0, k++});
            x += layout.step;
        }
        // The loop has already gone one step past the last card; this swaps that step for a full
        // width and a gap. With step 65 and width 100, three cards stand at 50, 115 and 180, x is
        // 245, and the next group starts at 285, which is 180 + 105.
        x += cardWidth - layout.step + kGroupGap;
    }
    layout.labels = SetGroupButtonBox(groups, evaluation, layout.step, totalWidth, cardWidth);
    return layout;
}

// Label x is counted from the middle of the total width, unlike the card places. For a first group
// of 3 cards with step 65, width 100 and total 1000, w is 230 and x is 115 - 500 = -385.
std::vector<LabelPlace> SetGroupButtonBox(const HandGroups& groups, const HandEvaluation& evaluation,
                                          float xval, float totalWidth, float cardWidth) {
    std::vector<LabelPlace> labels;
    labels.reserve(groups.size());
    float sum = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The size becomes a float before 1 is subtracted, so an empty group cannot wrap around as
        // an unsigned value.
        const float w = cardWidth + (static_cast<float>(groups[i].size()) - 1) * xval;
        LabelPlace label;
        label.width = w + 2;
        label.height = kLabelHeight;
        label.x = sum + w / 2 + kGroupGap * static_cast<float>(i) - totalWidth / 2;
        label.y = kLabelY;
        // A group without an evaluation entry keeps kind None and 0 points.
        if (i < evaluation.groups.size()) {
            label.kind = evaluation.groups[i].label;
            label.points = evaluation.groups[i].points;
        }
        labels.push_back(label);
        // Adds card widths only; the gaps come in through i, and the extra 2 of the label must not
        // push later labels along.
        sum += w;
    }
    return labels;
}

Arrangement ArrangeHand(HandGroups groups, float totalWidth, float cardWidth) {
    // Must come before the evaluation, whose entries are matched to the groups by index from here
    // on.
    RemoveEmptyGroups(groups);
    HandEvaluation evaluation = MeldRules::EvaluateHand(groups);
    // Order by the classes just evaluated, carrying each group's evaluation along.
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<int> keys(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        keys[i] = orderKey(i, groups[i].size(), evaluation.groups[i].meldClass);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    Arrangement arrangement;
    arrangement.groups.reserve(groups.size());
    // The hand-wide results do not depend on group order and are carried over as they are; only
    // the entries per group are rearranged.
    arrangement.evaluation.onlyPureSequence = evaluation.onlyPureSequence;
    arrangement.evaluation.pureImpureSequence = evaluation.pureImpureSequence;
    arrangement.evaluation.TotalScore = evaluation.TotalScore;
    arrangement.evaluation.groups.reserve(groups.size());
    for (const std::size_t i : order) {
        // `order` holds each index once, so no group is moved from twice, and the keys no longer
        // need the groups.
        arrangement.groups.push_back(std::move(groups[i]));
        arrangement.evaluation.groups.push_back(evaluation.groups[i]);
    }
    arrangement.layout = CardArrangement(arrangement.groups, arrangement.evaluation, totalWidth, cardWidth);
    arrangement.report = HandReport::Classify(arrangement.groups, arrangement.evaluation);
    return arrangement;
}

// With a total of 1000 and cards 100 wide the objects stand 75 apart, from 50 for i = 0 to 950 for
// i = 12, so both outer cards touch the edges.
float StartSpreadX(int i, float totalWidth, float cardWidth) {
    return cardWidth / 2 + static_cast<float>(i) * (totalWidth - cardWidth) / 12;
}

// The empty hand is tested first and leaves the flag alone, so a pending skip is kept for the next
// layout that has groups.
bool ReportThisLayout(bool& canSendGroping, std::size_t groupCount) {
    if (groupCount == 0) return false;
    if (canSendGroping) return true;
    canSendGroping = true;
    return false;
}

// The pointer refers into `groups` and holds only while those vectors are neither changed nor
// destroyed.
const HandCard* FindGroupcardForName(const HandGroups& groups, std::string_view str) {
    const HandCard* found = nullptr;
    for (const auto& group : groups) {
        for (const HandCard& card : group) {
            if (card.name == str) found = &card;
        }
    }
    return found;
}

// A result of 0 can mean the first group or no match; a caller that must tell them apart has to
// check the slot itself.
int GetCardGroupIndex(const HandGroups& groups, int slot) {
    int index = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (findSlot(groups[i], slot) != groups[i].end()) index = static_cast<int>(i);
    }
    return index;
}

std::vector<std::vector<std::string>> GroupTexts(const HandGroups& groups) {
    std::vector<std::vector<std::string>> all;
    all.reserve(groups.size());
    for (const auto& group : groups) all.push_back(texts(group));
    return all;
}

std::optional<std::vector<CardDetail>> UpdateMainCardList(
    const std::vector<std::vector<std::string>>& UpdatedCardList, std::string_view trimChars,
    std::string* problem) {
    std::vector<CardDetail> cards;
    for (const auto& group : UpdatedCardList) {
        for (const std::string& text : group) {
            std::optional<CardDetail> card = CardDetail::Read(text, trimChars, problem);
            // One unreadable text discards the cards read so far, so the caller gets a complete
            // list or none. An empty input gives an empty list, not none.
            if (!card) return std::nullopt;
            cards.push_back(std::move(*card));
        }
    }
    return cards;
}

// Entries b, c against object names a, b, c give 1, 2; the result is as long as the shorter input.
std::vector<int> ChangeCardPositionDiscardTime(std::span<const std::string> objectNames,
                                               std::span<const CardDetail> entries) {
    std::vector<int> from(std::min(objectNames.size(), entries.size()), -1);
    for (std::size_t i = 0; i < from.size(); ++i) {
        for (std::size_t j = 0; j < objectNames.size(); ++j) {
            if (objectNames[j] == entries[i].name) from[i] = static_cast<int>(j);
        }
    }
    return from;
}

}  // namespace HandArrangement

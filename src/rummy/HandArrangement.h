#pragma once
// The hand operations of the rummy table, as pure functions of the hand's groups: Sort, Group, the drop
// of a card on another, the order of the groups by class, the layout arithmetic with the group labels,
// the group report and the rebuild after a card leaves the hand. The card manager applies the results to
// its card objects. Geometry is in the anchored units of the hand container "MyCards".

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "link/SocketEventManager.h"
#include "rummy/CardDetail.h"
#include "rummy/HandCard.h"
#include "rummy/MeldRules.h"

/// A group with its order key while the groups are ordered.
struct CardGroupArrange {
    int index = 0;
    std::vector<HandCard> card_list;
};

/// Where one card stands after a layout.
struct CardPlace {
    int slot = -1;
    float x = 0;
    float y = 0;
    int drawOrder = 0;  ///< 1 for the first card of its group, counted up within the group
};

/// One group's label: size and position under "GroupTypeParent", and what it shows.
struct LabelPlace {
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    LabelKind kind = LabelKind::None;  ///< None: the group gets no label (a single card)
    int points = 0;
};

/// The layout of a hand: the card step, every card's place in hand order, one label per group.
struct HandLayout {
    float step = 0;
    std::vector<CardPlace> cards;
    std::vector<LabelPlace> labels;
};

/// Everything one arrangement of the hand produces: the groups in class order, their evaluation (one
/// entry per group, same order), the layout and the groups classified for the report ("SCD":
/// SocketEventManager::SCD(report)).
struct Arrangement {
    HandGroups groups;
    HandEvaluation evaluation;
    HandLayout layout;
    std::vector<SocketEventManager::ClassifiedGroup> report;
};

namespace HandArrangement {

inline constexpr float kGroupGap = 5;
inline constexpr float kLabelHeight = 35;
/// The labels' y under "GroupTypeParent".
inline constexpr float kLabelY = -51;
/// Order-key class values; a group of fewer than 3 cards always takes the last.
inline constexpr int kPureSequenceValue = 10;
inline constexpr int kImpureSequenceValue = 20;
inline constexpr int kSetValue = 30;
inline constexpr int kOtherValue = 40;

// ---- Regrouping ----

/// Sort: every card into its suit's bucket ("f", "k", "l", "c", then the printed jokers; a wild card
/// stays in its own suit), each bucket by number with the ace first; the buckets largest first. Equal
/// numbers and equal sizes keep their order.
HandGroups NewSetCardTypeWise(const HandGroups& groups);
/// Group: the selected cards (by slot, in selection order) leave their groups; emptied groups go; the
/// single-card groups merge; the selection, by number, becomes the first group. A selected slot that is
/// in no group is left out.
HandGroups SetCardGroup(const HandGroups& groups, std::span<const int> selectedSlots);
/// The drop of `drag_rect` on the hand card `addindex` (both by text, with their x): the dragged card
/// leaves its group, emptied groups go, the single-card groups merge, and it goes into the target's group
/// g at p - 1 (0 when p is 0) when it lies left of the target, else at p + 1 or at the end. A target no
/// longer found counts as group 0, position 0; a dragged card in no group changes nothing.
HandGroups RemoveFromListAndAddIndex(const HandGroups& groups, const HandCard& addindex,
                                     const HandCard& drag_rect);
/// The groups without `name` (the first card with that text): emptied groups go and the single-card
/// groups merge. The first step of the rebuild after a discard or a finish.
HandGroups RemoveCardFromGroups(const HandGroups& groups, std::string_view name);

/// Drops every empty group.
void RemoveEmptyGroups(HandGroups& groups);
/// When two or more groups hold one card each, they leave and one group of their cards, in their
/// order, is appended.
void MergeSingleCardGroups(HandGroups& groups);

// ---- Order by class ----

/// The order key of the group at position i: i + its class value.
int ReturnCardtype(std::span<const HandCard> list, int i);
/// The groups sorted by key, equal keys keeping their order.
HandGroups SetGroupcardindexAndTypeWise(const HandGroups& groups);

// ---- Layout ----

/// The number of cards in all groups.
std::size_t ReturnCardCount(const HandGroups& card_list);
/// The card step: (totalWidth - (cardWidth G + 5 G - 5)) / (N - G); 0 when every group is one card
/// (they then stand a card width and a gap apart) or the hand is empty.
float CardStep(const HandGroups& groups, float totalWidth, float cardWidth);
/// Every card's place: from cardWidth / 2 on, step apart within a group, 5 between groups.
HandLayout CardArrangement(const HandGroups& groups, const HandEvaluation& evaluation, float totalWidth,
                           float cardWidth);
/// One label per group, centred under it and 2 wider than its cards, 35 high at y = -51.
std::vector<LabelPlace> SetGroupButtonBox(const HandGroups& groups, const HandEvaluation& evaluation,
                                          float xval, float totalWidth, float cardWidth);
/// Order, evaluation, layout and report of one arrangement; empty groups are dropped first, so an empty
/// hand lays out nothing. The hand is evaluated once.
Arrangement ArrangeHand(HandGroups groups, float totalWidth, float cardWidth);
/// x of hand object i (0..12) in the spread before a deal: cardWidth / 2 + i (totalWidth - cardWidth) / 12.
float StartSpreadX(int i, float totalWidth, float cardWidth);

// ---- Report ----

/// Whether this layout sends the report: never for a hand without groups; with `canSendGroping` false
/// this one is skipped and the flag set again.
bool ReportThisLayout(bool& canSendGroping, std::size_t groupCount);

// ---- Lookups ----

/// The card with this text (the last one scanning groups and cards in order), or none.
const HandCard* FindGroupcardForName(const HandGroups& groups, std::string_view str);
/// The index of the group holding the card of `slot` (the last such group); 0 when none does.
int GetCardGroupIndex(const HandGroups& groups, int slot);

// ---- Rebuild after a card leaves the hand ----

/// The card texts of each group.
std::vector<std::vector<std::string>> GroupTexts(const HandGroups& groups);
/// The new hand list: one card per text, groups in order; none with the problem of a text that does not read.
std::optional<std::vector<CardDetail>> UpdateMainCardList(
    const std::vector<std::vector<std::string>>& UpdatedCardList, std::string_view trimChars,
    std::string* problem = nullptr);
/// For each hand object i that has an entry: the hand object whose text (`objectNames`, noted before the
/// repaint) equals entry i's (the last such), or -1 for the extra card's position.
std::vector<int> ChangeCardPositionDiscardTime(std::span<const std::string> objectNames,
                                               std::span<const CardDetail> entries);

}  // namespace HandArrangement

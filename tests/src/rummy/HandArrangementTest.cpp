#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandText.h"
#include "engine/json/JsonWriter.h"
#include "rummy/HandArrangement.h"

using namespace HandArrangement;

namespace {

constexpr float kTotal = 800;
constexpr float kCard = 80;

std::vector<int> slots(const HandGroups& h, const std::vector<std::string>& names) {
    std::vector<int> out;
    for (const std::string& n : names) out.push_back(FindGroupcardForName(h, n)->slot);
    return out;
}

HandCard at(const HandGroups& h, const std::string& name, float x) {
    HandCard c = *FindGroupcardForName(h, name);
    c.x = x;
    return c;
}

}  // namespace

TEST(HandArrangement, SortBucketsBySuitLargestFirstThenOrdersByClass) {
    // 5 "c", 4 "f", 3 "k", no "l", one printed joker; the wild 7 stays with its own suit.
    const HandGroups h =
        hand("c-9-1 f-7-1 k-2-1 c-3-1 j-0-1 f-1-1 c-13-1 k-11-1 f-12-1 c-5-1 k-5-1 f-4-2 c-1-1", 7);
    const HandGroups sorted = NewSetCardTypeWise(h);
    EXPECT_EQ(text(sorted),
              "c-1-1 c-3-1 c-5-1 c-9-1 c-13-1 | f-1-1 f-4-2 f-7-1 f-12-1 | k-2-1 k-5-1 k-11-1 | j-0-1");
    // A suit bucket that is a pure sequence moves to the front; the rest keep their order.
    const HandGroups run = hand("c-9-1 c-2-1 f-7-1 f-8-1 f-9-1 k-4-1 c-12-1 c-5-1");
    EXPECT_EQ(text(SetGroupcardindexAndTypeWise(NewSetCardTypeWise(run))),
              "f-7-1 f-8-1 f-9-1 | c-2-1 c-5-1 c-9-1 c-12-1 | k-4-1");
    // Equal numbers (two decks) keep their order.
    EXPECT_EQ(text(NewSetCardTypeWise(hand("f-5-2 | k-1-1 f-5-1"))), "f-5-2 f-5-1 | k-1-1");
    EXPECT_TRUE(NewSetCardTypeWise({}).empty());
}

TEST(HandArrangement, GroupMakesTheSelectionTheFirstGroup) {
    // Two selected cards from two groups of two: the two left-over single cards merge at the end.
    const HandGroups h = hand("f-3-1 f-4-1 f-5-1 | k-9-1 l-2-1 | c-8-1 c-1-1 | k-6-1 k-7-1 k-8-1");
    const HandGroups grouped = SetCardGroup(h, slots(h, {"k-9-1", "c-1-1"}));
    EXPECT_EQ(text(grouped), "c-1-1 k-9-1 | f-3-1 f-4-1 f-5-1 | k-6-1 k-7-1 k-8-1 | l-2-1 c-8-1");
    // Ordered by class, the new group keeps first place only among the groups of its class.
    EXPECT_EQ(text(SetGroupcardindexAndTypeWise(grouped)),
              "f-3-1 f-4-1 f-5-1 | k-6-1 k-7-1 k-8-1 | c-1-1 k-9-1 | l-2-1 c-8-1");
    // A lone single card stays; a group emptied by the selection goes.
    const HandGroups small = hand("f-3-1 f-4-1 | k-9-1 | c-8-1 c-1-1");
    EXPECT_EQ(text(SetCardGroup(small, slots(small, {"c-8-1", "c-1-1", "f-4-1"}))),
              "c-1-1 f-4-1 c-8-1 | f-3-1 k-9-1");
}

TEST(HandArrangement, GroupIgnoresASelectionThatIsNotInTheHand) {
    const HandGroups h = hand("f-3-1 f-4-1 f-5-1 | k-9-1 k-2-1");
    const int k9 = FindGroupcardForName(h, "k-9-1")->slot;
    const std::vector<int> selection = {k9, 99, k9};
    EXPECT_EQ(text(SetCardGroup(h, selection)), "k-9-1 | f-3-1 f-4-1 f-5-1 | k-2-1");
    EXPECT_EQ(text(SetCardGroup(h, std::vector<int>{})), text(h));
}

TEST(HandArrangement, DropInsertsBesideTheTargetByThePMinusOneRule) {
    const HandGroups h = hand("f-3-1 f-4-1 f-5-1 f-6-1 | k-9-1 k-2-1 c-4-1");
    struct Row {
        const char* target;
        float targetX;
        float dragX;
        const char* result;
        const char* why;
    } rows[] = {
        {"f-5-1", 200, 150, "f-3-1 k-9-1 f-4-1 f-5-1 f-6-1 | k-2-1 c-4-1",
         "left of the third card goes second"},
        {"f-3-1", 40, 10, "k-9-1 f-3-1 f-4-1 f-5-1 f-6-1 | k-2-1 c-4-1", "left of the first card goes first"},
        {"f-6-1", 260, 300, "f-3-1 f-4-1 f-5-1 f-6-1 k-9-1 | k-2-1 c-4-1",
         "right of the last card goes last"},
        {"f-4-1", 100, 100, "f-3-1 f-4-1 k-9-1 f-5-1 f-6-1 | k-2-1 c-4-1", "at the same x goes right of it"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(text(RemoveFromListAndAddIndex(h, at(h, r.target, r.targetX), at(h, "k-9-1", r.dragX))),
                  r.result);
    }
}

TEST(HandArrangement, DropMergesSinglesAndToleratesStrangeTargets) {
    // The dragged card leaves a group of two: two single cards merge before the target is found.
    const HandGroups h = hand("f-3-1 f-4-1 f-5-1 | k-9-1 k-2-1 | c-4-1");
    EXPECT_EQ(text(RemoveFromListAndAddIndex(h, at(h, "f-3-1", 40), at(h, "k-9-1", 500))),
              "f-3-1 k-9-1 f-4-1 f-5-1 | k-2-1 c-4-1");
    // A target no longer in the hand (the dragged card itself) counts as group 0, position 0.
    EXPECT_EQ(text(RemoveFromListAndAddIndex(h, at(h, "c-4-1", 600), at(h, "c-4-1", 600))),
              "f-3-1 c-4-1 f-4-1 f-5-1 | k-9-1 k-2-1");
    // A dragged card that is in no group changes nothing: the hand never holds a card twice.
    HandCard stranger = handCard("l-8-1", 0, 50);
    EXPECT_EQ(text(RemoveFromListAndAddIndex(h, at(h, "f-3-1", 40), stranger)), text(h));
    // The only card of the hand, dropped on itself, stays the hand.
    const HandGroups one = hand("l-8-1");
    EXPECT_EQ(text(RemoveFromListAndAddIndex(one, at(one, "l-8-1", 40), at(one, "l-8-1", 40))), "l-8-1");
}

TEST(HandArrangement, ClassOrderUsesTheLiteralKey) {
    const HandGroups h =
        hand("f-7-1 k-7-1 l-7-1 | f-2-1 f-3-1 | k-4-1 j-0-1 k-6-1 | c-1-1 c-2-1 c-3-1 | l-9-1");
    EXPECT_EQ(ReturnCardtype(h[0], 0), 30);
    EXPECT_EQ(ReturnCardtype(h[1], 1), 41);  // two cards of a run still count as other
    EXPECT_EQ(ReturnCardtype(h[2], 2), 22);
    EXPECT_EQ(ReturnCardtype(h[3], 3), 13);
    EXPECT_EQ(ReturnCardtype(h[4], 4), 44);
    EXPECT_EQ(text(SetGroupcardindexAndTypeWise(h)),
              "c-1-1 c-2-1 c-3-1 | k-4-1 j-0-1 k-6-1 | f-7-1 k-7-1 l-7-1 | f-2-1 f-3-1 | l-9-1");
    // Past ten groups the position outweighs the class, as the key is written (only server data does
    // this): a set at position 11 (key 41) follows the single cards at positions 0 and 1.
    HandGroups many;
    for (int i = 0; i < 11; ++i) many.push_back({handCard("f-" + std::to_string(i + 1) + "-1")});
    many.push_back(hand("k-7-1 l-7-1 c-7-1").front());
    EXPECT_EQ(ReturnCardtype(many.back(), 11), 41);
    const HandGroups ordered = SetGroupcardindexAndTypeWise(many);
    EXPECT_EQ(text({ordered[1]}), "f-2-1");
    EXPECT_EQ(text({ordered[2]}), "k-7-1 l-7-1 c-7-1");
}

TEST(HandArrangement, LayoutOfOneGroupOfThirteen) {
    const HandGroups h =
        hand("f-1-1 f-2-1 f-3-1 f-4-1 f-5-1 f-6-1 f-7-1 f-8-1 f-9-1 f-10-1 f-11-1 f-12-1 f-13-1");
    const HandLayout layout = CardArrangement(h, MeldRules::EvaluateHand(h), kTotal, kCard);
    EXPECT_FLOAT_EQ(layout.step, 60);
    ASSERT_EQ(layout.cards.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_FLOAT_EQ(layout.cards[i].x, 40 + 60 * i);
        EXPECT_FLOAT_EQ(layout.cards[i].y, 0);
        EXPECT_EQ(layout.cards[i].drawOrder, i + 1);
        EXPECT_EQ(layout.cards[i].slot, i);
        EXPECT_FLOAT_EQ(StartSpreadX(i, kTotal, kCard), 40 + 60 * i);
    }
    ASSERT_EQ(layout.labels.size(), 1u);
    EXPECT_FLOAT_EQ(layout.labels[0].width, 802);
    EXPECT_FLOAT_EQ(layout.labels[0].height, 35);
    EXPECT_FLOAT_EQ(layout.labels[0].x, 0);
    EXPECT_FLOAT_EQ(layout.labels[0].y, -51);
    EXPECT_EQ(layout.labels[0].kind, LabelKind::PureSequence);
}

TEST(HandArrangement, LayoutOfGroupsCoversTheWidthWithGaps) {
    const HandGroups h =
        hand("f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-1 | k-9-1 l-11-1 c-2-1 l-1-1");
    const HandLayout layout = CardArrangement(h, MeldRules::EvaluateHand(h), kTotal, kCard);
    const float step = 465.0F / 9;
    EXPECT_FLOAT_EQ(layout.step, step);
    ASSERT_EQ(layout.cards.size(), 13u);
    // Within a group cards stand a step apart; a group's first card stands a card width and 5 past the
    // previous group's last card.
    EXPECT_FLOAT_EQ(layout.cards[1].x - layout.cards[0].x, step);
    EXPECT_FLOAT_EQ(layout.cards[3].x - layout.cards[2].x, kCard + 5);
    EXPECT_EQ(layout.cards[3].drawOrder, 1);
    EXPECT_EQ(layout.cards[12].drawOrder, 4);
    // The last card's right edge is the hand's width.
    EXPECT_NEAR(layout.cards[12].x + kCard / 2, kTotal, 1e-3);
    // Each label is centred under its group's cards and 2 wider.
    ASSERT_EQ(layout.labels.size(), 4u);
    const std::size_t first[] = {0, 3, 6, 9}, last[] = {2, 5, 8, 12};
    for (std::size_t g = 0; g < 4; ++g) {
        const float left = layout.cards[first[g]].x - kCard / 2 - kTotal / 2;
        const float right = layout.cards[last[g]].x + kCard / 2 - kTotal / 2;
        EXPECT_NEAR(layout.labels[g].x, (left + right) / 2, 1e-3) << g;
        EXPECT_NEAR(layout.labels[g].width, right - left + 2, 1e-3) << g;
    }
    EXPECT_EQ(layout.labels[3].kind, LabelKind::Invalid);
    EXPECT_EQ(layout.labels[3].points, 31);
}

TEST(HandArrangement, LayoutNeverDividesByZero) {
    // Single-card groups only (server data): a card width and a gap apart, labels a card wide.
    const HandGroups singles = hand("f-3-1 | k-9-1 | c-1-1");
    const HandLayout layout = CardArrangement(singles, MeldRules::EvaluateHand(singles), kTotal, kCard);
    EXPECT_FLOAT_EQ(layout.step, 0);
    ASSERT_EQ(layout.cards.size(), 3u);
    EXPECT_FLOAT_EQ(layout.cards[0].x, 40);
    EXPECT_FLOAT_EQ(layout.cards[1].x, 125);
    EXPECT_FLOAT_EQ(layout.cards[2].x, 210);
    EXPECT_FLOAT_EQ(layout.labels[1].width, 82);
    EXPECT_EQ(layout.labels[1].kind, LabelKind::None);
    // An empty hand lays out nothing.
    const Arrangement empty = ArrangeHand({{}, {}}, kTotal, kCard);
    EXPECT_TRUE(empty.groups.empty());
    EXPECT_TRUE(empty.layout.cards.empty());
    EXPECT_TRUE(empty.layout.labels.empty());
    EXPECT_EQ(empty.evaluation.TotalScore, 0);
}

TEST(HandArrangement, ArrangeHandOrdersEvaluatesOnceAndReports) {
    const HandGroups h =
        hand("k-9-1 l-11-1 | l-7-1 c-7-1 f-7-1 | | f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | c-2-1");
    const Arrangement a = ArrangeHand(h, kTotal, kCard);
    EXPECT_EQ(text(a.groups),
              "f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-1 | k-9-1 l-11-1 | c-2-1");
    // The evaluation follows the groups into their new order and equals a fresh one.
    const HandEvaluation fresh = MeldRules::EvaluateHand(a.groups);
    ASSERT_EQ(a.evaluation.groups.size(), fresh.groups.size());
    for (std::size_t i = 0; i < fresh.groups.size(); ++i) {
        EXPECT_EQ(a.evaluation.groups[i].meldClass, fresh.groups[i].meldClass);
        EXPECT_EQ(a.evaluation.groups[i].label, fresh.groups[i].label);
        EXPECT_EQ(a.evaluation.groups[i].points, fresh.groups[i].points);
    }
    EXPECT_EQ(a.evaluation.TotalScore, 21);
    EXPECT_EQ(a.layout.cards.size(), 12u);
    EXPECT_EQ(a.layout.labels.back().kind, LabelKind::None);

    // The report: each group in hand order with its class.
    const std::vector<std::pair<std::string, std::vector<std::string>>> report = {
        {"pure", {"f-3-1", "f-4-1", "f-5-1"}},
        {"seq", {"k-4-1", "j-0-1", "k-6-1"}},
        {"set", {"l-7-1", "c-7-1", "f-7-1"}},
        {"dwd", {"k-9-1", "l-11-1"}},
        {"dwd", {"c-2-1"}},
    };
    ASSERT_EQ(a.report.size(), report.size());
    for (std::size_t i = 0; i < report.size(); ++i) {
        EXPECT_EQ(a.report[i].meld, report[i].first) << i;
        EXPECT_EQ(a.report[i].cards, report[i].second) << i;
    }
    EXPECT_EQ(
        engine::writeJson(SocketEventManager::SCD(a.report)),
        R"({"en":"SCD","data":{"gCards":{"pure":[["f-3-1","f-4-1","f-5-1"]],"seq":[["k-4-1","j-0-1","k-6-1"]],)"
        R"("set":[["l-7-1","c-7-1","f-7-1"]],"dwd":[["k-9-1","l-11-1"],["c-2-1"]]}}})");
}

TEST(HandArrangement, ReportSkipsOnceAfterTheFinishAndNeverForAnEmptyHand) {
    bool canSendGroping = true;
    EXPECT_TRUE(ReportThisLayout(canSendGroping, 3));
    EXPECT_FALSE(ReportThisLayout(canSendGroping, 0));
    EXPECT_TRUE(canSendGroping);
    canSendGroping = false;  // the finish routine clears it before its own arrangement
    EXPECT_FALSE(ReportThisLayout(canSendGroping, 0));
    EXPECT_FALSE(canSendGroping);  // an empty hand does not use up the skip
    EXPECT_FALSE(ReportThisLayout(canSendGroping, 2));
    EXPECT_TRUE(canSendGroping);
    EXPECT_TRUE(ReportThisLayout(canSendGroping, 2));
}

TEST(HandArrangement, RemovingACardForTheRebuild) {
    struct Row {
        const char* before;
        const char* card;
        const char* after;
    } rows[] = {
        {"f-1-1 f-2-1 f-4-1 | k-5-1 | l-6-1", "f-1-1", "f-2-1 f-4-1 | k-5-1 l-6-1"},
        {"f-1-1 f-2-1 f-4-1 | k-5-1 k-6-1 k-7-1 | l-8-1", "f-1-1", "f-2-1 f-4-1 | k-5-1 k-6-1 k-7-1 | l-8-1"},
        {"f-1-1 | f-2-1 f-4-1 f-5-1", "f-1-1", "f-2-1 f-4-1 f-5-1"},
        {"f-1-1 | f-2-1 f-4-1 f-5-1", "c-9-9", "f-1-1 | f-2-1 f-4-1 f-5-1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        EXPECT_EQ(text(RemoveCardFromGroups(hand(r.before), r.card)), r.after);
    }
    const HandGroups h = hand("f-2-1 f-4-1 | k-5-1 l-6-1");
    const auto texts = GroupTexts(h);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], (std::vector<std::string>{"k-5-1", "l-6-1"}));
    const auto cards = UpdateMainCardList(texts, engine::kQuote);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 4u);
    EXPECT_EQ((*cards)[2].name, "k-5-1");
    EXPECT_EQ((*cards)[2].number, 5);
    EXPECT_FALSE(UpdateMainCardList({{"f-2-1", "nonsense"}}, engine::kQuote));
}

TEST(HandArrangement, RebuildMovesEachObjectToWhereItsCardWas) {
    // Objects showed a, b, c, d; after the repaint entry 0 is c, entry 1 a, entry 2 a card no object showed.
    const std::vector<std::string> objects = {"f-1-1", "f-2-1", "f-3-1", "f-4-1"};
    std::vector<CardDetail> entries(3);
    entries[0].name = "f-3-1";
    entries[1].name = "f-1-1";
    entries[2].name = "k-9-1";
    EXPECT_EQ(ChangeCardPositionDiscardTime(objects, entries), (std::vector<int>{2, 0, -1}));
    // The last object with the text wins; entries past the objects have no object to move.
    const std::vector<std::string> twice = {"f-3-1", "f-3-1"};
    EXPECT_EQ(ChangeCardPositionDiscardTime(twice, entries), (std::vector<int>{1, -1}));
}

TEST(HandArrangement, Lookups) {
    const HandGroups h = hand("f-1-1 f-2-1 | k-5-1 | l-6-1 f-1-1");
    EXPECT_EQ(FindGroupcardForName(h, "f-1-1")->slot, 4);  // the last match
    EXPECT_EQ(FindGroupcardForName(h, "c-1-1"), nullptr);
    EXPECT_EQ(GetCardGroupIndex(h, 2), 1);
    EXPECT_EQ(GetCardGroupIndex(h, 3), 2);
    EXPECT_EQ(GetCardGroupIndex(h, 42), 0);
    EXPECT_EQ(ReturnCardCount(h), 5u);
    EXPECT_EQ(ReturnCardCount({}), 0u);
}

// Points, labels and the hand's score, and a randomized comparison of the meld rules with a plain
// implementation written from the rules as stated: sorted number lists, the joker budget walked gap by
// gap, the hand tests, and the labels and the score group by group from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "HandText.h"
#include "rummy/MeldRules.h"

using namespace MeldRules;

TEST(MeldPoints, CardAndGroupPoints) {
    struct Row {
        const char* cards;
        int wild;
        int points;
    } rows[] = {
        {"f-1-1", 0, 10},
        {"f-2-1 f-10-1", 0, 12},
        {"f-11-1 k-12-1 l-13-1", 0, 30},
        {"f-5-1 j-0-1", 0, 5},  // a printed joker adds nothing
        {"f-5-1 k-5-1", 5, 0},  // nor does a wild card, even in a sequence of its own suit
        {"", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cards);
        const HandGroups h = hand(r.cards, r.wild);
        // The empty text gives a hand without groups, where front() would be undefined, so an
        // empty group stands in.
        EXPECT_EQ(GroupPoint(h.empty() ? std::vector<HandCard>{} : h.front()), r.points);
    }
}

// A label shows the group's full points while the total is capped: the thirteen loose cards add up
// to 126 in their label but score 80. In the hand without a pure sequence, k-4 and k-6 give 10
// (the joker nothing), the three sevens 21 and the single queen 10, together 41.
TEST(MeldPoints, LabelsAndScoreOfWholeHands) {
    struct Row {
        const char* hand;
        int wild;
        std::vector<std::string> labels;  // "" for no label
        std::vector<std::string> backgrounds;
        int score;
        const char* why;
    } rows[] = {
        {"f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-1 | k-9-1 l-11-1",
         0,
         {"Pure Sequence", "Impure Sequence", "Set", "Invalid (19)"},
         {"lbl_green", "lbl_green", "lbl_green", "lbl_red"},
         19,
         "a full hand: only the loose cards count"},
        {"f-3-1 f-4-1 f-5-1 | l-7-1 c-7-1 f-7-1 | k-9-1 l-11-1 c-2-1",
         0,
         {"Pure Sequence", "Set (21)", "Invalid (21)"},
         {"lbl_green", "lbl_red", "lbl_red"},
         42,
         "a pure sequence and a set without a second sequence"},
        {"k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-1 | c-12-1",
         0,
         {"Impure Sequence (10)", "Set (21)", ""},
         {"lbl_red", "lbl_red", ""},
         41,
         "no pure sequence: everything counts, the single card too"},
        {"f-9-1 f-10-1 | c-12-1", 0, {"Invalid (19)", ""}, {"lbl_red", ""}, 29, "two cards are invalid"},
        {"f-10-1 f-11-1 f-12-1 f-13-1 f-1-1 f-9-1 f-8-1 k-13-1 k-12-1 k-11-1 k-10-1 l-10-1 l-9-1",
         0,
         {"Invalid (126)"},
         {"lbl_red"},
         80,
         "the score stops at 80"},
        {"", 0, {}, {}, 0, "an empty hand"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const HandGroups h = hand(r.hand, r.wild);
        const HandEvaluation e = EvaluateHand(h);
        // ASSERT, because the loop indexes the expected labels and backgrounds by group.
        ASSERT_EQ(e.groups.size(), r.labels.size());
        for (std::size_t i = 0; i < e.groups.size(); ++i) {
            EXPECT_EQ(LabelText(e.groups[i].label, e.groups[i].points), r.labels[i]) << "group " << i;
            EXPECT_EQ(LabelBackground(e.groups[i].label), r.backgrounds[i]) << "group " << i;
        }
        EXPECT_EQ(e.TotalScore, r.score);
        // The flags stored in the evaluation must agree with the hand tests called on their own.
        EXPECT_EQ(e.onlyPureSequence, CheckOnlyPureSequence(h));
        EXPECT_EQ(e.pureImpureSequence, CheckPureImpureSequence(h));
    }
}

// The first hand leaves three groups, a set flag and a score behind. The second has one group and
// no sequence, so a leftover group, a stale flag or a sum added to the old one would show; its own
// score is 2 + 9 = 11.
TEST(MeldPoints, AReusedEvaluationIsReplacedWhole) {
    HandEvaluation e;
    EvaluateHand(hand("f-3-1 f-4-1 f-5-1 | k-2-1 k-9-1 | c-1-1"), e);
    EvaluateHand(hand("k-2-1 k-9-1"), e);
    ASSERT_EQ(e.groups.size(), 1u);
    EXPECT_FALSE(e.onlyPureSequence);
    EXPECT_EQ(e.TotalScore, 11);
    EXPECT_EQ(e.groups[0].label, LabelKind::Invalid);
}

// ---- The plain implementation ----

namespace plain {

// Used by the impure, set and points functions. The pure test looks at the printed type alone, so
// there a wild card stands for itself.
bool joker(const MeldCard& c) {
    return c.type == "j" || c.wildorNot;
}
// Holds for the numbers as dealt; 14 appears only later, as the high ace made by acesToEnd.
bool rank(int n) {
    return n >= 1 && n <= 13;
}
// Expects ascending numbers. A repeated number gives a difference of 0 and fails, which is how
// duplicates are kept out of a run.
bool consecutive(const std::vector<int>& v) {
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] - v[i - 1] != 1) return false;
    return true;
}
// Turns low aces into high ones: 1 12 13 becomes 12 13 14. Sorted input stays sorted, and two aces
// become two 14s, so they still fail as duplicates.
std::vector<int> acesToEnd(std::vector<int> v) {
    std::vector<int> out;
    int aces = 0;
    for (int n : v) {
        if (n == 1) {
            ++aces;
        } else {
            out.push_back(n);
        }
    }
    for (int i = 0; i < aces; ++i) out.push_back(14);
    return out;
}
// A step of d between neighbours costs d - 1 jokers: 4 6 passes with a budget of 1, while 4 6 8
// fails at the second gap. Unused budget is fine, since a spare joker can extend the run at an
// end.
bool gapTest(const std::vector<int>& v, int budget) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        const int d = std::abs(v[i - 1] - v[i]);
        if (d == 0) return false;
        if (d == 1) continue;
        if (budget < 1) return false;
        budget -= d - 1;
        if (budget < 0) return false;
    }
    return true;
}
bool pure(const std::vector<HandCard>& g) {
    if (g.size() <= 2) return false;
    for (const HandCard& c : g)
        if (c.card.type == "j" || c.card.type != g.front().card.type) return false;
    std::vector<int> n;
    for (const HandCard& c : g) {
        if (!rank(c.card.number)) return false;
        n.push_back(c.card.number);
    }
    std::sort(n.begin(), n.end());
    if (n.front() != 1) return consecutive(n);
    // The ace is low or high for the whole group, not both: 1 2 13 fails as it stands and also as
    // 2 13 14, so a run cannot wrap round.
    return consecutive(n) || consecutive(acesToEnd(n));
}
// With no jokers the budget is 0 and the gap test accepts just a plain run, so pure sequences pass
// here too. Callers that tell the two apart must ask pure() first.
bool impure(const std::vector<HandCard>& g) {
    // Without the upper bound a group of fourteen with enough jokers would pass, because leftover
    // budget is not refused.
    if (g.size() <= 2 || g.size() > 13) return false;
    int j = 0;
    std::vector<std::string> suits;
    std::vector<int> n;
    for (const HandCard& c : g) {
        if (joker(c.card)) {
            ++j;
        } else {
            if (!rank(c.card.number)) return false;
            suits.push_back(c.card.type);
            n.push_back(c.card.number);
        }
    }
    // A group of three to thirteen jokers counts as a sequence. The early return also keeps
    // n.front() below from reading an empty list.
    if (n.empty()) return true;
    for (std::size_t i = 1; i < suits.size(); ++i)
        if (suits[i] != suits[i - 1]) return false;
    std::sort(n.begin(), n.end());
    if (n.front() != 1) return gapTest(n, j);
    // For queen, joker, ace the low reading 1 12 would need ten jokers, but the high reading 12 14
    // needs one and passes.
    return gapTest(n, j) || gapTest(acesToEnd(n), j);
}
bool set(const std::vector<HandCard>& g) {
    if (g.size() != 3 && g.size() != 4) return false;
    std::vector<const MeldCard*> nat;
    for (const HandCard& c : g)
        if (!joker(c.card)) {
            if (!rank(c.card.number)) return false;
            nat.push_back(&c.card);
        }
    // A single natural card with jokers is no set; impure() accepts such a group already, as one
    // number has no gaps.
    if (nat.size() < 2) return false;
    for (const MeldCard* c : nat)
        if (c->number != nat.front()->number) return false;
    // The suits of the natural cards must differ pairwise, so the same card from both decks spoils
    // a set.
    for (std::size_t a = 0; a < nat.size(); ++a)
        for (std::size_t b = a + 1; b < nat.size(); ++b)
            if (nat[a]->type == nat[b]->type) return false;
    return true;
}
int points(const std::vector<HandCard>& g) {
    int p = 0;
    for (const HandCard& c : g) {
        if (joker(c.card)) continue;
        // Ace, jack, queen and king count 10; the others, the ten included, count their number.
        p += c.card.number == 1 || c.card.number > 10 ? 10 : c.card.number;
    }
    return p;
}
bool onlyPure(const HandGroups& h) {
    for (const auto& g : h)
        if (pure(g)) return true;
    return false;
}
// A pure sequence is itself one of the two, and each group is counted once. One pure with one
// impure is enough, and so are two pure, but two impure are not.
bool pureImpure(const HandGroups& h) {
    int seqs = 0;
    for (const auto& g : h)
        if (pure(g) || impure(g)) ++seqs;
    return onlyPure(h) && seqs >= 2;
}
// The label as text and background; a and b are the two hand tests.
std::pair<std::string, std::string> label(bool a, bool b, const std::vector<HandCard>& g) {
    const std::string p = " (" + std::to_string(points(g)) + ")";
    // Only a group of exactly one card goes without a label; an empty group falls through every
    // test to "Invalid (0)".
    if (g.size() == 1) return {"", ""};
    if (pure(g)) return {"Pure Sequence", "lbl_green"};
    // An impure sequence needs just a pure one elsewhere in the hand (b), while a set below needs
    // the stricter a, a pure sequence and a second sequence.
    if (impure(g))
        return b ? std::pair<std::string, std::string>{"Impure Sequence", "lbl_green"}
                 : std::pair<std::string, std::string>{"Impure Sequence" + p, "lbl_red"};
    if (set(g))
        return a ? std::pair<std::string, std::string>{"Set", "lbl_green"}
                 : std::pair<std::string, std::string>{"Set" + p, "lbl_red"};
    return {"Invalid" + p, "lbl_red"};
}
int score(const HandGroups& h) {
    const bool a = pureImpure(h), b = onlyPure(h);
    int total = 0;
    for (const auto& g : h) {
        // Loose single cards count even in a hand that has its sequences.
        if (g.size() < 2) {
            total += points(g);
        } else if (pure(g) || impure(g)) {
            // A pure group makes b true by itself, so in effect only impure sequences can add
            // points here.
            total += b ? 0 : points(g);
        } else if (set(g)) {
            total += a ? 0 : points(g);
        } else {
            total += points(g);
        }
    }
    // The cap applies to the hand's sum, not to each group.
    return std::min(total, 80);
}

}  // namespace plain

// ---- Random groups and hands ----

namespace {

const char* const kSuits[] = {"f", "k", "l", "c"};

// A million of each in an optimised build; a tenth in the unoptimised sanitizer build, which is some
// fifty times slower.
#ifdef NDEBUG
constexpr int kRounds = 1'000'000;
#else
constexpr int kRounds = 100'000;
#endif

// The seed is fixed, so a failure comes back on the next run with the same standard library; the
// distributions may draw differently under another one. Each test makes its own Dealer and so
// starts from the same stream.
struct Dealer {
    std::mt19937 rng{20261230};
    int wild = 0;  // 0: the indicator is a printed joker

    // Both ends are included.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // The wild flag is worked out from the current `wild` as the card is made, so newDeal() must
    // run before the cards of a deal are built.
    HandCard card(const std::string& suit, int number) {
        HandCard c;
        c.card.type = suit;
        c.card.number = number;
        c.card.wildorNot = suit != "j" && wild != 0 && number == wild;
        c.deck = pick(1, 2);
        c.name = suit + "-" + std::to_string(number) + "-" + std::to_string(c.deck);
        return c;
    }
    // A joker may carry the wild number without being flagged wild, since card() excludes the suit
    // "j".
    HandCard printedJoker() { return card("j", pick(0, 13)); }
    HandCard anyCard() { return chance(8) ? printedJoker() : card(kSuits[pick(0, 3)], pick(1, 13)); }

    // A run, a set or loose cards, then spoilt a little: jokers in, a suit changed, a number repeated.
    std::vector<HandCard> group() {
        std::vector<HandCard> g;
        // Kinds 2 and 3 both give loose cards, so about half of the groups start out that way.
        const int kind = pick(0, 3);
        if (kind == 0) {
            const std::string suit = kSuits[pick(0, 3)];
            const int length = pick(2, 14);
            const int start = pick(1, 13);
            // Numbers wrap after 13: start 12 and length 4 give 12 13 1 2. This yields ace-high
            // runs as well as forbidden wraps, and length 14 repeats the first number.
            for (int i = 0; i < length; ++i) g.push_back(card(suit, (start + i - 1) % 13 + 1));
        } else if (kind == 1) {
            const int number = pick(1, 13);
            // Lengths 2 and 5 lie just outside the sizes of a set, and suits may repeat.
            const int length = pick(2, 5);
            for (int i = 0; i < length; ++i) g.push_back(card(kSuits[pick(0, 3)], number));
        } else {
            // Length 0 is allowed, so empty groups are compared as well.
            const int length = pick(0, 6);
            for (int i = 0; i < length; ++i) g.push_back(anyCard());
        }
        for (HandCard& c : g) {
            if (chance(12)) c = printedJoker();
            // A printed joker numbered 0 can become a natural card here, which puts a number
            // outside 1 to 13 before the rank checks.
            if (chance(4)) c = card(kSuits[pick(0, 3)], c.card.number);
            if (chance(3)) c = card(c.card.type == "j" ? "f" : c.card.type, pick(1, 13));
        }
        // The rules must not depend on the order of cards within a group.
        if (!g.empty() && chance(20)) std::shuffle(g.begin(), g.end(), rng);
        return g;
    }
    void newDeal() { wild = chance(15) ? 0 : pick(1, 13); }
};

}  // namespace

TEST(MeldPoints, GroupTestsAgreeWithThePlainRulesOnRandomGroups) {
    Dealer dealer;
    // Counted so that agreement cannot come from groups that are nearly all loose: with 100,000
    // rounds each kind of sequence must turn up more than 2,000 times and sets more than 1,000.
    int pures = 0, impures = 0, sets = 0;
    for (int i = 0; i < kRounds; ++i) {
        // Sixteen groups share one wild number; round 0 deals as well, so the first group already
        // has its own.
        if (i % 16 == 0) dealer.newDeal();
        const std::vector<HandCard> g = dealer.group();
        const bool p = plain::pure(g), q = plain::impure(g), s = plain::set(g);
        pures += p;
        impures += q && !p;
        sets += s && !q;
        if (CheckPureSequence(g) != p || CheckImpureSequence(g) != q || CheckSet(g) != s ||
            GroupPoint(g) != plain::points(g)) {
            // The card texts do not show which cards are wild, so the wild number is printed with
            // them. The test stops at the first mismatch rather than flooding the log.
            ADD_FAILURE() << "group " << text({g}) << " wild " << dealer.wild << ": pure " << p << " impure "
                          << q << " set " << s;
            return;
        }
    }
    // The generator reaches every class often.
    EXPECT_GT(pures, kRounds / 50);
    EXPECT_GT(impures, kRounds / 50);
    EXPECT_GT(sets, kRounds / 100);
}

TEST(MeldPoints, LabelsAndScoreAgreeWithThePlainRulesOnRandomHands) {
    Dealer dealer;
    // Reused for all rounds, so anything left from a larger hand would show up in a smaller one.
    HandEvaluation e;
    for (int i = 0; i < kRounds; ++i) {
        dealer.newDeal();
        HandGroups h(static_cast<std::size_t>(dealer.pick(1, 7)));
        for (auto& g : h) g = dealer.group();
        EvaluateHand(h, e);
        // The size comparison belongs in `same`: the loop below runs only when it holds, and so
        // does not index past e.groups.
        bool same = e.TotalScore == plain::score(h) && e.onlyPureSequence == plain::onlyPure(h) &&
                    e.pureImpureSequence == plain::pureImpure(h) && e.groups.size() == h.size();
        const bool a = plain::pureImpure(h), b = plain::onlyPure(h);
        for (std::size_t k = 0; same && k < h.size(); ++k) {
            const auto [label, background] = plain::label(a, b, h[k]);
            same = LabelText(e.groups[k].label, e.groups[k].points) == label &&
                   LabelBackground(e.groups[k].label) == background;
        }
        if (!same) {
            ADD_FAILURE() << "hand " << text(h) << " wild " << dealer.wild << ": score " << e.TotalScore
                          << ", plainly " << plain::score(h);
            return;
        }
    }
}

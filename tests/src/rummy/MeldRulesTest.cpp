/*
 * Checks the rules that sort a group of cards into pure sequence, impure sequence, set or none of
 * these. Groups are written as short texts, which group() turns into the MeldCard values that the
 * rules take. One table sends its groups through the three group tests, a shorter one checks which
 * class wins when more than one test would pass, and the last test covers the helpers that look at
 * suits. The rows share no state, so one can be added without touching the others.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rummy/MeldRules.h"

using namespace MeldRules;

namespace {

// A group written as card texts ("f-5-1": suit, number, deck) separated by spaces. A card is wild when it
// is not a printed joker and its number equals `wildNumber` (0: the indicator is a printed joker, no wild
// cards).
std::vector<MeldCard> group(const std::string& texts, int wildNumber = 0) {
    std::vector<MeldCard> cards;
    std::istringstream in(texts);
    // Reading with >> skips spaces, so an empty text gives an empty group and not a group with one
    // blank card.
    for (std::string text; in >> text;) {
        const auto dash = text.find('-');
        MeldCard card;
        card.type = text.substr(0, dash);
        // stoi stops at the second dash, so "f-10-2" gives type "f" and number 10. The deck digit
        // is dropped here, which makes two copies such as "l-6-1" and "l-6-2" equal cards to the
        // rules.
        card.number = std::stoi(text.substr(dash + 1));
        // The test for 0 matters: without it, rows that hold "f-0-1" and have no wild number would
        // turn their zeros into wild cards. A printed joker such as "j-7-1" with wild number 7
        // keeps the flag off and is known by its type alone.
        card.wildorNot = card.type != "j" && wildNumber != 0 && card.number == wildNumber;
        cards.push_back(card);
    }
    return cards;
}

// One row holds a group and the answer wanted from each test. The flags are not exclusive: a pure
// run is also expected to pass the impure test, while no row expects both an impure sequence and a
// set.
struct Case {
    const char* cards;
    int wild;
    bool pure;
    bool impure;
    bool set;
    const char* why;
};

// clang-format off
const Case kCases[] = {
    // Pure sequences.
    {"f-3-1 f-4-1 f-5-1",                     0, true,  true,  false, "3-4-5 of one suit"},
    {"f-5-1 f-3-1 f-4-1",                     0, true,  true,  false, "display order does not matter"},
    {"k-1-1 k-2-1 k-3-1",                     0, true,  true,  false, "ace low"},
    {"k-12-1 k-13-1 k-1-1",                   0, true,  true,  false, "ace high"},
    {"f-10-1 f-11-1 f-12-1 f-13-1 f-1-2",     0, true,  true,  false, "10 to ace, ace from the second deck"},
    {"c-1-1 c-2-1 c-3-1 c-4-1 c-5-1 c-6-1 c-7-1 c-8-1 c-9-1 c-10-1 c-11-1 c-12-1 c-13-1",
                                              0, true,  true,  false, "a whole suit, ace low"},
    {"c-6-1 c-7-1 c-8-1",                     7, true,  true,  false, "a wild 7 of its own suit counts as itself"},
    {"c-7-1 c-8-1 c-9-1",                     7, true,  true,  false, "a wild card at the end of its own run"},
    {"k-13-1 k-1-1 k-2-1",                    0, false, false, false, "K-A-2 does not wrap"},
    {"l-5-1 l-6-1 l-6-2",                     0, false, false, false, "5-6-6 repeats a number (two decks)"},
    {"f-1-1 f-1-2 f-2-1 f-3-1",               0, false, false, false, "two aces, low and high at once"},
    {"f-4-1 k-5-1 f-6-1",                     0, false, false, false, "two suits, no joker card"},
    // Impure sequences.
    {"c-6-1 f-7-1 c-8-1",                     7, false, true,  false, "a wild card of another suit fills the gap"},
    {"c-4-1 c-6-1 c-7-1",                     7, false, true,  false, "a wild card of its own suit fills another gap"},
    {"c-6-1 c-7-1 c-9-1",                     7, false, false, false, "one wild card cannot be both itself and the 8"},
    {"f-4-1 j-0-1 f-6-1",                     0, false, true,  false, "4, joker, 6"},
    {"f-4-1 j-0-1 f-7-1",                     0, false, false, false, "two gaps, one joker card"},
    {"f-4-1 j-0-1 j-0-2 f-7-1",               0, false, true,  false, "two gaps, two joker cards"},
    {"f-12-1 j-0-1 f-1-1",                    0, false, true,  false, "Q, joker, A: ace high"},
    {"f-1-1 j-0-1 f-3-1",                     0, false, true,  false, "A, joker, 3: ace low"},
    {"f-5-1 f-6-1 j-0-1 j-0-2",               0, false, true,  false, "extra joker cards extend the run"},
    {"j-7-1 f-6-1 f-8-1",                     7, false, true,  false, "a printed joker numbered like the wild card"},
    {"j-0-1 j-0-2 k-9-2",                     9, false, true,  false, "three joker cards, wild cards included"},
    {"j-0-1 j-0-2 l-9-1",                     0, false, true,  false, "one natural card and two joker cards"},
    {"f-13-1 j-0-1 f-2-1",                    0, false, false, false, "K, joker, 2 does not wrap"},
    {"f-13-1 f-1-1 f-2-1 j-0-1",              0, false, false, false, "K-A-2 and a joker card"},
    {"f-12-1 j-0-1 f-1-1 j-0-2 f-2-1",        0, false, false, false, "Q, joker, A, joker, 2 does not wrap"},
    {"f-5-1 f-5-2 j-0-1",                     0, false, false, false, "a repeated number with a joker card"},
    {"f-4-1 k-5-1 j-0-1",                     0, false, false, false, "natural cards of two suits"},
    {"f-2-1 f-3-1 f-4-1 f-5-1 f-6-1 f-7-1 f-8-1 f-9-1 f-10-1 f-11-1 f-12-1 f-13-1 j-0-1",
                                              0, false, true,  false, "thirteen cards: the joker card is the ace"},
    {"f-2-1 f-3-1 f-4-1 f-5-1 f-6-1 f-7-1 f-8-1 f-9-1 f-10-1 f-11-1 f-12-1 f-13-1 j-0-1 j-0-2",
                                              0, false, false, false, "fourteen cards are longer than any run"},
    // Sets.
    {"f-7-1 k-7-1 l-7-1",                     0, false, false, true,  "three sevens of three suits"},
    {"f-7-1 k-7-1 l-7-1 c-7-2",               0, false, false, true,  "four sevens of four suits"},
    {"f-1-1 k-1-2 c-1-1",                     0, false, false, true,  "three aces"},
    {"f-7-1 k-7-1 j-0-1",                     0, false, false, true,  "two natural cards and a joker card"},
    {"f-7-1 k-7-1 j-0-1 j-0-2",               0, false, false, true,  "two natural cards and two joker cards"},
    {"f-9-1 k-9-1 l-3-1",                     3, false, false, true,  "a wild card completes a set"},
    {"f-7-1 f-7-2 k-7-1",                     0, false, false, false, "two sevens of one suit (two decks)"},
    {"f-7-1 k-7-1 l-7-1 f-7-2",               0, false, false, false, "a repeated suit among four"},
    {"f-7-1 k-7-1 l-7-1 c-7-1 j-0-1",         0, false, false, false, "five cards are too many"},
    {"f-7-1 k-8-1 j-0-1",                     0, false, false, false, "two numbers"},
    {"f-7-1 k-7-1 l-7-1",                     7, false, true,  false, "three wild sevens are joker cards only"},
    // Too short.
    {"",                                      0, false, false, false, "an empty group"},
    {"f-4-1",                                 0, false, false, false, "one card"},
    {"f-4-1 f-5-1",                           0, false, false, false, "two cards of a run"},
    {"f-7-1 k-7-1",                           0, false, false, false, "two cards of a set"},
    {"j-0-1 j-0-2",                           0, false, false, false, "two joker cards"},
    // Numbers no natural card carries.
    {"f-12-1 f-13-1 f-14-1",                  0, false, false, false, "a 14 is no ace"},
    {"f-0-1 f-1-1 f-2-1",                     0, false, false, false, "a 0 is no card"},
    {"f-0-1 k-0-1 l-0-1",                     0, false, false, false, "no set of zeros"},
    {"f-15-1 j-0-1 j-0-2",                    0, false, false, false, "a 15 with joker cards"},
};
// clang-format on

}  // namespace

// Each group goes through all three tests, so a row shows both what accepts it and what turns it
// away. Take "c-4-1 c-6-1 c-7-1" with wild 7: as itself the 7 leaves a gap at 5, so the run is not
// pure, but standing in for the 5 it makes 4-5-6 and the group passes as impure.
TEST(MeldRules, GroupTestsOverTheTableOfCases) {
    for (const Case& c : kCases) {
        const auto cards = group(c.cards, c.wild);
        // The trace puts the reason, the cards and any wild number into a failure message; the
        // checks below compare bare booleans and could not tell which row went wrong.
        SCOPED_TRACE(std::string(c.why) + ": " + c.cards +
                     (c.wild ? ", wild " + std::to_string(c.wild) : ""));
        // EXPECT, unlike ASSERT, lets the loop go on, so one wrong row does not hide the rows
        // after it.
        EXPECT_EQ(CheckPureSequence(cards), c.pure);
        EXPECT_EQ(CheckImpureSequence(cards), c.impure);
        EXPECT_EQ(CheckSet(cards), c.set);
        // Every pure sequence is also a sequence with joker cards.
        EXPECT_TRUE(!c.pure || c.impure);
    }
}

// Fixes the order in which classes are tried. "f-3-1 f-4-1 f-5-1" passes both sequence tests and
// must come out pure, so the pure test has to win over the impure one. Three sevens are a set when
// nothing is wild, but an impure sequence when 7 is wild.
TEST(MeldRules, ClassIsTheFirstTestPassedAndNamedForTheReports) {
    struct Row {
        const char* cards;
        int wild;
        MeldClass meldClass;
        const char* name;
    } rows[] = {
        {"f-3-1 f-4-1 f-5-1", 0, MeldClass::PureSequence, "pure"},
        {"c-6-1 c-7-1 c-8-1", 7, MeldClass::PureSequence, "pure"},
        {"f-4-1 j-0-1 f-6-1", 0, MeldClass::ImpureSequence, "seq"},
        {"j-0-1 j-0-2 l-9-1", 0, MeldClass::ImpureSequence, "seq"},
        {"f-7-1 k-7-1 l-7-1", 7, MeldClass::ImpureSequence, "seq"},
        {"f-7-1 k-7-1 l-7-1", 0, MeldClass::Set, "set"},
        {"f-7-1 k-7-1", 0, MeldClass::Other, "dwd"},
        {"k-13-1 k-1-1 k-2-1", 0, MeldClass::Other, "dwd"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cards);
        const MeldClass meldClass = ClassifyGroup(group(r.cards, r.wild));
        EXPECT_EQ(meldClass, r.meldClass);
        // The name is asked of the class just returned, not of the expected one, so a wrong class
        // fails here as well.
        EXPECT_EQ(MeldClassName(meldClass), r.name);
    }
}

// Passing a suit helper does not make a group a sequence: the empty group passes the helper below,
// yet the table above expects it to fail the pure test.
TEST(MeldRules, SuitListTests) {
    using Suits = std::vector<std::string>;
    EXPECT_TRUE(CheckCardOfSameTypeString(Suits{}));
    EXPECT_TRUE(CheckCardOfSameTypeString(Suits{"f"}));
    EXPECT_TRUE(CheckCardOfSameTypeString(Suits{"f", "f", "f"}));
    EXPECT_FALSE(CheckCardOfSameTypeString(Suits{"f", "f", "k"}));

    // Neither an empty list nor a single suit holds a repeat, and still both are refused, so the
    // absence of repeats is not enough to pass.
    EXPECT_FALSE(CheckCardOfNotSameType(Suits{}));
    EXPECT_FALSE(CheckCardOfNotSameType(Suits{"f"}));
    EXPECT_TRUE(CheckCardOfNotSameType(Suits{"f", "k", "l", "c"}));
    EXPECT_FALSE(CheckCardOfNotSameType(Suits{"f", "k", "f"}));  // not neighbours, still a repeat

    EXPECT_TRUE(CheckAllCardIsValidForPureSequence(group("")));
    // All three cards are of suit k, so the wild nines do not spoil the result. The repeated 9
    // does not either, as numbers play no part here.
    EXPECT_TRUE(CheckAllCardIsValidForPureSequence(group("k-2-1 k-9-2 k-9-1", 9)));
    EXPECT_FALSE(CheckAllCardIsValidForPureSequence(group("k-2-1 k-3-1 f-4-1")));
    // Two printed jokers share the type "j" but are refused, so equal types alone do not satisfy
    // this helper.
    EXPECT_FALSE(CheckAllCardIsValidForPureSequence(group("j-0-1 j-0-2")));
}

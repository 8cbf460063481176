/*
 * Checks how card texts of the form suit-number-deck become card values, singly, as a JSON list,
 * as a dealt hand and as the two table cards, and which cards count as wild. A reader gives back
 * an empty result when it refuses its input and explains itself through the problem string, if the
 * caller passes one. The list, deal and table tests build their input with the json helper, and
 * the tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "rummy/CardDetail.h"

namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON; refusals are
// provoked with well-formed JSON of the wrong content.
engine::Json json(const std::string& text) {
    return *engine::parseJson(text);
}

}  // namespace

TEST(CardDetail, ReadsTextsAndRefusesWhatIsNoCard) {
    // For a refused text only `ok` matters: the loop moves on before it compares the remaining
    // fields, which are fillers there.
    struct Row {
        const char* text;
        bool ok;
        const char* type;
        int number;
        int deck;
        const char* name;
    } rows[] = {
        {"f-5-1", true, "f", 5, 1, "f-5-1"},
        {"\"f-5-1\"", true, "f", 5, 1, "f-5-1"},  // quotes of a JSON element trimmed off
        {"c-13-2", true, "c", 13, 2, "c-13-2"},
        {"k-1-1", true, "k", 1, 1, "k-1-1"},
        {"j-0-1", true, "j", 0, 1, "j-0-1"},  // a printed joker carries any number
        {"j-77-2", true, "j", 77, 2, "j-77-2"},
        {"f-5", false, "", 0, 0, ""},
        {"f-5-1-2", false, "", 0, 0, ""},
        {"", false, "", 0, 0, ""},
        {"x-5-1", false, "", 0, 0, ""},   // no such suit
        {"ff-5-1", false, "", 0, 0, ""},  // one letter only
        {"f-five-1", false, "", 0, 0, ""},
        {"f-5-1.5", false, "", 0, 0, ""},
        {"f-0-1", false, "", 0, 0, ""},  // no natural card is numbered 0 or 14
        {"f-14-1", false, "", 0, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        std::string problem;
        const auto card = CardDetail::Read(r.text, engine::kQuote, &problem);
        ASSERT_EQ(card.has_value(), r.ok) << problem;
        if (!card) {
            EXPECT_FALSE(problem.empty());
            continue;
        }
        EXPECT_EQ(card->type, r.type);
        EXPECT_EQ(card->number, r.number);
        EXPECT_EQ(card->deck, r.deck);
        EXPECT_EQ(card->name, r.name);
    }
}

TEST(CardDetail, ImageNameDropsTheDeck) {
    EXPECT_EQ(CardDetail::Read("\"f-5-1\"", engine::kQuote)->ImageName(), "f-5");
    EXPECT_EQ(CardTexts::ImageName("j", 2), "j-2");
}

TEST(CardDetail, WildRule) {
    // Indicator k-7-2.
    EXPECT_TRUE(CardTexts::IsWildCard("f", 7, "k", 7));
    // The indicator's suit need not match: f-7 and c-7 are both wild under k-7.
    EXPECT_TRUE(CardTexts::IsWildCard("c", 7, "k", 7));
    EXPECT_FALSE(CardTexts::IsWildCard("f", 8, "k", 7));
    EXPECT_FALSE(CardTexts::IsWildCard("j", 7, "k", 7));
    // A printed joker as the indicator makes nothing wild, whatever the number.
    EXPECT_FALSE(CardTexts::IsWildCard("f", 3, "j", 3));
    EXPECT_FALSE(CardTexts::IsWildCard("f", 0, "j", 0));
    // Before any indicator (no suit, number 0) no card is wild.
    EXPECT_FALSE(CardTexts::IsWildCard("f", 5, "", 0));
}

// One unreadable element refuses the whole list instead of being skipped. The quotes inside the
// second element's JSON string are trimmed as for a single card, and a bare string is no list.
TEST(CardDetail, ReadsAListFromItsJsonArray) {
    const auto cards = CardDetail::ReadList(json(R"(["f-5-1", "\"k-12-2\"", "j-0-1"])"), engine::kQuote);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 3u);
    EXPECT_EQ((*cards)[1].name, "k-12-2");
    EXPECT_EQ((*cards)[1].number, 12);
    std::string problem;
    EXPECT_FALSE(CardDetail::ReadList(json(R"(["f-5-1", "f-5"])"), engine::kQuote, &problem));
    EXPECT_NE(problem.find("f-5"), std::string::npos);
    EXPECT_FALSE(CardDetail::ReadList(json(R"("f-5-1")"), engine::kQuote));
}

TEST(CardDetail, DealNeedsThirteenDistinctCards) {
    // The two jokers differ only in their deck, yet count as distinct cards.
    const std::string thirteen =
        R"("f-1-1","f-2-1","f-3-1","f-4-1","f-5-1","f-6-1","f-7-1","k-1-1","k-2-1","k-3-1","k-4-1","j-0-1","j-0-2")";
    std::string problem;
    const auto dealt =
        CardTexts::ReadDealtCards(json(R"({"cards": [)" + thirteen + "]}"), engine::kQuote, &problem);
    ASSERT_TRUE(dealt) << problem;
    EXPECT_EQ(dealt->size(), 13u);
    EXPECT_EQ(dealt->front().name, "f-1-1");

    // The last 8 characters of `thirteen` are a comma and the quoted j-0-2. Cutting them leaves
    // twelve cards, so one appended text restores the count and the refusal must come from the
    // duplicate or the unreadable text itself.
    struct Refused {
        std::string data;
        const char* why;
    } refused[] = {
        {R"({"cards": [)" + thirteen + R"(, "c-9-1"]})", "fourteen cards"},
        {R"({"cards": ["f-1-1"]})", "one card"},
        {R"({"cards": []})", "no card"},
        {R"({})", "no cards key"},
        {R"("")", "data is the empty text"},
        {R"({"cards": [)" + thirteen.substr(0, thirteen.size() - 8) + R"(,"f-1-1"]})", "a card twice"},
        {R"({"cards": [)" + thirteen.substr(0, thirteen.size() - 8) + R"(,"f-1"]})", "an unreadable card"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        // Cleared so that a message from the row before cannot satisfy the check below.
        problem.clear();
        EXPECT_FALSE(CardTexts::ReadDealtCards(json(r.data), engine::kQuote, &problem));
        EXPECT_FALSE(problem.empty());
    }
}

// Both keys are needed and both texts must read as cards; the message for a missing key names it.
TEST(CardDetail, TableCardsOfADeal) {
    const auto cards =
        CardTexts::ReadTableCards(json(R"({"wildCard": "\"k-7-2\"", "tCard": "c-7-1"})"), engine::kQuote);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->wildCard.name, "k-7-2");
    EXPECT_EQ(cards->wildCard.number, 7);
    EXPECT_EQ(cards->tCard.name, "c-7-1");
    std::string problem;
    EXPECT_FALSE(CardTexts::ReadTableCards(json(R"({"wildCard": "k-7-2"})"), engine::kQuote, &problem));
    EXPECT_NE(problem.find("tCard"), std::string::npos);
    EXPECT_FALSE(CardTexts::ReadTableCards(json(R"({"wildCard": "k-7", "tCard": "c-7-1"})"), engine::kQuote));
}

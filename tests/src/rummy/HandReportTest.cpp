// The hand report: each group classified by the meld rules, the card manager's hand when there is one.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/JsonWriter.h"
#include "rummy/CardManager.h"
#include "rummy/HandReport.h"

namespace {

using engine::Json;

// A hand: groups separated by "|", cards by blanks ("k-12-1"); "*" after a card marks it wild.
HandGroups hand(const std::string& text) {
    HandGroups groups(1);
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token == "|") {
            groups.emplace_back();
            continue;
        }
        const bool wild = token.back() == '*';
        if (wild) token.pop_back();
        const auto dash = token.find('-');
        HandCard c;
        c.name = token;
        c.card.type = token.substr(0, dash);
        c.card.number = std::stoi(token.substr(dash + 1));
        c.card.wildorNot = wild;
        groups.back().push_back(c);
    }
    return groups;
}

struct HandCase {
    const char* groups;
    const char* report;
};

TEST(HandReport, SortsEachGroupIntoPureSequenceImpureSequenceSetOrOther) {
    const HandCase cases[] = {
        {"k-1-1 k-2-1 k-3-1 | f-12-1 f-13-1 f-1-2 | l-7-1 c-7-2 k-7-1 | j-0-1 f-4-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[["k-1-1","k-2-1","k-3-1"],["f-12-1","f-13-1","f-1-2"]],"seq":[],)"
         R"("set":[["l-7-1","c-7-2","k-7-1"]],"dwd":[["j-0-1","f-4-1"]]}}})"},
        // A wild card and a printed joker fill the gaps of a run: impure, not pure.
        {"l-4-1 c-9-1* l-6-1 | k-5-1 j-0-2 k-7-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[["l-4-1","c-9-1","l-6-1"],["k-5-1","j-0-2","k-7-1"]],"set":[],"dwd":[]}}})"},
        // Two decks: the same card twice is no set; a king-ace-two wrap is no run.
        {"f-9-1 f-9-2 k-9-1 | c-13-1 c-1-1 c-2-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[],"set":[],"dwd":[["f-9-1","f-9-2","k-9-1"],["c-13-1","c-1-1","c-2-1"]]}}})"},
        {"k-3-1 | f-2-1 f-3-1",
         R"({"en":"SCD","data":{"gCards":{"pure":[],"seq":[],"set":[],"dwd":[["k-3-1"],["f-2-1","f-3-1"]]}}})"},
    };
    for (const HandCase& c : cases)
        EXPECT_EQ(engine::writeJson(HandReport::Of(hand(c.groups))), c.report) << c.groups;
}

TEST(HandReport, ReadsTheCardManagersHandWhenThereIsOne) {
    engine::Engine e;
    engine::SceneObject* table = e.createObject("Table");
    auto* manager = table->addComponent<CardManager>();
    auto card = [&](const char* name, const char* suit, int number) {
        engine::SceneObject* o = e.createObject(name, table);
        auto* c = o->addComponent<CardController>();
        c->name = name;
        c->type = suit;
        c->number = number;
        return engine::Handle<CardController>(c);
    };
    manager->card_group_list = {{card("f-5-1", "f", 5), card("f-6-1", "f", 6), card("f-7-1", "f", 7)},
                                {card("k-2-2", "k", 2)}};
    EXPECT_EQ(
        engine::writeJson(HandReport::SCD(hand("l-1-1 l-1-2"))),
        R"({"en":"SCD","data":{"gCards":{"pure":[["f-5-1","f-6-1","f-7-1"]],"seq":[],"set":[],"dwd":[["k-2-2"]]}}})");
}

}  // namespace

/*
 * Turns card texts such as "f-5-1" into suit, number and deck, and refuses what does not fit. Read
 * handles one text, ReadList an array of them, and ReadDealtCards and ReadTableCards add the rules
 * for a whole deal and for the two table cards. Each is all or nothing: the first fault yields an
 * empty result and, if the caller passed a string, its reason.
 */
#include "rummy/CardDetail.h"

#include <algorithm>
#include <set>

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

namespace {

constexpr int kAce = 1;
constexpr int kKing = 13;

// A null problem is allowed and drops the reason.
bool fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return false;
}

bool knownSuit(std::string_view suit) {
    return std::find(CardTexts::kSuitOrder.begin(), CardTexts::kSuitOrder.end(), suit) !=
           CardTexts::kSuitOrder.end();
}

}  // namespace

std::optional<CardDetail> CardDetail::Read(std::string_view text, std::string_view trimChars,
                                           std::string* problem) {
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t dash = text.find('-', start);
        // For the last part the length is npos, which substr takes as "up to the end".
        const std::string_view part =
            text.substr(start, dash == std::string_view::npos ? dash : dash - start);
        // Tested before storing, which keeps the index inside the array. A minus sign also counts
        // as a dash: "f--5-1" splits into four parts and is refused here.
        if (count == parts.size()) {
            fail(problem, "card \"" + std::string(text) + "\" has more than three parts");
            return std::nullopt;
        }
        parts[count++] = engine::trimChars(part, trimChars);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // "f-5" stops at two parts, and an empty text at one empty part.
    if (count != parts.size()) {
        fail(problem, "card \"" + std::string(text) + "\" has fewer than three parts");
        return std::nullopt;
    }
    CardDetail card;
    card.type = std::string(parts[0]);
    if (!knownSuit(card.type)) {
        fail(problem, "card \"" + std::string(text) + "\" has no known suit");
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = engine::parseInt32(parts[1]);
    const std::optional<std::int32_t> deck = engine::parseInt32(parts[2]);
    if (!number || !deck) {
        fail(problem, "card \"" + std::string(text) + "\" has a number or deck that is not a whole number");
        return std::nullopt;
    }
    // Jokers skip the range check, so their number may be any whole number.
    if (card.type != CardTexts::kJokerSuit && (*number < kAce || *number > kKing)) {
        fail(problem, "card \"" + std::string(text) + "\" has a number outside 1 to 13");
        return std::nullopt;
    }
    card.number = *number;
    card.deck = *deck;
    // The name keeps the text as received, trimmed only at its outer ends; it is not rebuilt from
    // the parts.
    card.name = std::string(engine::trimChars(text, trimChars));
    return card;
}

std::optional<std::vector<CardDetail>> CardDetail::ReadList(const engine::Json& texts,
                                                            std::string_view trimChars,
                                                            std::string* problem) {
    if (!texts.is_array()) {
        fail(problem, "the cards are not an array");
        return std::nullopt;
    }
    std::vector<CardDetail> cards;
    cards.reserve(texts.size());
    for (const engine::Json& text : texts) {
        std::optional<CardDetail> card = Read(engine::trimmedValue(text, trimChars), trimChars, problem);
        // One unreadable card rejects the whole list, with the reason Read has already stored.
        if (!card) return std::nullopt;
        cards.push_back(std::move(*card));
    }
    return cards;
}

std::string CardDetail::ImageName() const {
    return CardTexts::ImageName(type, number);
}

namespace CardTexts {

std::string ImageName(std::string_view type, int number) {
    // The deck is left out, so "f-5-1" and "f-5-2" share the image "f-5".
    return std::string(type) + "-" + std::to_string(number);
}

bool IsWildCard(std::string_view type, int number, std::string_view indicatorType, int indicatorNumber) {
    // Suits need not match: an indicator of number 5 makes the 5 of every suit wild. A joker on
    // either side gives false, even with equal numbers.
    return type != kJokerSuit && indicatorType != kJokerSuit && number == indicatorNumber;
}

std::optional<std::vector<CardDetail>> ReadDealtCards(const engine::Json& data, std::string_view trimChars,
                                                      std::string* problem) {
    const engine::Json* texts = engine::getField(data, "cards");
    if (!texts) {
        fail(problem, "the deal has no \"cards\"");
        return std::nullopt;
    }
    std::optional<std::vector<CardDetail>> cards = CardDetail::ReadList(*texts, trimChars, problem);
    if (!cards) return std::nullopt;
    // Fewer cards are refused as well as more, so a caller that gets a list can count on exactly
    // kDealtCards entries.
    if (cards->size() != kDealtCards) {
        fail(problem, "the deal has " + std::to_string(cards->size()) + " cards, not 13");
        return std::nullopt;
    }
    // The set holds views into the cards' own names, so the list must not be changed while it is
    // in use. The deck is part of the name, so the same card from two decks is no duplicate.
    std::set<std::string_view> seen;
    for (const CardDetail& card : *cards) {
        if (!seen.insert(card.name).second) {
            fail(problem, "the deal holds card \"" + card.name + "\" twice");
            return std::nullopt;
        }
    }
    return cards;
}

std::optional<TableCards> ReadTableCards(const engine::Json& data, std::string_view trimChars,
                                         std::string* problem) {
    TableCards cards;
    // Each key is paired with the member it fills. Both are required, and a wild card already read
    // is dropped if "tCard" fails.
    for (const auto& [key, card] :
         {std::pair{"wildCard", &cards.wildCard}, std::pair{"tCard", &cards.tCard}}) {
        const engine::Json* text = engine::getField(data, key);
        if (!text) {
            fail(problem, std::string("the table cards have no \"") + key + "\"");
            return std::nullopt;
        }
        std::optional<CardDetail> read =
            CardDetail::Read(engine::trimmedValue(*text, trimChars), trimChars, problem);
        if (!read) return std::nullopt;
        *card = std::move(*read);
    }
    return cards;
}

}  // namespace CardTexts

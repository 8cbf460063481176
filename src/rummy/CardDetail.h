#pragma once
// One card of the player's hand as read from its text. A card is written everywhere as its suit letter,
// number and deck joined by "-" ("f-5-1"): suits "f", "k", "l", "c" (Sort's order) and "j" for a printed
// joker; numbers 1 (ace) to 13 (king) on a natural card, any whole number on a printed joker; the deck
// tells the copies of one card apart, so no two cards of a hand share a text.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

class RummyPlayer;

struct CardDetail {
    /// The seat the card was dealt to (the player's own seat view); nothing reads it.
    engine::Handle<RummyPlayer> player;
    std::string name;  ///< the card text, trimmed
    std::string type;  ///< suit letter
    int number = 0;
    int deck = 0;
    engine::Handle<engine::SceneObject> DropDown;

    /// The card of a text, or none with the reason in `problem`: three parts split at "-", each trimmed of
    /// `trimChars`; a known suit letter; whole numbers; a natural card numbered 1 to 13.
    static std::optional<CardDetail> Read(std::string_view text, std::string_view trimChars,
                                          std::string* problem = nullptr);
    /// Every element of a JSON array of card texts, in order; none with the first problem.
    static std::optional<std::vector<CardDetail>> ReadList(const engine::Json& texts,
                                                           std::string_view trimChars,
                                                           std::string* problem = nullptr);
    /// The picture name: suit "-" number ("f-5"); the deck is left out.
    std::string ImageName() const;
};

namespace CardTexts {

inline constexpr std::string_view kJokerSuit = "j";
/// The suits in Sort's order, the printed jokers last.
inline constexpr std::array<std::string_view, 5> kSuitOrder = {"f", "k", "l", "c", "j"};
/// The hand of a deal.
inline constexpr std::size_t kDealtCards = 13;

/// The picture name of a card: suit "-" number.
std::string ImageName(std::string_view type, int number);
/// The wild rule, the one test for every card the table marks: the card is no printed joker, the
/// indicator is no printed joker, and both carry the same number.
bool IsWildCard(std::string_view type, int number, std::string_view indicatorType, int indicatorNumber);

/// "cards" of a deal ("SMC"): exactly thirteen readable texts, no text twice; none with the problem.
std::optional<std::vector<CardDetail>> ReadDealtCards(const engine::Json& data, std::string_view trimChars,
                                                      std::string* problem = nullptr);

/// The two table cards a deal begins with ("SDC").
struct TableCards {
    CardDetail wildCard;  ///< "wildCard": the wild-card indicator
    CardDetail tCard;     ///< "tCard": the first open card
};
/// "wildCard" and "tCard" of an "SDC", both readable; none with the problem.
std::optional<TableCards> ReadTableCards(const engine::Json& data, std::string_view trimChars,
                                         std::string* problem = nullptr);

}  // namespace CardTexts

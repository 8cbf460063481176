#pragma once
// Hands written as text for the rummy tests: card texts separated by blanks, groups by " | "
// ("f-3-1 f-4-1 f-5-1 | k-7-1 l-7-1"). A card is wild when it is no printed joker and its number equals
// `wildNumber` (0: the indicator is a printed joker). Slots count the cards from 0 in reading order.

#include <sstream>
#include <string>
#include <vector>

#include "rummy/HandCard.h"

inline HandCard handCard(const std::string& text, int wildNumber = 0, int slot = -1) {
    HandCard c;
    const auto first = text.find('-');
    const auto second = text.find('-', first + 1);
    c.name = text;
    c.card.type = text.substr(0, first);
    c.card.number = std::stoi(text.substr(first + 1, second - first - 1));
    c.deck = std::stoi(text.substr(second + 1));
    c.card.wildorNot = c.card.type != "j" && wildNumber != 0 && c.card.number == wildNumber;
    c.slot = slot;
    return c;
}

inline HandGroups hand(const std::string& text, int wildNumber = 0) {
    HandGroups groups(1);
    std::istringstream in(text);
    int slot = 0;
    for (std::string word; in >> word;) {
        if (word == "|") {
            groups.emplace_back();
            continue;
        }
        groups.back().push_back(handCard(word, wildNumber, slot++));
    }
    if (groups.size() == 1 && groups.front().empty()) groups.clear();
    return groups;
}

/// The hand back as text, groups joined by " | ".
inline std::string text(const HandGroups& groups) {
    std::string out;
    for (const auto& group : groups) {
        if (!out.empty()) out += " | ";
        std::string g;
        for (const HandCard& c : group) g += (g.empty() ? "" : " ") + c.name;
        out += g;
    }
    return out;
}

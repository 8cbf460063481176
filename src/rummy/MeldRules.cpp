#include "rummy/MeldRules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

constexpr std::string_view kJokerSuit = "j";
constexpr int kAce = 1;
constexpr int kKing = 13;
constexpr int kAceHigh = 14;
// A run covers at most A..K or 2..A: thirteen ranks.
constexpr std::size_t kLongestRun = 13;

bool isRank(int number) {
    return number >= kAce && number <= kKing;
}

// True when every two neighbours differ by exactly one (a repeated number fails).
bool isConsecutive(const std::vector<int>& numbers) {
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (numbers[i] - numbers[i - 1] != 1) return false;
    }
    return true;
}

// Sorted numbers with every ace moved to the end and counted as 14.
std::vector<int> withAcesHigh(std::vector<int> sorted) {
    const auto aces = static_cast<std::size_t>(std::count(sorted.begin(), sorted.end(), kAce));
    sorted.erase(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(aces));
    sorted.insert(sorted.end(), aces, kAceHigh);
    return sorted;
}

// Walks the neighbours of a sorted list; each gap of d > 1 spends d - 1 joker cards of the budget.
bool gapsFilled(const std::vector<int>& numbers, int jokers) {
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const int d = std::abs(numbers[i] - numbers[i - 1]);
        if (d == 0) return false;
        if (d == 1) continue;
        if (jokers < 1) return false;
        jokers -= d - 1;
        if (jokers < 0) return false;
    }
    return true;
}

}  // namespace

namespace MeldRules {

bool IsJokerCard(const MeldCard& card) {
    return card.type == kJokerSuit || card.wildorNot;
}

bool CheckAllCardIsValidForPureSequence(std::span<const MeldCard> _cardList) {
    return std::all_of(_cardList.begin(), _cardList.end(), [&](const MeldCard& card) {
        return card.type != kJokerSuit && card.type == _cardList.front().type;
    });
}

bool CheckCardOfSameTypeString(std::span<const std::string> suits) {
    return std::adjacent_find(suits.begin(), suits.end(), std::not_equal_to<>()) == suits.end();
}

bool CheckCardOfNotSameType(std::span<const std::string> suits) {
    if (suits.size() < 2) return false;
    std::vector<std::string> sorted(suits.begin(), suits.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

bool CheckPureSequence(std::span<const MeldCard> _cardList) {
    if (_cardList.size() <= 2 || !CheckAllCardIsValidForPureSequence(_cardList)) return false;
    // Wild cards count by their own number here.
    std::vector<int> numbers;
    for (const MeldCard& card : _cardList) {
        if (!isRank(card.number)) return false;
        numbers.push_back(card.number);
    }
    std::sort(numbers.begin(), numbers.end());
    if (isConsecutive(numbers)) return true;
    return numbers.front() == kAce && isConsecutive(withAcesHigh(std::move(numbers)));
}

bool CheckImpureSequence(std::span<const MeldCard> _cardList) {
    if (_cardList.size() <= 2 || _cardList.size() > kLongestRun) return false;
    int jokers = 0;
    std::vector<std::string> suits;
    std::vector<int> numbers;
    for (const MeldCard& card : _cardList) {
        if (IsJokerCard(card)) {
            ++jokers;
            continue;
        }
        if (!isRank(card.number)) return false;
        suits.push_back(card.type);
        numbers.push_back(card.number);
    }
    if (numbers.empty()) return true;
    if (!CheckCardOfSameTypeString(suits)) return false;
    std::sort(numbers.begin(), numbers.end());
    if (gapsFilled(numbers, jokers)) return true;
    return numbers.front() == kAce && gapsFilled(withAcesHigh(std::move(numbers)), jokers);
}

bool CheckSet(std::span<const MeldCard> _cardList) {
    if (_cardList.size() != 3 && _cardList.size() != 4) return false;
    std::vector<std::string> suits;
    int number = 0;
    for (const MeldCard& card : _cardList) {
        if (IsJokerCard(card)) continue;
        if (!isRank(card.number)) return false;
        if (!suits.empty() && card.number != number) return false;
        number = card.number;
        suits.push_back(card.type);
    }
    // Also demands at least two natural cards.
    return CheckCardOfNotSameType(suits);
}

MeldClass ClassifyGroup(std::span<const MeldCard> _cardList) {
    if (CheckPureSequence(_cardList)) return MeldClass::PureSequence;
    if (CheckImpureSequence(_cardList)) return MeldClass::ImpureSequence;
    if (CheckSet(_cardList)) return MeldClass::Set;
    return MeldClass::Other;
}

std::string_view MeldClassName(MeldClass meldClass) {
    switch (meldClass) {
        case MeldClass::PureSequence:
            return "pure";
        case MeldClass::ImpureSequence:
            return "seq";
        case MeldClass::Set:
            return "set";
        case MeldClass::Other:
            break;
    }
    return "dwd";
}

}  // namespace MeldRules

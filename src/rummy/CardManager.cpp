#include "rummy/CardManager.h"

std::vector<MeldCard> CardManager::MeldCards(const std::vector<engine::Handle<CardController>>& group) {
    std::vector<MeldCard> cards;
    cards.reserve(group.size());
    for (const auto& c : group) {
        if (const CardController* card = c.get()) cards.push_back(card->card);
    }
    return cards;
}

bool CardManager::CheckPureSequence(const std::vector<engine::Handle<CardController>>& group) {
    return MeldRules::CheckPureSequence(MeldCards(group));
}

bool CardManager::CheckImpureSequence(const std::vector<engine::Handle<CardController>>& group) {
    return MeldRules::CheckImpureSequence(MeldCards(group));
}

bool CardManager::CheckSet(const std::vector<engine::Handle<CardController>>& group) {
    return MeldRules::CheckSet(MeldCards(group));
}

#include "rummy/HandReport.h"

#include "rummy/CardManager.h"

namespace HandReport {

std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups) {
    std::vector<SocketEventManager::ClassifiedGroup> out;
    for (const auto& group : groups) {
        std::vector<MeldCard> cards;
        SocketEventManager::ClassifiedGroup& classified = out.emplace_back();
        for (const HandCard& c : group) {
            cards.push_back(c.card);
            classified.cards.push_back(c.name);
        }
        classified.meld = std::string(MeldRules::MeldClassName(MeldRules::ClassifyGroup(cards)));
    }
    return out;
}

engine::Json Of(const HandGroups& groups) {
    return SocketEventManager::SCD(Classify(groups));
}

engine::Json SCD(const HandGroups& groups) {
    if (!CardManager::Inst) return Of(groups);
    HandGroups hand;
    for (const auto& group : CardManager::Inst->card_group_list) {
        auto& out = hand.emplace_back();
        for (const auto& c : group) {
            if (const CardController* card = c.get()) out.push_back({card->name(), card->card});
        }
    }
    return Of(hand);
}

}  // namespace HandReport

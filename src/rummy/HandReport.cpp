/*
 * Pairs each group's card texts with its meld class name and hands the result to the link's
 * builder, taking the classes from a ready evaluation where one fits and testing the groups
 * otherwise.
 */
#include "rummy/HandReport.h"

#include <string>

#include "rummy/CardManager.h"

namespace {

SocketEventManager::ClassifiedGroup classified(const std::vector<HandCard>& group, MeldClass meldClass) {
    SocketEventManager::ClassifiedGroup out;
    out.meld = std::string(MeldRules::MeldClassName(meldClass));
    out.cards.reserve(group.size());
    for (const HandCard& c : group) out.cards.push_back(c.name);
    return out;
}

}  // namespace

namespace HandReport {

std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups) {
    std::vector<SocketEventManager::ClassifiedGroup> out;
    out.reserve(groups.size());
    for (const auto& group : groups) out.push_back(classified(group, MeldRules::ClassifyGroup(group)));
    return out;
}

std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups,
                                                          const HandEvaluation& evaluation) {
    // An evaluation with another number of entries cannot be matched by index, so the groups are
    // tested afresh.
    if (evaluation.groups.size() != groups.size()) return Classify(groups);
    std::vector<SocketEventManager::ClassifiedGroup> out;
    out.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        out.push_back(classified(groups[i], evaluation.groups[i].meldClass));
    return out;
}

engine::Json Of(const HandGroups& groups) {
    return SocketEventManager::SCD(Classify(groups));
}

engine::Json SCD(const HandGroups& groups) {
    if (!CardManager::Inst) return Of(groups);
    HandGroups hand;
    for (const auto& group : CardManager::Inst->card_group_list) {
        // Added before its cards are looked at, so a group with no live card still appears, empty,
        // in the report.
        auto& out = hand.emplace_back();
        for (const auto& c : group) {
            if (const CardController* card = c.get()) {
                // Only the text and the meld data are filled in, as classifying and reporting read
                // nothing else; slot, deck and x keep their defaults.
                HandCard& h = out.emplace_back();
                h.name = card->name;
                h.card = card->Meld();
            }
        }
    }
    return Of(hand);
}

}  // namespace HandReport

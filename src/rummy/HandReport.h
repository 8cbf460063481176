#pragma once
// The hand report ("SCD"): the player's groups, each classified by the meld rules, for the link's builder.

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "link/SocketEventManager.h"
#include "rummy/MeldRules.h"

namespace HandReport {

/// One card of a hand report: its text and what the meld tests read of it.
struct HandCard {
    std::string name;
    MeldCard card;
};
using HandGroups = std::vector<std::vector<HandCard>>;

/// Each group with its meld class, in order.
std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups);
/// The report of these groups.
engine::Json Of(const HandGroups& groups);
/// The report of the card manager's hand; of `groups` only while there is no card manager.
engine::Json SCD(const HandGroups& groups);

}  // namespace HandReport

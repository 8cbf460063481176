#pragma once
// The hand report ("SCD"): the player's groups, each classified by the meld rules, for the link's builder.

#include <vector>

#include "engine/json/Json.h"
#include "link/SocketEventManager.h"
#include "rummy/HandCard.h"
#include "rummy/MeldRules.h"

namespace HandReport {

/// Each group with its meld class, in order.
std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups);
/// The same from an evaluation of these groups (one entry per group), without testing them again.
std::vector<SocketEventManager::ClassifiedGroup> Classify(const HandGroups& groups,
                                                          const HandEvaluation& evaluation);
/// The report of these groups.
engine::Json Of(const HandGroups& groups);
/// The report of the card manager's hand; of `groups` only while there is no card manager.
engine::Json SCD(const HandGroups& groups);

}  // namespace HandReport

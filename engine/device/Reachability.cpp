/*
 * Answers reachability queries from one atomic integer, which holds either a fixed value or a
 * marker that sends the query to the machine. The interfaces are scanned again on each such query,
 * so nothing is cached.
 */
#include "engine/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {

namespace {

// Must differ from every enumerator's value (they start at 0), or that value could not be fixed.
constexpr int kMachine = -1;
std::atomic<int> overridden{kMachine};

}  // namespace

NetworkReachability Reachability::current() {
    // Loaded once: with a second load, another thread's useMachine() could slip in between and -1
    // would be cast to the enum.
    const int value = overridden.load();
    return value == kMachine ? machine() : static_cast<NetworkReachability>(value);
}

void Reachability::set(NetworkReachability value) {
    overridden.store(static_cast<int>(value));
}

void Reachability::useMachine() {
    overridden.store(kMachine);
}

bool Reachability::isOverridden() {
    return overridden.load() != kMachine;
}

NetworkReachability Reachability::machine() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next) {
        // An interface may be listed without an address, and its family cannot be read then.
        if (i->ifa_addr == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        const unsigned flags = i->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    // The loop stops through its condition, not a return, so the list is freed whatever was found.
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

const char* Reachability::name(NetworkReachability value) {
    switch (value) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

}  // namespace engine

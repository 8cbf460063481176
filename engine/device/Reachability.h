#pragma once
// Network reachability as the device reports it. By default it is read from the machine's network
// interfaces; tests and the runner ("net off" / "net on") set it. Safe to use from any thread.

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
  public:
    /// The value set by set(), or else what the machine has.
    static NetworkReachability current();
    /// Fixes the reported value until useMachine().
    static void set(NetworkReachability value);
    /// Goes back to reporting what the machine has.
    static void useMachine();
    /// True while a value set by set() is reported.
    static bool isOverridden();
    /// Local area network when some non-loopback interface is up with an address, else not reachable.
    static NetworkReachability machine();
    /// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    static const char* name(NetworkReachability value);
};

}  // namespace engine

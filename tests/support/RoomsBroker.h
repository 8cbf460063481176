#pragma once
// The rooms service in process, for tests without a network: the same messages and rules as the stand-in
// service (lobby, random join, create, typed properties, time-to-live, rejoin, relay to the other players),
// a pluggable token check and fault injection. Its clock moves only by advance(). Main thread only; its
// answers reach the clients through the main-thread inbox (channel Rooms), like the network's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rooms/RoomsClient.h"

namespace engine {

class RoomsBroker {
  public:
    /// Decides whether `token` proves `username`; without one every connection is refused.
    using TokenCheck = std::function<bool(const std::string& username, const std::string& token)>;

    RoomsBroker();
    ~RoomsBroker();
    RoomsBroker(const RoomsBroker&) = delete;
    RoomsBroker& operator=(const RoomsBroker&) = delete;

    /// A link for one client; give factory() to RoomsClient.
    std::unique_ptr<RoomsTransport> makeTransport();
    RoomsClient::TransportFactory factory();

    void setTokenCheck(TokenCheck check);
    /// Offline: open sessions end and new ones are refused.
    void setOnline(bool online);
    /// Moves the service's clock: players past their time-to-live go, delayed events arrive.
    void advance(std::int64_t ms);
    std::int64_t now() const;

    // ---- faults
    /// The next `n` events raised are dropped.
    void dropNextEvents(int n);
    /// Relayed events are held this long (service time).
    void setEventDelay(std::int64_t ms);
    /// Each unreliable event is dropped with this probability (seeded: runs repeat).
    void setUnreliableLoss(double fraction, std::uint32_t seed = 1);
    /// Ends the sessions of `userId` as a network fault would.
    void disconnectUser(const std::string& userId);
    /// Delivers an event to `room` as if `from` had raised it, whoever is there.
    void injectEvent(const std::string& room, const std::string& from, std::uint8_t code,
                     const RoomValue& content);

    // ---- inspection
    /// Every room, oldest first, as its players would see it.
    std::vector<RoomInfo> rooms() const;
    /// Events the service refused or dropped.
    std::uint64_t droppedEvents() const;

    struct Impl;  ///< the service's state, shared with the links

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine

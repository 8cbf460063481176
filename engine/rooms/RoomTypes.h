#pragma once
// What the rooms client and the service exchange: room settings, the room as the client sees it, events.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rooms/RoomValue.h"

namespace engine {

/// Settings of a new room. The service assigns its name.
struct RoomOptions {
    int maxPlayers = 2;         ///< 0: no limit
    int playerTtlMs = 120000;   ///< how long a player who dropped out keeps the seat; -1: for ever
    int emptyRoomTtlMs = 0;     ///< how long the room outlives its last player
    bool visible = true;        ///< random join finds it
    bool open = true;           ///< anyone may join
    bool publishUserId = true;  ///< players see each other's user ids
    RoomProperties properties;
    std::vector<std::string> lobbyKeys;  ///< properties a random join may filter on, in this order
};

struct RoomPlayer {
    std::string userId;
    int actor = 0;       ///< the player's number in the room, from 1, in joining order
    bool active = true;  ///< false while it is away within the player time-to-live
    bool operator==(const RoomPlayer&) const = default;
};

/// The current room as the service last described it.
struct RoomInfo {
    std::string name;
    RoomProperties properties;
    std::vector<std::string> lobbyKeys;
    int maxPlayers = 0;
    int playerTtlMs = 0;
    int emptyRoomTtlMs = 0;
    bool open = true;
    bool visible = true;
    std::vector<RoomPlayer> players;  ///< active and inactive, in joining order

    /// Players holding a seat: active ones and those away within their time-to-live.
    int playerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* player(const std::string& userId) const {
        for (const auto& p : players)
            if (p.userId == userId) return &p;
        return nullptr;
    }
};

/// An event another player raised in the room.
struct RoomEvent {
    std::uint8_t code = 0;
    RoomValue content;
    std::string sender;  ///< the sender's user id, as the service saw it
};

enum class RoomDelivery {
    ByCode,      ///< unreliable for the streaming codes 4, 5, 7 and 8, reliable for every other code
    Reliable,    ///< never dropped by the service, in order
    Unreliable,  ///< may be dropped under load or loss, never resent
};

/// Whether ByCode sends `code` reliably.
constexpr bool sentReliablyByDefault(std::uint8_t code) {
    return code != 4 && code != 5 && code != 7 && code != 8;
}

/// Custom authentication: the user id the service knows the player by and the parameters its
/// authentication checks ("username", "Token"). Values are never logged.
struct RoomsAuthValues {
    std::string userId;
    std::vector<std::pair<std::string, std::string>> parameters;

    void add(std::string key, std::string value) {
        parameters.emplace_back(std::move(key), std::move(value));
    }
};

}  // namespace engine

/*
 * Filters rooms for a random join and picks one by position: choose() stops at the first room that
 * passes matches(), so "oldest" holds only if the caller passes the list oldest first.
 */
#include "engine/rooms/RoomMatching.h"

#include <algorithm>

namespace engine {

bool RoomMatching::matches(const RoomInfo& room, const RoomProperties& expected, int expectedMaxPlayers) {
    if (!room.open || !room.visible) return false;
    if (room.maxPlayers > 0 && room.playerCount() >= room.maxPlayers) return false;
    if (expectedMaxPlayers > 0 && room.maxPlayers != expectedMaxPlayers) return false;
    for (const auto& [key, value] : expected) {
        if (std::find(room.lobbyKeys.begin(), room.lobbyKeys.end(), key) == room.lobbyKeys.end())
            return false;
        const RoomValue* have = room.properties.find(key);
        // Equality is typed, so an expected int32 2 refuses a room whose property is the double
        // 2.0.
        if (!have || !(*have == value)) return false;
    }
    return true;
}

std::optional<std::size_t> RoomMatching::choose(const std::vector<const RoomInfo*>& rooms,
                                                const RoomProperties& expected, int expectedMaxPlayers) {
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (matches(*rooms[i], expected, expectedMaxPlayers)) return i;
    return std::nullopt;
}

}  // namespace engine

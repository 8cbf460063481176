#pragma once
// Which room a random join takes: pure rules, used by the in-process service.

#include <optional>
#include <vector>

#include "engine/rooms/RoomTypes.h"

namespace engine {

struct RoomMatching {
    /// True when `room` may take one more player who asks for `expected` properties and `expectedMaxPlayers`
    /// (0: any): open, visible, not full (players away within their time-to-live count), every expected key
    /// listed for the lobby and equal in type and value.
    static bool matches(const RoomInfo& room, const RoomProperties& expected, int expectedMaxPlayers);
    /// Index of the room a random join takes among `rooms` given oldest first: the oldest match.
    static std::optional<std::size_t> choose(const std::vector<const RoomInfo*>& rooms,
                                             const RoomProperties& expected, int expectedMaxPlayers);
};

}  // namespace engine

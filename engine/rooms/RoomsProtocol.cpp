/*
 * Converts rooms, players and room options to and from the JSON that both ends of the rooms link
 * exchange. The readers go through three tolerant helpers, so a missing or wrongly typed field
 * falls back to a default, and only a nameless room or unusable options are refused outright. The
 * writers convert the properties first, the one step that can fail, and assign `out` only after it
 * has succeeded.
 */
#include "engine/rooms/RoomsProtocol.h"

#include "engine/rooms/RoomCodec.h"

namespace engine::rooms_protocol {

namespace {

// Clamps to -1..1,000,000,000 so that the narrowing to int cannot overflow: -7 gives -1 and
// 5,000,000,000 gives 1,000,000,000. A fraction such as 2.5 is no integer and gives `fallback`.
int intField(const Json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<std::int64_t>();
    return v < -1 ? -1 : v > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(v);
}
bool boolField(const Json& j, const char* key, bool fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
std::vector<std::string> textList(const Json& j, const char* key) {
    std::vector<std::string> out;
    // Entries that are not strings are dropped, the rest keep their order: ["map", 3, "mode"]
    // gives two keys.
    if (const auto it = j.find(key); it != j.end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

}  // namespace

Json playerToJson(const RoomPlayer& p) {
    return {{"id", p.userId}, {"actor", p.actor}, {"active", p.active}};
}

// Has no failure result: anything but an object gives a default player, so roomFromJson keeps one
// player per array entry, even an unreadable one.
RoomPlayer playerFromJson(const Json& j) {
    RoomPlayer p;
    if (!j.is_object()) return p;
    if (const auto it = j.find("id"); it != j.end() && it->is_string()) p.userId = it->get<std::string>();
    p.actor = intField(j, "actor", 0);
    p.active = boolField(j, "active", true);
    return p;
}

bool roomToJson(const RoomInfo& room, Json& out, std::string& error) {
    Json props;
    if (!RoomCodec::propertiesToJson(room.properties, props, error)) return false;
    // Made an array up front so that a room without players carries [] and not null.
    Json players = Json::array();
    for (const auto& p : room.players) players.push_back(playerToJson(p));
    out = {{"name", room.name},
           {"props", std::move(props)},
           {"lobbyKeys", room.lobbyKeys},
           {"maxPlayers", room.maxPlayers},
           {"playerTtl", room.playerTtlMs},
           {"emptyRoomTtl", room.emptyRoomTtlMs},
           {"open", room.open},
           {"visible", room.visible},
           {"players", std::move(players)}};
    return true;
}

std::optional<RoomInfo> roomFromJson(const Json& j, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        j["name"].get_ref<const std::string&>().empty()) {
        error = "a room without a name";
        return std::nullopt;
    }
    RoomInfo room;
    room.name = j["name"].get<std::string>();
    // A bad property only fills `error` and the room is still returned, so callers judge success
    // by the optional, not by the text.
    if (const auto it = j.find("props"); it != j.end())
        room.properties = RoomCodec::propertiesFromJson(*it, error);
    room.lobbyKeys = textList(j, "lobbyKeys");
    room.maxPlayers = intField(j, "maxPlayers", 0);
    room.playerTtlMs = intField(j, "playerTtl", 0);
    room.emptyRoomTtlMs = intField(j, "emptyRoomTtl", 0);
    room.open = boolField(j, "open", true);
    room.visible = boolField(j, "visible", true);
    if (const auto it = j.find("players"); it != j.end() && it->is_array())
        for (const auto& p : *it) room.players.push_back(playerFromJson(p));
    return room;
}

bool optionsToJson(const RoomOptions& o, Json& out, std::string& error) {
    Json props;
    if (!RoomCodec::propertiesToJson(o.properties, props, error)) return false;
    out = {{"maxPlayers", o.maxPlayers},
           {"playerTtl", o.playerTtlMs},
           {"emptyRoomTtl", o.emptyRoomTtlMs},
           {"visible", o.visible},
           {"open", o.open},
           {"publishUserId", o.publishUserId},
           {"props", std::move(props)},
           {"lobbyKeys", o.lobbyKeys}};
    return true;
}

std::optional<RoomOptions> optionsFromJson(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "room options are not an object";
        return std::nullopt;
    }
    RoomOptions o;
    o.maxPlayers = intField(j, "maxPlayers", 0);
    o.playerTtlMs = intField(j, "playerTtl", 0);
    o.emptyRoomTtlMs = intField(j, "emptyRoomTtl", 0);
    o.visible = boolField(j, "visible", true);
    o.open = boolField(j, "open", true);
    o.publishUserId = boolField(j, "publishUserId", true);
    if (const auto it = j.find("props"); it != j.end())
        o.properties = RoomCodec::propertiesFromJson(*it, error);
    // Stricter than roomFromJson: one unreadable property refuses the options. `error` must be
    // empty on entry, as leftover text would refuse good options too.
    if (!error.empty()) return std::nullopt;
    o.lobbyKeys = textList(j, "lobbyKeys");
    // intField turns anything below -1 into -1, so negative limits still end here; 0 and 255 pass,
    // 256 does not.
    if (o.maxPlayers < 0 || o.maxPlayers > 255) {
        error = "player limit out of range";
        return std::nullopt;
    }
    return o;
}

}  // namespace engine::rooms_protocol

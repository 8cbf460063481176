#pragma once
// The rooms service's messages: Socket.IO event names (on the service's namespace, "/rooms" by default) and
// JSON forms shared by the client, the in-process service and the stand-in service.
//   client -> service: auth, joinLobby, joinRandom, createRoom, joinRandomOrCreate, rejoin, setPlayerTtl,
//                      leave, raise
//   service -> client: authOk, authFailed, kicked, lobbyJoined, randomFailed, created, createFailed, joined,
//                      rejoinFailed, room, entered, left, leftRoom, ev
// An event travels as raise {"c": code, "d": base64 content, "r": reliable} and arrives as
// ev {"c": code, "d": base64 content, "s": the sender's user id}.
// joinRandomOrCreate {"expected", "maxPlayers", "create": createRoom's options} is one step at the service:
// "joined" when a room matches, else "created" and "joined" of a new room; two players asking at once meet.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/rooms/RoomTypes.h"

namespace engine::rooms_protocol {

using Json = nlohmann::ordered_json;

inline constexpr std::array<std::string_view, 14> kServiceMessages = {
    "authOk", "authFailed",   "kicked", "lobbyJoined", "randomFailed", "created",  "createFailed",
    "joined", "rejoinFailed", "room",   "entered",     "left",         "leftRoom", "ev"};

/// The room as JSON; false with `error` when a property cannot be sent.
bool roomToJson(const RoomInfo& room, Json& out, std::string& error);
/// The room of its JSON; nullopt with `error` when malformed. Unreadable properties are skipped (named in
/// `error` as a warning while the room is still returned).
std::optional<RoomInfo> roomFromJson(const Json& json, std::string& error);

/// The options of a createRoom message; false with `error` when a property cannot be sent.
bool optionsToJson(const RoomOptions& options, Json& out, std::string& error);
std::optional<RoomOptions> optionsFromJson(const Json& json, std::string& error);

RoomPlayer playerFromJson(const Json& json);
Json playerToJson(const RoomPlayer& player);

}  // namespace engine::rooms_protocol

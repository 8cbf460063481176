#pragma once
// Wire forms of the rooms service, as pure functions.
//   Event content: a compact binary form, sent as base64 text. One tag byte per value, then
//     bool 1 byte; int32, float32 4 bytes; double 8 bytes (IEEE 754, little-endian, bit-exact);
//     text: length (LEB128) and UTF-8 bytes; vector3 12 bytes; quaternion 16 bytes (x, y, z, w);
//     arrays: count (LEB128) and the elements (mixed arrays tag each element, typed arrays do not).
//   Room properties: JSON {"key": [tag, value]} with tag "b", "i", "f", "d" or "s"; other kinds are refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/rooms/RoomValue.h"

namespace engine {

class RoomCodec {
  public:
    /// Binary form of a value.
    static std::string encode(const RoomValue& value);
    /// Value of a binary form; nullopt with `error` set when it is malformed, truncated or has bytes left
    /// over.
    static std::optional<RoomValue> decode(std::string_view bytes, std::string& error);
    /// As decode, into `out`, reusing the storage it holds where the kinds match (a receiver that keeps
    /// one value decodes a stream of events of one shape without allocating). False with `error` set when
    /// malformed; `out` is then unspecified.
    static bool decodeInto(std::string_view bytes, RoomValue& out, std::string& error);
    /// Appends the binary form of `value` to `out`.
    static void encodeInto(const RoomValue& value, std::string& out);

    static std::string toBase64(std::string_view bytes);
    /// Bytes of standard base64 (with padding); nullopt on any other character or a bad length.
    static std::optional<std::string> fromBase64(std::string_view text);
    /// As toBase64 and fromBase64, into `out` (replaced, its storage reused); false for bad base64.
    static void toBase64(std::string_view bytes, std::string& out);
    static bool fromBase64(std::string_view text, std::string& out);

    /// JSON form of a property value; nullopt for kinds a property cannot hold and for NaN or infinities.
    static std::optional<nlohmann::ordered_json> propertyToJson(const RoomValue& value);
    /// Property value of its JSON form; nullopt when malformed (an "i" must be an integer in int32 range).
    static std::optional<RoomValue> propertyFromJson(const nlohmann::ordered_json& json);

    /// JSON object of properties; false with `error` naming the first key that cannot be sent.
    static bool propertiesToJson(const RoomProperties& props, nlohmann::ordered_json& out,
                                 std::string& error);
    /// Properties of a JSON object; entries that cannot be read are skipped and named in `error`.
    static RoomProperties propertiesFromJson(const nlohmann::ordered_json& json, std::string& error);
};

}  // namespace engine

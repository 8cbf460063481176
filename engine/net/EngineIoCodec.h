#pragma once
// Engine.IO protocol 4 packets over WebSocket text frames: one packet per frame, a type digit then the data.
// Pure functions: frames in, packets out, and back.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EngineIoType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

/// A decoded packet; `data` views the frame it was decoded from.
struct EngineIoPacket {
    EngineIoType type = EngineIoType::Noop;
    std::string_view data;
};

/// What the server's open packet announces.
struct EngineIoHandshake {
    std::string sid;
    std::vector<std::string> upgrades;
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{20000};
    std::size_t maxPayload = 1000000;  ///< bytes; the server refuses larger frames
};

class EngineIoCodec {
  public:
    /// Text frame of a packet: its type digit followed by `data`.
    static std::string encode(EngineIoType type, std::string_view data = {});
    /// Packet of a text frame; nullopt with `error` set for an empty frame or an unknown type.
    static std::optional<EngineIoPacket> decode(std::string_view frame, std::string& error);
    /// Reads an open packet's data; nullopt with `error` set unless it is a JSON object with a non-empty
    /// "sid".
    static std::optional<EngineIoHandshake> parseHandshake(std::string_view data, std::string& error);
};

}  // namespace engine

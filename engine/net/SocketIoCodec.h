#pragma once
// Socket.IO protocol 5 packets, the text carried inside an Engine.IO message packet:
//   <type>[<attachments>-][<namespace>,][<ack id>][<JSON payload>]
// Pure functions: text in, packets out, and back. The default namespace "/" is never written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class SocketIoType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    ConnectError = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

struct SocketIoPacket {
    SocketIoType type = SocketIoType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
    std::size_t attachments = 0;                 ///< binary frames that follow (binary kinds only)
    std::optional<nlohmann::ordered_json> data;  ///< absent when the packet has no payload
};

/// A received event: its name and first argument (null when it has none).
struct SocketIoEvent {
    std::string name;
    nlohmann::ordered_json arg;
    std::optional<std::uint64_t> ackId;  ///< set when the sender waits for an acknowledgement
    std::string nsp = "/";
};

class SocketIoCodec {
  public:
    /// Text of a packet (without the Engine.IO message digit). Invalid UTF-8 in strings becomes U+FFFD.
    static std::string encode(const SocketIoPacket& packet);
    /// Packet of a text; nullopt with `error` set when the header or the payload is malformed.
    static std::optional<SocketIoPacket> decode(std::string_view text, std::string& error);

    /// Whole Engine.IO frame emitting `name` with one argument: 42["name",arg] on the default namespace,
    /// 42/nsp,["name",arg] on another.
    static std::string eventFrame(std::string_view name, const nlohmann::ordered_json& arg,
                                  std::string_view nsp = "/");
    /// Whole Engine.IO frame acknowledging `ackId` with no arguments: 43<id>[] (43/nsp,<id>[]).
    static std::string ackFrame(std::uint64_t ackId, std::string_view nsp = "/");
    /// The "<nsp>," that starts a packet's text on namespace `nsp`; empty for the default namespace.
    static std::string nspPrefix(std::string_view nsp);
    /// An EVENT packet's event, read without building the argument array; further arguments are checked
    /// and dropped. nullopt with `error` set when malformed or of another kind.
    static std::optional<SocketIoEvent> decodeEvent(std::string_view text, std::string& error);
    /// Checks a whole EVENT packet without building any value: its header goes to `header` and the
    /// offset of its payload is returned; npos with `error` set when decodeEvent() would fail.
    static std::size_t checkEvent(std::string_view text, SocketIoPacket& header, std::string& error);
    /// The event of a payload that checkEvent() accepted (["name", arg, ...]).
    static std::optional<SocketIoEvent> decodeEventPayload(std::string_view payload, std::string& error);
};

}  // namespace engine

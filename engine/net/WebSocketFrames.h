#pragma once
// The WebSocket framing (RFC 6455) of the client side, without any I/O: whole messages read out of the
// bytes a read brought, in place where a message is one frame, and masked client frames built in one pass.
// Errors are Beast's WebSocket error codes, so that they read as they always have.

#include <boost/beast/websocket/error.hpp>
#include <boost/system/error_code.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class WebSocketOpcode : std::uint8_t {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xa,
};

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool validUtf8(std::string_view text);

/// Reads the server's messages out of received bytes. A message in one frame is viewed where it lies;
/// the fragments of a longer one are put together in a buffer of the reader's own, kept from message to
/// message. Control frames come out as they arrive, also between the fragments of a message.
class WebSocketReader {
  public:
    struct Message {
        WebSocketOpcode opcode = WebSocketOpcode::Text;  ///< Text, Binary, Close, Ping or Pong
        std::string_view data;                           ///< payload; of a close, its reason
        std::size_t size = 0;                            ///< payload bytes (a binary message's are not kept)
        std::uint16_t closeCode = 0;                     ///< of a close; 0 when it carries none
    };
    enum class Step { Message, NeedMore, Failed };

    /// `maxMessage` is the largest message taken, in bytes.
    explicit WebSocketReader(std::size_t maxMessage) : maxMessage_(maxMessage) {}

    /// Reads from the front of [data, data + size): on Message `m` is the next whole message (its data
    /// stays valid until the bytes are moved or next() is called again); on NeedMore the bytes hold no
    /// whole frame; on Failed `ec` says why and the connection is to be failed with failCloseCode(ec).
    /// `consumed` is the bytes taken either way (fragments are taken in).
    Step next(const char* data, std::size_t size, std::size_t& consumed, Message& m,
              boost::system::error_code& ec);
    /// The bytes the frame at the front needs in all, once its header is there (0 before); lets the
    /// reader's caller make room for a frame larger than its buffer.
    std::size_t needed() const { return needed_; }
    /// The close code a client sends when failing the connection for `ec`.
    static std::uint16_t failCloseCode(const boost::system::error_code& ec);

  private:
    std::size_t maxMessage_;
    std::size_t needed_ = 0;
    bool inMessage_ = false;  ///< fragments of a data message have come, not yet the last one
    WebSocketOpcode messageOpcode_ = WebSocketOpcode::Text;
    std::size_t messageSize_ = 0;
    std::string fragments_;  ///< of a text message
};

/// Appends a client frame (FIN set, masked with `mask`) carrying `payload` to `out`.
void appendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload,
                       const unsigned char mask[4]);

/// The payload of a close frame with `code` (none for 0).
std::string closePayload(std::uint16_t code);

}  // namespace engine

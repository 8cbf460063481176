#pragma once
// The client side of one Engine.IO + Socket.IO session, without any I/O: received frames go in, frames to
// send and what happened come out through `Output`. Joins one namespace ("/" unless told) after the open
// packet and hears only that namespace's packets.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/EngineIoCodec.h"
#include "engine/net/SocketIoCodec.h"

namespace engine {

class SocketIoProtocol {
  public:
    enum class Phase { AwaitOpen, AwaitConnect, Open, Ended };

    class Output {
      public:
        virtual ~Output() = default;
        /// A text frame to send now, in order.
        virtual void write(std::string frame) = 0;
        /// The open packet arrived (the namespace connect has been sent).
        virtual void handshake(const EngineIoHandshake& h) = 0;
        /// The server acknowledged the namespace connect; `sid` is the namespace session id.
        virtual void opened(const std::string& sid) = 0;
        /// An event on the joined namespace: its checked payload ["name", arg, ...], for
        /// SocketIoCodec::decodeEventPayload() (values are built where they are used).
        virtual void event(std::string_view payload) = 0;
        /// The server pinged (the pong has been written); its liveness check starts over.
        virtual void pinged() {}
        /// The session cannot go on; the connection is to be dropped and `why` reported as an error.
        virtual void failed(std::string why) = 0;
        /// The server ended the session; the WebSocket is to be closed cleanly after the frames sent so far.
        virtual void ended(std::string why) = 0;
    };

    /// `nsp` is the namespace to join, "/" or "/name" (SocketIoProtocol::validNamespace()).
    explicit SocketIoProtocol(Output& out, std::string nsp = "/") : out_(out), nsp_(std::move(nsp)) {}

    /// True for "/" and "/name" where the name has no ',' and no control characters.
    static bool validNamespace(std::string_view nsp);

    /// Feeds one received text frame. Malformed frames are logged and dropped; so is a ping with more data
    /// than the upgrade's "probe" (it is not answered and does not count as a ping).
    void onText(std::string_view frame);
    /// Feeds one received binary frame (attachments are consumed and dropped).
    void onBinary(std::size_t bytes);
    /// Frames a client sends to leave cleanly in the current phase: "41" ("41/nsp,"), then "1", as far as
    /// joined.
    std::vector<std::string> closeFrames() const;
    Phase phase() const { return phase_; }

  private:
    void onOpenPacket(std::string_view data);
    void onMessage(std::string_view text, std::string_view frame);
    void dropMalformed(const std::string& why, std::string_view frame);

    Output& out_;
    std::string nsp_;
    Phase phase_ = Phase::AwaitOpen;
    std::size_t attachmentsToSkip_ = 0;
};

}  // namespace engine

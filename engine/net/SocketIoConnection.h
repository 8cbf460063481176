#pragma once
// One WebSocket connection of the Socket.IO client, from the TCP connect to the close, driven on the
// client's I/O thread; only send() and stopSending() may be called from another thread. Frames are read and
// written here (the TLS, the upgrade and the framing are its own, so that every whole frame of one read is
// handled in one pass and a send can be written by the thread that makes it); their meaning is
// SocketIoProtocol's.

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/EngineIoCodec.h"
#include "engine/net/SocketIoCodec.h"
#include "engine/net/SocketIoUrl.h"

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace engine {

class SocketIoConnection {
  public:
    /// What a connection reports, on the I/O thread.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void connectionHandshake(const EngineIoHandshake& h) = 0;
        virtual void connectionOpened(const std::string& sid) = 0;
        /// A checked event payload (see SocketIoProtocol::Output::event), held until connectionHandOver().
        /// False when the backlog may be full with it: the events held are then to be handed over at once.
        virtual bool connectionEvent(std::string_view payload) = 0;
        /// Hands the events held over to the main thread, in one batch. False once the backlog of events
        /// is full: the connection then reads no more until resumeReading().
        virtual bool connectionHandOver() = 0;
        /// Once per connection, last; `error` is empty for a clean close.
        virtual void connectionFinished(const std::string& error, const std::string& reason) = 0;
    };

    struct Options {
        SocketIoUrl url;
        boost::asio::ssl::context* tls = nullptr;  ///< required for wss://
        std::chrono::milliseconds connectTimeout{10000};
        std::chrono::milliseconds closeTimeout{1000};
        std::string nsp = "/";  ///< the namespace to join
        std::string userAgent;  ///< of the WebSocket upgrade; empty leaves the library's own
        std::chrono::milliseconds backlogTimeout{15000};  ///< longest pause of reading for a full backlog
        std::size_t sendQueueBytes = 8 * 1024 * 1024;     ///< most bytes waiting to be written
    };

    /// Starts connecting; the listener must outlive the connection's last report.
    static std::shared_ptr<SocketIoConnection> start(boost::asio::io_context& io, Options options,
                                                     Listener& listener);
    virtual ~SocketIoConnection() = default;

    /// Sends a text frame; false unless the namespace is joined and no close has begun. Any thread: with
    /// nothing waiting to be written the frame is written right away by the calling thread, otherwise it
    /// waits its turn on the I/O thread.
    virtual bool send(std::string_view frame) = 0;
    /// Any thread: send() refuses from now on (the client is closing).
    virtual void stopSending() = 0;
    /// Leaves cleanly ("41", "1", WebSocket close), or stops connecting.
    virtual void close() = 0;
    /// Reads again after connectionEvent() returned false (the backlog has room again).
    virtual void resumeReading() = 0;
};

}  // namespace engine

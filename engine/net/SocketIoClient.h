#pragma once
// Socket.IO v4 client (Engine.IO 4, WebSocket transport, TLS verified) with one I/O thread of its own.
// Everything it reports (open, close, error, events) reaches the main thread through the main-thread
// inbox, channel Socket unless the settings name another, in arrival order. Call it from the main thread
// only.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Inbox.h"
#include "engine/net/SocketIoCodec.h"

namespace engine {

struct SocketIoSettings {
    std::string url;            ///< wss://host:port/socket.io/?EIO=4&transport=websocket
    std::string caFile;         ///< PEM file of extra trusted CAs, beside the system's
    bool allowPlainWs = false;  ///< permit ws:// (loopback hosts only)
    std::chrono::milliseconds connectTimeout{10000};  ///< from connect() to the server's namespace answer
    std::size_t maxPayload = 1000000;                 ///< largest frame sent, in bytes
    /// Received events waiting for the main thread: once this many (or this many bytes of payload) wait,
    /// the I/O thread stops reading the socket, so that the server is held back by TCP, until the main
    /// thread has taken half of them.
    std::size_t backlogEvents = 10000;
    std::size_t backlogBytes = 8 * 1024 * 1024;
    /// A backlog that stays full this long (the main thread has stopped taking events) closes the
    /// connection, with a log line; what was received before still reaches the handlers, then "close".
    std::chrono::milliseconds backlogTimeout{15000};
    /// Time the main thread spends handling received events in one inbox drain (one frame); the rest waits
    /// for the next, in order. At least one is handled each time.
    std::chrono::microseconds frameBudget{5000};
    /// Bytes of frames waiting to be written; a server that stops reading and lets more pile up is
    /// dropped, with a log line.
    std::size_t sendQueueBytes = 8 * 1024 * 1024;
    /// After any work the I/O thread may keep polling this long before it sleeps, which saves a thread
    /// wake-up when an answer follows quickly, at the cost of a spinning core. Off (0) by default: an idle
    /// client sleeps in the reactor.
    std::chrono::microseconds busyPoll{0};
    /// After an emit, the I/O thread keeps polling for the answer this long in place of sleeping, until
    /// something is received: an answer within it costs no wake-up of the I/O thread. A core spins for at
    /// most this long per emit, and not at all while no emit waits for an answer; 0 turns it off (on a
    /// machine whose cores are all busy, a spinning thread loses its turn and answers wait longer). More
    /// than an hour is taken as an hour.
    std::chrono::microseconds answerPoll{200};
    /// After an emit, a main thread waiting on the inbox (Inbox::waitFor, as tools and benchmarks do) looks
    /// for the answer this long without blocking, until something is received: an answer within it costs
    /// no wake-up of the main thread. The main thread's core spins for at most this long per emit while it
    /// waits, and not at all while it runs frames; 0 turns it off. More than an hour is taken as an hour.
    std::chrono::microseconds mainAnswerSpin{200};
    InboxChannel inboxChannel = InboxChannel::Socket;  ///< where callbacks wait for the main thread
    /// The namespace joined: "/" or "/name". Events, acknowledgements and disconnects of other namespaces
    /// are ignored; emits go to this one.
    std::string nsp = "/";
    /// The User-Agent of the WebSocket upgrade; empty leaves the library's own.
    std::string userAgent;
};

enum class SocketIoState { Closed, Connecting, Open, Closing };

class SocketIoClient {
  public:
    using EventHandler = std::function<void(const SocketIoEvent&)>;
    using TextHandler = std::function<void(const std::string&)>;

    explicit SocketIoClient(SocketIoSettings settings = {});
    /// Leaves cleanly if connected (bounded wait) and joins the I/O thread; pending callbacks are dropped.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    /// URL used from the next connect() on.
    void setUrl(std::string url);
    const std::string& url() const { return settings_.url; }

    /// Handler for events named `name` (replaces any earlier one; empty removes). Unhandled events are
    /// dropped.
    void on(const std::string& name, EventHandler handler);
    /// Called once the server has accepted the client into its namespace.
    void onOpen(std::function<void()> handler);
    /// Called when a connection or an attempt ends, with the reason.
    void onClose(TextHandler handler);
    /// Called when an attempt or a connection fails, before its close.
    void onError(TextHandler handler);

    /// Starts connecting; does nothing while an attempt is under way or the client is connected. While a
    /// close() is under way, the new attempt starts once that connection's "close" has been reported.
    void connect();
    /// Leaves cleanly ("41", "1", WebSocket close); "close" follows. Clears sid().
    void close();
    /// Sends 42["name",arg] (42/nsp,["name",arg]). False (and a log line) when not open or the frame exceeds
    /// the size limit.
    bool emit(std::string_view name, const nlohmann::ordered_json& arg);

    /// State as the I/O thread sees it right now.
    SocketIoState state() const { return state_->load(); }
    /// The namespace session id of the current connection, empty when none (main-thread view).
    const std::string& sid() const;
    /// Largest frame emit() sends: the setting, lowered to what the server announced.
    std::size_t maxPayload() const;

  private:
    class Io;
    class Mailbox;

    SocketIoSettings settings_;
    std::shared_ptr<std::atomic<SocketIoState>> state_;
    std::shared_ptr<std::atomic<std::size_t>> serverMaxPayload_;
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<Io> io_;
};

}  // namespace engine

// Asio's scheduler trips GCC's flow-based null-dereference check in optimised builds.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "engine/net/SocketIoClient.h"

#include <openssl/ssl.h>
#include <pthread.h>

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/CpuRelax.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIoAnswerWatch.h"
#include "engine/net/SocketIoConnection.h"
#include "engine/net/SocketIoJsonReader.h"
#include "engine/net/SocketIoProtocol.h"

namespace engine {

namespace net = boost::asio;

// What the I/O thread hands to the main thread. Items are batched: the I/O thread holds what one read
// brought and hands it over at once, and one inbox post carries every batch that arrives before the main
// thread gets to it, in arrival order. The I/O thread checks each event; its values
// are built on the main thread, which uses and frees them. The texts of a batch sit end to end in one
// buffer, and the main thread hands its emptied buffers back for the next batch, so that a running
// connection allocates nothing per event (and no memory is freed on another thread than its own, which
// would make both contend for the allocator at high event rates).
//
// The backlog is bounded: once `backlogEvents` events or `backlogBytes` bytes of them wait, handOver() says
// so (hold() warns of it at the event that may fill it, which is then handed over at once) and the
// connection stops reading, right after that event, until the main thread has taken half of them (then
// `resumeReader` runs).
// The main thread spends at most `frameBudget` on events per delivery; the rest waits for the next inbox
// drain, so one frame never runs a whole flood.
class SocketIoClient::Mailbox : public std::enable_shared_from_this<Mailbox> {
  public:
    enum class Kind { Open, Close, Error, Event };
    struct Item {
        Kind kind;
        std::size_t at;    ///< where its text starts in the batch's texts
        std::size_t size;  ///< its text: the reason, the session id, or the event's payload
    };

    explicit Mailbox(const SocketIoSettings& settings)
        : channel(settings.inboxChannel),
          maxEvents_(std::max<std::size_t>(settings.backlogEvents, 1)),
          maxBytes_(std::max<std::size_t>(settings.backlogBytes, 1)),
          budget_(settings.frameBudget) {}

    // I/O thread: an item held for the next handOver(), in order. For an event, false when the backlog may
    // be full with it (the count of the last hand-over is taken, which the main thread only lowers).
    bool hold(Kind kind, std::string_view text) {
        held_.push_back({kind, heldText_.size(), text.size()});
        heldText_.append(text);
        if (kind == Kind::Event) {
            ++heldEvents_;
            heldBytes_ += text.size();
        }
        return knownEvents_ + heldEvents_ < maxEvents_ && knownBytes_ + heldBytes_ < maxBytes_;
    }

    // I/O thread: whether anything is held for the next handOver().
    bool holding() const { return !held_.empty(); }

    // I/O thread: hands what is held over as one batch. False once the backlog is full: the reader is to
    // pause until resumeReader runs.
    bool handOver() {
        if (held_.empty()) return true;
        bool post = false;
        bool full = false;
        {
            std::lock_guard lock(mutex_);
            if (pending_.capacity() == 0) pending_.reserve(kBatchReserve);
            const std::size_t base = pendingText_.size();
            for (Item item : held_) {
                item.at += base;
                pending_.push_back(item);
            }
            pendingText_.append(heldText_);
            events_ += heldEvents_;
            bytes_ += heldBytes_;
            knownEvents_ = events_;
            knownBytes_ = bytes_;
            post = !posted_;
            posted_ = true;
            full = events_ >= maxEvents_ || bytes_ >= maxBytes_;
            if (full) readerWaiting_ = true;
        }
        held_.clear();
        heldText_.clear();
        heldEvents_ = 0;
        heldBytes_ = 0;
        if (post) postDelivery();
        return !full;
    }

    // I/O thread: hold() and handOver().
    bool push(Kind kind, std::string_view text) {
        hold(kind, text);
        return handOver();
    }

    // Main thread from here on.
    void deliver() {
        {
            std::lock_guard lock(mutex_);
            posted_ = false;
            if (next_ == batch_.size()) {  // the last batch is done: take the next, hand back its buffers
                batch_.clear();
                batchText_.clear();
                batch_.swap(pending_);
                batchText_.swap(pendingText_);
                next_ = 0;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        std::size_t events = 0;
        std::size_t bytes = 0;
        while (next_ < batch_.size() && alive) {
            const Item& item = batch_[next_++];
            const std::string_view text(batchText_.data() + item.at, item.size);
            if (item.kind == Kind::Event) {
                ++events;
                bytes += item.size;
            }
            try {
                dispatch(item.kind, text);
            } catch (const std::exception& e) {
                Log::error(std::string("socket: a handler failed: ") + e.what());
            }
            if (std::chrono::steady_clock::now() - start >= budget_) break;
        }
        if (!alive) return;
        bool resume = false;
        bool post = false;
        {
            std::lock_guard lock(mutex_);
            events_ -= events;
            bytes_ -= bytes;
            if (readerWaiting_ && events_ <= maxEvents_ / 2 && bytes_ <= maxBytes_ / 2) {
                readerWaiting_ = false;
                resume = true;
            }
            if (next_ == batch_.size() && batchText_.capacity() > kKeptTextBytes) {
                // After a flood: the buffer goes rather than sit at its largest.
                std::string().swap(batchText_);
                std::vector<Item>().swap(batch_);
                next_ = 0;
            }
            if ((next_ < batch_.size() || !pending_.empty()) && !posted_) {
                posted_ = true;
                post = true;
            }
        }
        if (resume && resumeReader) resumeReader();
        if (post) postDelivery();
    }

    bool alive = true;
    InboxChannel channel = InboxChannel::Socket;
    std::string sid;
    std::unordered_map<std::string, std::shared_ptr<EventHandler>> handlers;
    std::function<void()> onOpen;
    TextHandler onClose;
    TextHandler onError;
    /// Lets the connection read again; set while the I/O thread exists.
    std::function<void()> resumeReader;

  private:
    void postDelivery() {
        Inbox::main().post(channel, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->deliver();
        });
    }

    void dispatch(Kind kind, std::string_view text) {
        switch (kind) {
            case Kind::Open:
                sid = text;
                if (auto h = onOpen) h();
                return;
            case Kind::Close:
                sid.clear();
                if (auto h = onClose) h(std::string(text));
                return;
            case Kind::Error:
                if (auto h = onError) h(std::string(text));
                return;
            case Kind::Event: {
                // The value is read into the last event's, whose storage it reuses; a handler that drains
                // the inbox while it runs gets a value of its own for what that delivers.
                SocketIoEvent own;
                SocketIoEvent& e = dispatching_ ? own : event_;
                const bool outer = !dispatching_;
                dispatching_ = true;
                struct Done {
                    bool& flag;
                    bool outer;
                    ~Done() {
                        if (outer) flag = false;
                    }
                } done{dispatching_, outer};
                e.ackId.reset();
                if (std::string why; !SocketIoJsonReader::parseEvent(text, e.name, e.arg, why)) {
                    Log::error(
                        "socket: dropped an event that passed its check: EVENT payload is malformed: " + why);
                    return;
                }
                if (auto it = handlers.find(e.name); it != handlers.end()) {
                    auto handler = it->second;  // survives the handler replacing itself
                    (*handler)(e);
                }
                return;
            }
        }
    }

    static constexpr std::size_t kBatchReserve = 256;
    static constexpr std::size_t kKeptTextBytes = 1024 * 1024;

    const std::size_t maxEvents_;
    const std::size_t maxBytes_;
    const std::chrono::microseconds budget_;
    std::mutex mutex_;
    std::vector<Item> pending_;   ///< pushed, not yet taken by the main thread
    std::string pendingText_;     ///< their texts, end to end
    std::size_t events_ = 0;      ///< events pushed and not yet handled
    std::size_t bytes_ = 0;       ///< their payload bytes
    bool posted_ = false;         ///< a delivery waits in the inbox
    bool readerWaiting_ = false;  ///< the connection paused reading on a full backlog
    // I/O thread only: items held for the next hand-over, and the backlog as the last one left it.
    std::vector<Item> held_;
    std::string heldText_;
    std::size_t heldEvents_ = 0;
    std::size_t heldBytes_ = 0;
    std::size_t knownEvents_ = 0;
    std::size_t knownBytes_ = 0;
    // Main thread only: the last event handled, whose storage the next one reuses, and whether a handler
    // is running on it.
    SocketIoEvent event_;
    bool dispatching_ = false;
    // Main thread only: the batch being handled, and the next item of it.
    std::vector<Item> batch_;
    std::string batchText_;
    std::size_t next_ = 0;
};

// The I/O thread and everything that lives on it.
class SocketIoClient::Io final : public SocketIoConnection::Listener {
  public:
    Io(const SocketIoSettings& settings, std::shared_ptr<std::atomic<SocketIoState>> state,
       std::shared_ptr<std::atomic<std::size_t>> serverMaxPayload, std::shared_ptr<Mailbox> mailbox)
        : settings_(settings),
          state_(std::move(state)),
          serverMaxPayload_(std::move(serverMaxPayload)),
          mailbox_(std::move(mailbox)),
          guard_(net::make_work_guard(io_)),
          stopTimer_(io_),
          watch_(settings.answerPoll),
          mainSpin_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::clamp(
              settings.mainAnswerSpin, std::chrono::microseconds(0), SocketIoAnswerWatch::kMaxWindow))),
          thread_([this] { run(); }) {}

    ~Io() override {
        stopSending();
        net::post(io_, [this] {
            stopping_ = true;
            if (!current_) return;
            state_->store(SocketIoState::Closing);
            // Armed before the close, which may finish at once (and then cancels it) while still connecting.
            stopTimer_.expires_after(kCloseTimeout * 2);
            stopTimer_.async_wait([this](boost::system::error_code ec) {
                if (!ec) io_.stop();
            });
            auto c = current_;
            c->close();
        });
        guard_.reset();
        thread_.join();
        // A close cut short by the stop timer never finishes the connection: nothing more will come.
        answered();
    }

    void connect(std::string url) {
        net::post(io_, [this, url = std::move(url)] { doConnect(url); });
    }

    void close() {
        stopSending();
        net::post(io_, [this] {
            reconnectTo_.reset();
            if (!current_) return;
            state_->store(SocketIoState::Closing);
            auto c = current_;
            c->close();
        });
    }

    // Main thread: written by this thread when the connection has nothing waiting, so that a send to an
    // idle connection costs no wake-up of the I/O thread. A sleeping I/O thread is woken to watch for the
    // answer while the server works on it (see loop()), and the main thread's wait on the inbox looks for
    // it without blocking (expectAnswer()).
    void send(std::string_view frame, std::string_view name) {
        const auto now = std::chrono::steady_clock::now();
        expectAnswer(now);  // before the frame goes, so that the answer cannot come first
        {
            std::lock_guard lock(targetMutex_);
            if (!target_ || !target_->send(frame)) {
                answered();
                Log::warning("socket: not connected; dropped event \"" + std::string(name) + "\"");
                return;
            }
        }
        if (watch_.sent(now)) net::post(io_, [] {});
    }

    // SocketIoConnection::Listener
    void connectionHandshake(const EngineIoHandshake& h) override { serverMaxPayload_->store(h.maxPayload); }

    void connectionOpened(const std::string& sid) override {
        state_->store(SocketIoState::Open);
        Log::info("socket: open, namespace session " + sid);
        mailbox_->push(Mailbox::Kind::Open, sid);
    }

    bool connectionEvent(std::string_view payload) override {
        watch_.received();
        return mailbox_->hold(Mailbox::Kind::Event, payload);
    }
    bool connectionHandOver() override {
        if (!mailbox_->holding()) return true;
        // Taken before the hand-over: an emit made once the main thread has what is handed over expects
        // an answer of its own.
        const auto by = expectedBy_.load();
        const bool more = mailbox_->handOver();
        answered(by);
        return more;
    }

    // Main thread: the backlog has room again.
    void resumeReading() {
        net::post(io_, [this] {
            if (auto c = current_) c->resumeReading();
        });
    }

    void connectionFinished(const std::string& error, const std::string& reason) override {
        setTarget(nullptr);
        answered();
        current_.reset();
        state_->store(SocketIoState::Closed);
        if (!error.empty()) report(error);
        Log::info("socket: closed: " + reason);
        mailbox_->push(Mailbox::Kind::Close, reason);
        if (stopping_) stopTimer_.cancel();
        if (reconnectTo_ && !stopping_)
            net::post(io_, [this, url = std::exchange(reconnectTo_, std::nullopt)] { doConnect(*url); });
    }

  private:
    static constexpr std::chrono::milliseconds kCloseTimeout{1000};

    // The connection that sends take, or none; it stays alive while a send is under way on it.
    void setTarget(SocketIoConnection* c) {
        std::lock_guard lock(targetMutex_);
        target_ = c;
    }
    void stopSending() {
        std::lock_guard lock(targetMutex_);
        if (target_) target_->stopSending();
    }

    void run() {
        pthread_setname_np(pthread_self(), "socketio");
        for (;;) {
            try {
                loop();
                return;
            } catch (const std::exception& e) {
                Log::error(std::string("socket: I/O thread caught: ") + e.what());
            }
        }
    }

    // Like io_.run(), but it keeps polling in place of sleeping in the reactor after any work for
    // settings_.busyPoll, and while an emit waits for its answer (watch_), so that a quick answer is picked
    // up without a thread wake-up.
    void loop() {
        using Clock = std::chrono::steady_clock;
        const bool busy = settings_.busyPoll.count() > 0;
        if (!busy && !watch_.enabled()) {
            io_.run();
            return;
        }
        while (!io_.stopped()) {
            if (io_.poll() > 0) continue;
            const auto busyUntil = Clock::now() + settings_.busyPoll;
            bool ran = false;
            while (!ran && !io_.stopped()) {
                const auto now = Clock::now();
                if (!(busy && now < busyUntil) && !watch_.watching(now)) break;
                cpuRelax();  // leaves the scheduler's lock free most of the time
                ran = io_.poll() > 0;
            }
            if (ran || !watch_.sleep(Clock::now())) continue;
            const std::size_t handled = io_.run_one();
            watch_.woke();
            if (handled == 0) return;
        }
    }

    // Main thread: an answer to what is sent at `now` is expected within mainSpin_. The main thread's spin
    // gives its core to any other thread that is ready to run there (Inbox::waitFor), so that an I/O thread
    // woken to watch for the answer is not kept waiting behind it.
    void expectAnswer(std::chrono::steady_clock::time_point now) {
        if (mainSpin_.count() <= 0) return;
        const auto by = now + mainSpin_;
        // The inbox first: a hand-over between the two stores then ends nothing it should not, where the
        // other order could leave the inbox expecting an answer that was already handed over.
        Inbox::main().expect(by);
        expectedBy_.store(by.time_since_epoch().count());
    }

    // Something was handed over (or nothing will be): the expectation read as `by` ends, unless an emit
    // made since has replaced it.
    void answered(std::chrono::steady_clock::rep by) {
        if (by == 0 || !expectedBy_.compare_exchange_strong(by, 0)) return;
        Inbox::main().expected(
            std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(by)));
    }
    void answered() { answered(expectedBy_.load()); }

    void report(const std::string& error) {
        Log::warning("socket: error: " + error);
        mailbox_->push(Mailbox::Kind::Error, error);
    }

    // An attempt that cannot even start still reports error then close, so the caller's retry runs.
    void refuse(const std::string& error) {
        report(error);
        mailbox_->push(Mailbox::Kind::Close, error);
    }

    void doConnect(const std::string& url) {
        if (current_ && state_->load() == SocketIoState::Closing && !stopping_) {
            Log::info("socket: connecting again once the close under way has ended");
            reconnectTo_ = url;
            return;
        }
        if (current_ || stopping_) {
            Log::info("socket: connect ignored, an attempt is under way");
            return;
        }
        std::string error;
        auto parsed = SocketIoUrl::parse(url, error);
        if (!parsed) return refuse("bad socket URL \"" + url + "\": " + error);
        if (!parsed->tls && !(settings_.allowPlainWs && parsed->isLoopback()))
            return refuse("refused plain ws:// to " + parsed->host + ": only wss:// is allowed");
        if (!SocketIoProtocol::validNamespace(settings_.nsp))
            return refuse("bad socket namespace \"" + settings_.nsp + "\": it is \"/\" or \"/name\"");
        SocketIoConnection::Options options;
        options.nsp = settings_.nsp;
        options.userAgent = settings_.userAgent;
        options.connectTimeout = settings_.connectTimeout;
        options.closeTimeout = kCloseTimeout;
        options.backlogTimeout = settings_.backlogTimeout;
        options.sendQueueBytes = settings_.sendQueueBytes;
        if (parsed->tls) {
            if (!tlsReady(error)) return refuse(error);
            options.tls = &*tls_;
        }
        options.url = std::move(*parsed);
        state_->store(SocketIoState::Connecting);
        Log::info("socket: connecting to " + url);
        current_ = SocketIoConnection::start(io_, std::move(options), *this);
        setTarget(current_.get());
    }

    bool tlsReady(std::string& error) {
        if (tls_) return true;
        try {
            net::ssl::context ctx(net::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_2_VERSION);
            ctx.set_default_verify_paths();
            if (!settings_.caFile.empty()) ctx.load_verify_file(settings_.caFile);
            ctx.set_verify_mode(net::ssl::verify_peer);
            tls_.emplace(std::move(ctx));
            return true;
        } catch (const std::exception& e) {
            error = "cannot set up TLS (CA file \"" + settings_.caFile + "\"): " + e.what();
            return false;
        }
    }

    SocketIoSettings settings_;
    std::shared_ptr<std::atomic<SocketIoState>> state_;
    std::shared_ptr<std::atomic<std::size_t>> serverMaxPayload_;
    std::shared_ptr<Mailbox> mailbox_;
    net::io_context io_{1};
    net::executor_work_guard<net::io_context::executor_type> guard_;
    net::steady_timer stopTimer_;
    std::optional<net::ssl::context> tls_;
    std::shared_ptr<SocketIoConnection> current_;
    std::mutex targetMutex_;
    SocketIoConnection* target_ = nullptr;    ///< current_, for the sending threads
    std::optional<std::string> reconnectTo_;  ///< a connect() made while the client was closing
    bool stopping_ = false;
    SocketIoAnswerWatch watch_;  ///< whether the I/O thread polls for an emit's answer
    const std::chrono::steady_clock::duration mainSpin_;         ///< settings_.mainAnswerSpin
    std::atomic<std::chrono::steady_clock::rep> expectedBy_{0};  ///< the answer expected of the inbox, or 0
    std::thread thread_;
};

SocketIoClient::SocketIoClient(SocketIoSettings settings)
    : settings_(std::move(settings)),
      state_(std::make_shared<std::atomic<SocketIoState>>(SocketIoState::Closed)),
      serverMaxPayload_(std::make_shared<std::atomic<std::size_t>>(std::numeric_limits<std::size_t>::max())),
      mailbox_(std::make_shared<Mailbox>(settings_)),
      io_(std::make_unique<Io>(settings_, state_, serverMaxPayload_, mailbox_)) {
    mailbox_->resumeReader = [io = io_.get()] { io->resumeReading(); };
}

SocketIoClient::~SocketIoClient() {
    mailbox_->alive = false;
    mailbox_->resumeReader = nullptr;
    io_.reset();
}

void SocketIoClient::setUrl(std::string url) {
    settings_.url = std::move(url);
}

void SocketIoClient::on(const std::string& name, EventHandler handler) {
    if (handler)
        mailbox_->handlers[name] = std::make_shared<EventHandler>(std::move(handler));
    else
        mailbox_->handlers.erase(name);
}

void SocketIoClient::onOpen(std::function<void()> handler) {
    mailbox_->onOpen = std::move(handler);
}
void SocketIoClient::onClose(TextHandler handler) {
    mailbox_->onClose = std::move(handler);
}
void SocketIoClient::onError(TextHandler handler) {
    mailbox_->onError = std::move(handler);
}

void SocketIoClient::connect() {
    io_->connect(settings_.url);
}

void SocketIoClient::close() {
    mailbox_->sid.clear();
    io_->close();
}

const std::string& SocketIoClient::sid() const {
    return mailbox_->sid;
}

std::size_t SocketIoClient::maxPayload() const {
    return std::min(settings_.maxPayload, serverMaxPayload_->load());
}

bool SocketIoClient::emit(std::string_view name, const nlohmann::ordered_json& arg) {
    std::string frame = SocketIoCodec::eventFrame(name, arg, settings_.nsp);
    if (const std::size_t limit = maxPayload(); frame.size() > limit) {
        Log::warning("socket: refused to send event \"" + std::string(name) + "\": " +
                     std::to_string(frame.size()) + " bytes, over the limit of " + std::to_string(limit));
        return false;
    }
    if (state() != SocketIoState::Open) {
        Log::warning("socket: not connected; dropped event \"" + std::string(name) + "\"");
        return false;
    }
    io_->send(frame, name);
    return true;
}

}  // namespace engine

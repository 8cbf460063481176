// Asio's scheduler trips GCC's flow-based null-dereference check in optimised builds.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "engine/net/SocketIoClient.h"

#include <openssl/ssl.h>
#include <pthread.h>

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

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIoConnection.h"
#include "engine/net/SocketIoProtocol.h"

namespace engine {

namespace net = boost::asio;

namespace {

// A few hundred cycles of doing nothing, politely to a sibling hyper-thread.
void relax() {
    for (int i = 0; i < 8; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
}

}  // namespace

// What the I/O thread hands to the main thread. Items are batched: one inbox post carries every item that
// arrives before the main thread gets to it, in arrival order. The I/O thread checks each event; its values
// are built on the main thread, which uses and frees them, and the delivered items go back to the I/O
// thread that allocated them: memory freed on another thread than its own makes both threads contend for
// the allocator at high event rates.
class SocketIoClient::Mailbox : public std::enable_shared_from_this<Mailbox> {
  public:
    enum class Kind { Open, Close, Error, Event };
    struct Item {
        Kind kind;
        std::string text;  ///< the reason, the session id, or the event's payload
    };

    // I/O thread.
    void push(Item item) {
        bool post = false;
        std::vector<Item> delivered;
        {
            std::lock_guard lock(mutex_);
            if (pending_.capacity() == 0) pending_.reserve(kBatchReserve);
            pending_.push_back(std::move(item));
            post = !posted_;
            posted_ = true;
            delivered.swap(delivered_);
        }
        if (post)
            Inbox::main().post(channel, [weak = weak_from_this()] {
                if (auto self = weak.lock()) self->deliver();
            });
    }

    // Main thread from here on.
    void deliver() {
        std::vector<Item> items;
        {
            std::lock_guard lock(mutex_);
            items.swap(pending_);
            posted_ = false;
        }
        for (auto& item : items) {
            if (!alive) break;
            try {
                dispatch(item);
            } catch (const std::exception& e) {
                Log::error(std::string("socket: a handler failed: ") + e.what());
            }
        }
        std::lock_guard lock(mutex_);
        if (delivered_.empty()) {
            delivered_.swap(items);
        } else {
            for (auto& item : items) delivered_.push_back(std::move(item));
        }
    }

    bool alive = true;
    InboxChannel channel = InboxChannel::Socket;
    std::string sid;
    std::unordered_map<std::string, std::shared_ptr<EventHandler>> handlers;
    std::function<void()> onOpen;
    TextHandler onClose;
    TextHandler onError;

  private:
    void dispatch(const Item& item) {
        switch (item.kind) {
            case Kind::Open:
                sid = item.text;
                if (auto h = onOpen) h();
                return;
            case Kind::Close:
                sid.clear();
                if (auto h = onClose) h(item.text);
                return;
            case Kind::Error:
                if (auto h = onError) h(item.text);
                return;
            case Kind::Event: {
                std::string error;
                const auto e = SocketIoCodec::decodeEventPayload(item.text, error);
                if (!e) {
                    Log::error("socket: dropped an event that passed its check: " + error);
                    return;
                }
                if (auto it = handlers.find(e->name); it != handlers.end()) {
                    auto handler = it->second;  // survives the handler replacing itself
                    (*handler)(*e);
                }
                return;
            }
        }
    }

    static constexpr std::size_t kBatchReserve = 256;

    std::mutex mutex_;
    std::vector<Item> pending_;
    std::vector<Item> delivered_;
    bool posted_ = false;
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
          thread_([this] { run(); }) {}

    ~Io() override {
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
    }

    void connect(std::string url) {
        net::post(io_, [this, url = std::move(url)] { doConnect(url); });
    }

    void close() {
        net::post(io_, [this] {
            reconnectTo_.reset();
            if (!current_) return;
            state_->store(SocketIoState::Closing);
            auto c = current_;
            c->close();
        });
    }

    void send(std::string frame, std::string name) {
        net::post(io_, [this, frame = std::move(frame), name = std::move(name)]() mutable {
            auto c = current_;
            if (!c || !c->send(std::move(frame)))
                Log::warning("socket: not connected; dropped event \"" + name + "\"");
        });
    }

    // SocketIoConnection::Listener
    void connectionHandshake(const EngineIoHandshake& h) override { serverMaxPayload_->store(h.maxPayload); }

    void connectionOpened(const std::string& sid) override {
        state_->store(SocketIoState::Open);
        Log::info("socket: open, namespace session " + sid);
        mailbox_->push({Mailbox::Kind::Open, sid});
    }

    void connectionEvent(std::string_view payload) override {
        mailbox_->push({Mailbox::Kind::Event, std::string(payload)});
    }

    void connectionFinished(const std::string& error, const std::string& reason) override {
        current_.reset();
        state_->store(SocketIoState::Closed);
        if (!error.empty()) report(error);
        Log::info("socket: closed: " + reason);
        mailbox_->push({Mailbox::Kind::Close, reason});
        if (stopping_) stopTimer_.cancel();
        if (reconnectTo_ && !stopping_)
            net::post(io_, [this, url = std::exchange(reconnectTo_, std::nullopt)] { doConnect(*url); });
    }

  private:
    static constexpr std::chrono::milliseconds kCloseTimeout{1000};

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

    // Like io_.run(), but after any work it keeps polling for settings_.busyPoll before sleeping in the
    // reactor, so that a quick answer is picked up without a thread wake-up.
    void loop() {
        while (!io_.stopped()) {
            if (io_.poll() > 0) continue;
            if (settings_.busyPoll.count() > 0) {
                const auto until = std::chrono::steady_clock::now() + settings_.busyPoll;
                bool ran = false;
                while (!ran && !io_.stopped() && std::chrono::steady_clock::now() < until) {
                    relax();  // leaves the scheduler's lock free most of the time
                    ran = io_.poll() > 0;
                }
                if (ran) continue;
            }
            if (io_.run_one() == 0) return;
        }
    }

    void report(const std::string& error) {
        Log::warning("socket: error: " + error);
        mailbox_->push({Mailbox::Kind::Error, error});
    }

    // An attempt that cannot even start still reports error then close, so the caller's retry runs.
    void refuse(const std::string& error) {
        report(error);
        mailbox_->push({Mailbox::Kind::Close, error});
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
        if (parsed->tls) {
            if (!tlsReady(error)) return refuse(error);
            options.tls = &*tls_;
        }
        options.url = std::move(*parsed);
        state_->store(SocketIoState::Connecting);
        Log::info("socket: connecting to " + url);
        current_ = SocketIoConnection::start(io_, std::move(options), *this);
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
    std::optional<std::string> reconnectTo_;  ///< a connect() made while the client was closing
    bool stopping_ = false;
    std::thread thread_;
};

SocketIoClient::SocketIoClient(SocketIoSettings settings)
    : settings_(std::move(settings)),
      state_(std::make_shared<std::atomic<SocketIoState>>(SocketIoState::Closed)),
      serverMaxPayload_(std::make_shared<std::atomic<std::size_t>>(std::numeric_limits<std::size_t>::max())),
      mailbox_(std::make_shared<Mailbox>()),
      io_(std::make_unique<Io>(settings_, state_, serverMaxPayload_, mailbox_)) {
    mailbox_->channel = settings_.inboxChannel;
}

SocketIoClient::~SocketIoClient() {
    mailbox_->alive = false;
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
    io_->send(std::move(frame), std::string(name));
    return true;
}

}  // namespace engine

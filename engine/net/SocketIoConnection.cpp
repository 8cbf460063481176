// Asio's scheduler trips GCC's flow-based null-dereference check in optimised builds.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "engine/net/SocketIoConnection.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <type_traits>

#include "engine/net/SocketIoProtocol.h"

namespace engine {

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

// A concrete executor all the way down: type-erased executors cost measurably per message.
using Socket = net::basic_stream_socket<tcp, net::io_context::executor_type>;
using PlainWs = websocket::stream<Socket>;
using TlsWs = websocket::stream<net::ssl::stream<Socket>>;

constexpr std::size_t kReadMessageMax = 16 * 1024 * 1024;
constexpr std::size_t kWriteBufferBytes = 64 * 1024;

template <class Ws>
class Connection final : public SocketIoConnection,
                         public SocketIoProtocol::Output,
                         public std::enable_shared_from_this<Connection<Ws>> {
    static constexpr bool kTls = std::is_same_v<Ws, TlsWs>;

  public:
    Connection(net::io_context& io, Options options, Listener& listener)
        : options_(std::move(options)),
          listener_(listener),
          resolver_(io),
          connectTimer_(io),
          pingTimer_(io),
          closeTimer_(io),
          backlogTimer_(io),
          protocol_(*this, options_.nsp) {
        if constexpr (kTls) {
            ws_.emplace(io.get_executor(), *options_.tls);
        } else {
            ws_.emplace(io.get_executor());
        }
    }

    void begin() {
        connectTimer_.expires_after(options_.connectTimeout);
        connectTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (!ec) self->onConnectTimeout();
        });
        resolver_.async_resolve(
            options_.url.host, options_.url.port,
            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                self->onResolved(ec, std::move(results));
            });
    }

    bool send(std::string frame) override {
        if (protocol_.phase() != SocketIoProtocol::Phase::Open || closeRequested_) return false;
        enqueue(std::move(frame));
        return true;
    }

    void close() override {
        if (finished_) return;
        if (!closeRequested_)
            for (auto& f : protocol_.closeFrames()) enqueue(std::move(f));
        beginClose("closed by the client");
    }

    void resumeReading() override {
        if (!readPaused_ || finished_) return;
        readPaused_ = false;
        backlogFull_ = false;
        backlogTimer_.cancel();
        // The server's pings waited unread meanwhile: the pause does not count against it.
        lastPing_ += Clock::now() - pausedAt_;
        if (!closeSent_) read();  // a WebSocket close reads for itself
    }

    // SocketIoProtocol::Output
    void write(std::string frame) override { enqueue(std::move(frame)); }
    void handshake(const EngineIoHandshake& h) override {
        pingWindow_ = h.pingInterval + h.pingTimeout;
        lastPing_ = Clock::now();
        armPingWatch();
        listener_.connectionHandshake(h);
    }
    void opened(const std::string& sid) override {
        connectTimer_.cancel();
        listener_.connectionOpened(sid);
    }
    void event(std::string_view payload) override {
        if (!listener_.connectionEvent(payload)) backlogFull_ = true;
    }
    // Only a ping proves the server's side of the session alive: a server that keeps sending events but
    // no longer pings has lost it.
    void pinged() override { lastPing_ = Clock::now(); }
    void failed(std::string why) override { finish(why, ""); }
    void ended(std::string why) override { beginClose(std::move(why)); }

  private:
    auto& lowest() { return beast::get_lowest_layer(*ws_); }

    void onResolved(beast::error_code ec, tcp::resolver::results_type results) {
        if (finished_) return;
        if (ec) return finish("cannot resolve " + options_.url.host + ": " + ec.message(), "");
        net::async_connect(lowest(), results,
                           [self = this->shared_from_this()](beast::error_code e, const tcp::endpoint&) {
                               self->onConnected(e);
                           });
    }

    void onConnected(beast::error_code ec) {
        if (finished_) return;
        if (ec)
            return finish(
                "cannot connect to " + options_.url.host + ":" + options_.url.port + ": " + ec.message(), "");
        lowest().set_option(tcp::no_delay(true), ec);
        if constexpr (kTls) {
            if (!configureTls()) return;
            ws_->next_layer().async_handshake(
                ssl::stream_base::client,
                [self = this->shared_from_this()](beast::error_code e) { self->onTlsHandshake(e); });
        } else {
            startWebSocket();
        }
    }

    // Server name for SNI, and the name or address the certificate must carry.
    bool configureTls() {
        if constexpr (kTls) {
            SSL* ssl = ws_->next_layer().native_handle();
            X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
            const std::string& host = options_.url.host;
            bool ok = true;
            if (options_.url.isAddressLiteral()) {
                ok = X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
            } else {
                X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
                ok = SSL_ctrl(ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                              const_cast<char*>(host.c_str())) == 1 &&
                     X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0) == 1;
            }
            if (!ok) {
                finish("cannot set up certificate checks for " + host, "");
                return false;
            }
            ws_->next_layer().set_verify_mode(ssl::verify_peer);
        }
        return true;
    }

    void onTlsHandshake(beast::error_code ec) {
        if (finished_) return;
        if constexpr (kTls) {
            if (ec) {
                std::string why = "TLS handshake with " + options_.url.host + " failed: " + ec.message();
                const long verify = SSL_get_verify_result(ws_->next_layer().native_handle());
                if (verify != X509_V_OK)
                    why += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
                return finish(why, "");
            }
        }
        startWebSocket();
    }

    void startWebSocket() {
        ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        if (!options_.userAgent.empty()) {
            ws_->set_option(
                websocket::stream_base::decorator([agent = options_.userAgent](websocket::request_type& req) {
                    req.set(beast::http::field::user_agent, agent);
                }));
        }
        ws_->read_message_max(kReadMessageMax);
        ws_->auto_fragment(false);
        ws_->write_buffer_bytes(kWriteBufferBytes);
        ws_->async_handshake(
            options_.url.hostHeader(), options_.url.target,
            [self = this->shared_from_this()](beast::error_code ec) { self->onWebSocketHandshake(ec); });
    }

    void onWebSocketHandshake(beast::error_code ec) {
        if (finished_) return;
        if (ec)
            return finish("WebSocket handshake with " + options_.url.host + " failed: " + ec.message(), "");
        wsReady_ = true;
        read();
    }

    void read() {
        ws_->async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
            self->onRead(ec, n);
        });
    }

    void onRead(beast::error_code ec, std::size_t bytes) {
        if (finished_) return;
        if (ec == websocket::error::closed)
            return finish("", closeRequested_ ? closeReason_ : "the server closed the WebSocket");
        if (ec) return finish(closeRequested_ ? "" : readFailure(ec), closeReason_);
        if (ws_->got_text()) {
            const auto data = buffer_.cdata();
            protocol_.onText(std::string_view(static_cast<const char*>(data.data()), data.size()));
        } else {
            protocol_.onBinary(bytes);
        }
        buffer_.consume(buffer_.size());
        if (finished_) return;
        if (backlogFull_) return pauseReading();
        read();
    }

    // Why a read ended the connection, in the terms of what happened.
    static std::string readFailure(beast::error_code ec) {
        if (ec == websocket::error::message_too_big)
            return "the server sent a frame over the limit of " + std::to_string(kReadMessageMax) + " bytes";
        if (ec == websocket::error::bad_frame_payload)
            return "the server sent a text frame that is not valid UTF-8";
        if (ec == websocket::condition::protocol_violation)
            return "the server broke the WebSocket protocol: " + ec.message();
        return "connection lost: " + ec.message();
    }

    // The main thread's backlog is full: reading stops (the server is held back by TCP) until the listener
    // has room again, for at most the backlog time-out.
    void pauseReading() {
        readPaused_ = true;
        pausedAt_ = Clock::now();
        backlogTimer_.expires_after(options_.backlogTimeout);
        backlogTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (ec || !self->readPaused_) return;
            self->finish("received events have waited " +
                             std::to_string(self->options_.backlogTimeout.count()) +
                             " ms for the main thread, whose backlog stays full: dropping the connection",
                         "");
        });
    }

    void enqueue(std::string frame) {
        if (finished_ || !wsReady_ || closeRequested_) return;
        if (queuedBytes_ + frame.size() > options_.sendQueueBytes)
            return finish("the server is not reading: " + std::to_string(queuedBytes_ + frame.size()) +
                              " bytes wait to be sent, over the limit of " +
                              std::to_string(options_.sendQueueBytes),
                          "");
        queuedBytes_ += frame.size();
        queue_.push_back(std::move(frame));
        if (!writing_) writeNext();
    }

    void writeNext() {
        writing_ = true;
        ws_->text(true);
        ws_->async_write(
            net::buffer(queue_.front()),
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onWritten(ec); });
    }

    void onWritten(beast::error_code ec) {
        writing_ = false;
        if (finished_) return;
        if (ec) return finish("sending failed: " + ec.message(), "");
        queuedBytes_ -= queue_.front().size();
        queue_.pop_front();
        if (!queue_.empty()) return writeNext();
        if (closeRequested_) sendWebSocketClose();
    }

    void beginClose(std::string reason) {
        if (finished_ || closeRequested_) return;
        closeRequested_ = true;
        closeReason_ = std::move(reason);
        connectTimer_.cancel();
        if (!wsReady_) return finish("", closeReason_);
        closeTimer_.expires_after(options_.closeTimeout);
        closeTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (!ec) self->finish("", self->closeReason_);
        });
        if (!writing_ && queue_.empty()) sendWebSocketClose();
    }

    void sendWebSocketClose() {
        if (closeSent_) return;
        closeSent_ = true;
        ws_->async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
            self->finish("", self->closeReason_);
        });
    }

    void armPingWatch() {
        // While reading waits for the backlog, the server's pings wait unread: look again later.
        pingTimer_.expires_at(readPaused_ ? Clock::now() + pingWindow_ : lastPing_ + pingWindow_);
        pingTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (ec || self->finished_) return;
            if (!self->readPaused_ && Clock::now() >= self->lastPing_ + self->pingWindow_)
                return self->finish(
                    "no ping from the server for " + std::to_string(self->pingWindow_.count()) + " ms", "");
            self->armPingWatch();
        });
    }

    void onConnectTimeout() {
        if (finished_ || protocol_.phase() == SocketIoProtocol::Phase::Open) return;
        const std::string after = std::to_string(options_.connectTimeout.count()) + " ms";
        if (protocol_.phase() == SocketIoProtocol::Phase::AwaitConnect)
            return finish("no answer to the namespace connect within " + after, "");
        finish("connecting to " + options_.url.host + " timed out after " + after, "");
    }

    void finish(const std::string& error, const std::string& reason) {
        if (finished_) return;
        finished_ = true;
        connectTimer_.cancel();
        pingTimer_.cancel();
        closeTimer_.cancel();
        backlogTimer_.cancel();
        resolver_.cancel();
        beast::error_code ignored;
        lowest().shutdown(tcp::socket::shutdown_both, ignored);
        lowest().close(ignored);
        listener_.connectionFinished(error, error.empty() ? reason : error);
    }

    Options options_;
    Listener& listener_;
    std::optional<Ws> ws_;
    tcp::resolver resolver_;
    net::steady_timer connectTimer_;
    net::steady_timer pingTimer_;
    net::steady_timer closeTimer_;
    net::steady_timer backlogTimer_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    std::size_t queuedBytes_ = 0;
    SocketIoProtocol protocol_;
    Clock::time_point lastPing_ = Clock::now();
    Clock::time_point pausedAt_;
    std::chrono::milliseconds pingWindow_{45000};
    std::string closeReason_;
    bool wsReady_ = false;
    bool writing_ = false;
    bool closeRequested_ = false;
    bool closeSent_ = false;
    bool backlogFull_ = false;  ///< the listener refused more events during the current read
    bool readPaused_ = false;   ///< no read is under way until resumeReading()
    bool finished_ = false;
};

}  // namespace

std::shared_ptr<SocketIoConnection> SocketIoConnection::start(net::io_context& io, Options options,
                                                              Listener& listener) {
    if (options.url.tls) {
        auto c = std::make_shared<Connection<TlsWs>>(io, std::move(options), listener);
        c->begin();
        return c;
    }
    auto c = std::make_shared<Connection<PlainWs>>(io, std::move(options), listener);
    c->begin();
    return c;
}

}  // namespace engine

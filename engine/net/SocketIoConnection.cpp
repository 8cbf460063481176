// Asio's scheduler trips GCC's flow-based null-dereference check in optimised builds.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "engine/net/SocketIoConnection.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "engine/net/SocketIoProtocol.h"
#include "engine/net/WebSocketFrames.h"

namespace engine {

namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using error_code = boost::system::error_code;

// A concrete executor all the way down: type-erased executors cost measurably per operation.
using Socket = net::basic_stream_socket<tcp, net::io_context::executor_type>;

constexpr std::size_t kReadMessageMax = 16 * 1024 * 1024;
constexpr std::size_t kReadBufferBytes = 64 * 1024;        // what one read takes at most, normally
constexpr std::size_t kKeptReadBufferBytes = 1024 * 1024;  // larger after a big frame: given back
constexpr std::size_t kLeastRead = 4096;                   // room below which the buffer is compacted
constexpr int kReadsPerPass = 16;                          // then other work gets its turn
constexpr std::size_t kUpgradeResponseMax = 16 * 1024;
constexpr std::uint16_t kCloseNormal = 1000;

enum class IoStatus { Done, WantRead, WantWrite, Closed, Failed };
struct IoResult {
    IoStatus status = IoStatus::Done;
    std::size_t bytes = 0;
    error_code ec;
};

std::string base64(const unsigned char* data, std::size_t n) {
    std::string out(4 * ((n + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(n));
    out.resize(static_cast<std::size_t>(std::max(written, 0)));
    return out;
}

std::string acceptKey(const std::string& key) {
    const std::string s = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(s.data()), s.size(), digest);
    return base64(digest, sizeof digest);
}

class Connection final : public SocketIoConnection,
                         public SocketIoProtocol::Output,
                         public std::enable_shared_from_this<Connection> {
  public:
    Connection(net::io_context& io, Options options, Listener& listener)
        : io_(io),
          options_(std::move(options)),
          listener_(listener),
          resolver_(io),
          socket_(io.get_executor()),
          connectTimer_(io),
          pingTimer_(io),
          closeTimer_(io),
          backlogTimer_(io),
          reader_(kReadMessageMax),
          protocol_(*this, options_.nsp) {
        in_.resize(kReadBufferBytes);
    }
    ~Connection() override {
        if (ssl_) SSL_free(ssl_);
    }

    void begin() {
        connectTimer_.expires_after(options_.connectTimeout);
        connectTimer_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) self->onConnectTimeout();
        });
        resolver_.async_resolve(
            options_.url.host, options_.url.port,
            [self = shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                self->onResolved(ec, std::move(results));
            });
    }

    // Any thread.
    bool send(std::string_view frame) override {
        std::optional<std::string> failure;
        {
            std::lock_guard lock(sendMutex_);
            if (!sendable_) return false;
            failure = sendLocked(WebSocketOpcode::Text, frame, false);
            if (failure) sendable_ = false;
        }
        if (failure)
            net::post(io_, [self = shared_from_this(), why = std::move(*failure)] { self->finish(why, ""); });
        return !failure;
    }

    void stopSending() override {
        std::lock_guard lock(sendMutex_);
        sendable_ = false;
    }

    void close() override {
        if (finished_) return;
        if (!closeRequested_)
            for (auto& f : protocol_.closeFrames()) enqueue(f);
        beginClose("closed by the client");
    }

    void resumeReading() override {
        if (!readPaused_ || finished_) return;
        readPaused_ = false;
        backlogTimer_.cancel();
        // The server's pings waited unread meanwhile: the pause does not count against it.
        lastPing_ += Clock::now() - pausedAt_;
        readPass();  // what the buffer holds first
    }

    // SocketIoProtocol::Output
    void write(std::string frame) override { enqueue(frame); }
    void handshake(const EngineIoHandshake& h) override {
        pingWindow_ = h.pingInterval + h.pingTimeout;
        lastPing_ = Clock::now();
        armPingWatch();
        listener_.connectionHandshake(h);
    }
    void opened(const std::string& sid) override {
        connectTimer_.cancel();
        {
            std::lock_guard lock(sendMutex_);
            sendable_ = !closeRequested_ && !finished_;
        }
        listener_.connectionOpened(sid);
    }
    void event(std::string_view payload) override {
        if (discardEvents_) return;
        if (!listener_.connectionEvent(payload)) handOverNow_ = true;
    }
    // Only a ping proves the server's side of the session alive: a server that keeps sending events but
    // no longer pings has lost it.
    void pinged() override { lastPing_ = Clock::now(); }
    void failed(std::string why) override { finish(why, ""); }
    void ended(std::string why) override { beginClose(std::move(why)); }

  private:
    using Step = void (Connection::*)();

    void onResolved(error_code ec, tcp::resolver::results_type results) {
        if (finished_) return;
        if (ec) return finish("cannot resolve " + options_.url.host + ": " + ec.message(), "");
        net::async_connect(socket_, results, [self = shared_from_this()](error_code e, const tcp::endpoint&) {
            self->onConnected(e);
        });
    }

    void onConnected(error_code ec) {
        if (finished_) return;
        if (ec)
            return finish(
                "cannot connect to " + options_.url.host + ":" + options_.url.port + ": " + ec.message(), "");
        socket_.set_option(tcp::no_delay(true), ec);
        socket_.non_blocking(true, ec);
        if (ec) return finish("connection lost: " + ec.message(), "");
        if (options_.url.tls) {
            if (!configureTls()) return;
            return tlsHandshake();
        }
        startUpgrade();
    }

    // The TLS session on the socket: server name for SNI, and the name or address the certificate must carry.
    bool configureTls() {
        const std::string& host = options_.url.host;
        ssl_ = options_.tls ? SSL_new(options_.tls->native_handle()) : nullptr;
        bool ok = ssl_ && SSL_set_fd(ssl_, socket_.native_handle()) == 1;
        if (ok) {
            SSL_set_mode(ssl_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
            SSL_set_read_ahead(ssl_, 1);  // whatever the socket has in one read, not a record header first
            SSL_set_connect_state(ssl_);
            X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
            if (options_.url.isAddressLiteral()) {
                ok = X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
            } else {
                X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
                ok = SSL_ctrl(ssl_, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                              const_cast<char*>(host.c_str())) == 1 &&
                     X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0) == 1;
            }
        }
        if (!ok) {
            finish("cannot set up certificate checks for " + host, "");
            return false;
        }
        SSL_set_verify(ssl_, SSL_VERIFY_PEER, SSL_get_verify_callback(ssl_));
        return true;
    }

    void tlsHandshake() {
        if (finished_) return;
        ERR_clear_error();
        const int r = SSL_do_handshake(ssl_);
        if (r == 1) return startUpgrade();
        const IoResult res = sslResult(r);
        if (res.status == IoStatus::WantRead || res.status == IoStatus::WantWrite)
            return waitThen(res.status, &Connection::tlsHandshake);
        std::string why = "TLS handshake with " + options_.url.host + " failed: " + res.ec.message();
        const long verify = SSL_get_verify_result(ssl_);
        if (verify != X509_V_OK) why += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
        finish(why, "");
    }

    // The WebSocket upgrade, checked as RFC 6455 asks of a client.
    void startUpgrade() {
        unsigned char nonce[16];
        randomBytes(nonce, sizeof nonce);
        upgradeKey_ = base64(nonce, sizeof nonce);
        std::string request =
            "GET " + options_.url.target + " HTTP/1.1\r\nHost: " + options_.url.hostHeader() +
            "\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Key: " + upgradeKey_ +
            "\r\nSec-WebSocket-Version: 13\r\n";
        if (!options_.userAgent.empty()) {
            if (options_.userAgent.find_first_of("\r\n") != std::string::npos)
                return finish("WebSocket handshake with " + options_.url.host +
                                  " failed: a line break in the User-Agent",
                              "");
            request += "User-Agent: " + options_.userAgent + "\r\n";
        }
        request += "\r\n";
        {
            std::lock_guard lock(sendMutex_);
            queuedBytes_ += request.size();
            queue_.push_back(std::move(request));
            writeWaiting_ = true;
        }
        flushQueue();
        if (!finished_) readUpgrade();
    }

    void readUpgrade() {
        if (finished_) return;
        for (;;) {
            const std::string_view got(in_.data(), inEnd_);
            if (const std::size_t end = got.find("\r\n\r\n"); end != std::string_view::npos)
                return onUpgradeResponse(end + 4);
            if (inEnd_ >= kUpgradeResponseMax)
                return upgradeFailed(http::make_error_code(http::error::header_limit));
            const IoResult r = readSome(in_.data() + inEnd_, kUpgradeResponseMax - inEnd_);
            if (r.status == IoStatus::Done) {
                inEnd_ += r.bytes;
                continue;
            }
            if (r.status == IoStatus::WantRead || r.status == IoStatus::WantWrite)
                return waitThen(r.status, &Connection::readUpgrade);
            return upgradeFailed(r.ec);
        }
    }

    void upgradeFailed(error_code ec) {
        finish("WebSocket handshake with " + options_.url.host + " failed: " + ec.message(), "");
    }

    void onUpgradeResponse(std::size_t headerBytes) {
        http::response_parser<http::empty_body> parser;
        error_code ec;
        parser.put(net::buffer(in_.data(), headerBytes), ec);
        if (ec == http::error::need_more && parser.is_header_done()) ec = {};  // a refusal's body: not read
        if (!ec && !parser.is_header_done()) ec = http::make_error_code(http::error::partial_message);
        if (ec) return upgradeFailed(ec);
        const auto& res = parser.get();
        const auto check = [&]() -> websocket::error {
            if (res.result() != http::status::switching_protocols) return websocket::error::upgrade_declined;
            if (res.version() != 11) return websocket::error::bad_http_version;
            auto it = res.find(http::field::connection);
            if (it == res.end()) return websocket::error::no_connection;
            if (!http::token_list{it->value()}.exists("upgrade"))
                return websocket::error::no_connection_upgrade;
            it = res.find(http::field::upgrade);
            if (it == res.end()) return websocket::error::no_upgrade;
            if (!http::token_list{it->value()}.exists("websocket"))
                return websocket::error::no_upgrade_websocket;
            it = res.find(http::field::sec_websocket_accept);
            if (it == res.end()) return websocket::error::no_sec_accept;
            if (it->value() != acceptKey(upgradeKey_)) return websocket::error::bad_sec_accept;
            return {};
        }();
        if (check != websocket::error{}) return upgradeFailed(websocket::make_error_code(check));
        inBegin_ = headerBytes;  // frames that came with the answer are read from here
        wsReady_ = true;
        readPass();
    }

    // ---- reading ----

    // Reads what the socket has, a few reads at most, and handles every whole frame of each read before the
    // next; the events of a read go to the main thread as one batch.
    void readPass() {
        if (finished_ || readPaused_) return;
        if (!decodeBuffered()) return;
        readMore();
    }

    void readMore() {
        for (int reads = 0; reads < kReadsPerPass; ++reads) {
            makeRoom();
            const std::size_t room = in_.size() - inEnd_;
            const IoResult r = readSome(in_.data() + inEnd_, room);
            switch (r.status) {
                case IoStatus::Done:
                    inEnd_ += r.bytes;
                    if (!afterRead()) return;
                    // A read that gave less than was asked leaves nothing behind on a plain socket, nor in
                    // a TLS session that holds no more bytes of its own (whole or partial records): what
                    // comes next shows on the socket, without a read that would only say "none yet".
                    if (r.bytes < room && !tlsHoldsMore()) return waitReadable();
                    continue;
                case IoStatus::WantRead:
                    return waitReadable();
                case IoStatus::WantWrite:
                    return waitThen(r.status, &Connection::readPass);
                case IoStatus::Closed:
                case IoStatus::Failed:
                    return finish(closeRequested_ ? "" : "connection lost: " + r.ec.message(), closeReason_);
            }
        }
        net::post(io_, [self = shared_from_this()] { self->readPass(); });
    }

    // What follows a read that brought something; false when reading stops here.
    bool afterRead() {
        if (!decodeBuffered()) return false;
        if (writeWantsRead_) flushQueue();
        return !finished_;
    }

    // Waits for the socket to have more. A receive rather than a readiness wait: Asio tries it at once and
    // otherwise leaves the socket's registration alone (a wait would re-arm it, a system call and a
    // spurious wake-up each time). Plain, it receives into the buffer; under TLS it peeks at one byte.
    void waitReadable() {
        if (ssl_) {
            socket_.async_receive(net::buffer(&peek_, 1), tcp::socket::message_peek,
                                  [self = shared_from_this()](error_code ec, std::size_t) {
                                      if (self->finished_) return;
                                      if (ec && ec != net::error::eof) return self->readLost(ec);
                                      self->readPass();  // an end shows in the TLS session's own terms
                                  });
            return;
        }
        makeRoom();
        const std::size_t room = in_.size() - inEnd_;
        socket_.async_receive(net::buffer(in_.data() + inEnd_, room),
                              [self = shared_from_this(), room](error_code ec, std::size_t n) {
                                  if (self->finished_) return;
                                  if (ec) return self->readLost(ec);
                                  self->inEnd_ += n;
                                  if (!self->afterRead()) return;
                                  if (n < room) return self->waitReadable();
                                  self->readMore();
                              });
    }

    void readLost(error_code ec) {
        finish(closeRequested_ ? "" : "connection lost: " + ec.message(), closeReason_);
    }

    // Handles the whole messages in the buffer; false when the connection ended or reading paused.
    bool decodeBuffered() {
        for (;;) {
            std::size_t consumed = 0;
            WebSocketReader::Message m;
            error_code ec;
            const auto step = reader_.next(in_.data() + inBegin_, inEnd_ - inBegin_, consumed, m, ec);
            inBegin_ += consumed;
            if (step == WebSocketReader::Step::NeedMore) break;
            if (step == WebSocketReader::Step::Failed) {
                failConnection(ec);
                return false;
            }
            onMessage(m);
            if (finished_) return false;
            if (handOverNow_) {
                handOverNow_ = false;
                if (!listener_.connectionHandOver()) {
                    pauseReading();
                    return false;
                }
            }
        }
        if (!listener_.connectionHandOver()) {
            pauseReading();
            return false;
        }
        if (inBegin_ == inEnd_) {
            inBegin_ = inEnd_ = 0;
            if (in_.size() > kKeptReadBufferBytes) {
                in_.resize(kReadBufferBytes);
                in_.shrink_to_fit();
            }
        }
        return true;
    }

    // Room after the bytes held for at least the whole frame under way, and for a good read.
    void makeRoom() {
        const std::size_t held = inEnd_ - inBegin_;
        const std::size_t need = std::max(reader_.needed(), held + kLeastRead);
        if (inBegin_ > 0 && (in_.size() - inEnd_ < kLeastRead || in_.size() - inBegin_ < need)) {
            std::memmove(in_.data(), in_.data() + inBegin_, held);
            inBegin_ = 0;
            inEnd_ = held;
        }
        if (in_.size() - inBegin_ < need) in_.resize(inBegin_ + std::max(need, kReadBufferBytes));
    }

    void onMessage(const WebSocketReader::Message& m) {
        switch (m.opcode) {
            case WebSocketOpcode::Text:
                protocol_.onText(m.data);
                return;
            case WebSocketOpcode::Binary:
                protocol_.onBinary(m.size);
                return;
            case WebSocketOpcode::Ping:
                if (!closeSent_) sendControl(WebSocketOpcode::Pong, m.data);
                return;
            case WebSocketOpcode::Close:
                if (!closeSent_) {  // the answer to the server's close
                    closeSent_ = true;
                    sendControl(WebSocketOpcode::Close, closePayload(m.closeCode));
                }
                cleanClose_ = true;
                return finishAfterWrites("",
                                         closeRequested_ ? closeReason_ : "the server closed the WebSocket");
            case WebSocketOpcode::Pong:
            case WebSocketOpcode::Continuation:
                return;
        }
    }

    // The server has closed: the answering close may still wait behind frames the socket has not taken.
    // It ends the connection once written (or at the close time-out), so the server hears it.
    void finishAfterWrites(const std::string& error, const std::string& reason) {
        bool idle = false;
        {
            std::lock_guard lock(sendMutex_);
            sendable_ = false;
            idle = queue_.empty() && !writeWaiting_;
        }
        if (idle || finished_) return finish(error, reason);
        discardEvents_ = true;  // nothing the server sends after its close counts
        finishWhenWritten_ = true;
        pendingError_ = error;
        pendingReason_ = reason;
        closeTimer_.expires_after(options_.closeTimeout);
        closeTimer_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) self->finish(self->pendingError_, self->pendingReason_);
        });
    }

    // A frame that breaks the protocol or a limit: the server is told why, and the connection is dropped.
    void failConnection(error_code ec) {
        if (!closeSent_) {
            closeSent_ = true;
            sendControl(WebSocketOpcode::Close, closePayload(WebSocketReader::failCloseCode(ec)));
        }
        finish(closeRequested_ ? "" : readFailure(ec), closeReason_);
    }

    // Why a read ended the connection, in the terms of what happened.
    static std::string readFailure(error_code ec) {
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
        backlogTimer_.async_wait([self = shared_from_this()](error_code ec) {
            if (ec || !self->readPaused_) return;
            self->finish("received events have waited " +
                             std::to_string(self->options_.backlogTimeout.count()) +
                             " ms for the main thread, whose backlog stays full: dropping the connection",
                         "");
        });
    }

    // ---- the socket, plain or TLS ----

    IoResult readSome(char* data, std::size_t size) {
        if (!ssl_) {
            for (;;) {
                const ssize_t n = ::recv(socket_.native_handle(), data, size, 0);
                if (n > 0) return {IoStatus::Done, static_cast<std::size_t>(n), {}};
                if (n == 0) return {IoStatus::Closed, 0, net::error::eof};
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::WantRead, 0, {}};
                return {IoStatus::Failed, 0, error_code(errno, boost::system::system_category())};
            }
        }
        std::lock_guard lock(sendMutex_);  // the TLS session is shared with the writers
        ERR_clear_error();
        std::size_t got = 0;
        if (SSL_read_ex(ssl_, data, size, &got) == 1) return {IoStatus::Done, got, {}};
        return sslResult(0);
    }

    // Whether the TLS session has bytes of its own that a read would give or work on (false on a plain
    // socket).
    bool tlsHoldsMore() {
        if (!ssl_) return false;
        std::lock_guard lock(sendMutex_);
        return SSL_has_pending(ssl_) == 1;
    }

    // With sendMutex_ held.
    IoResult writeSome(const char* data, std::size_t size) {
        if (!ssl_) {
            for (;;) {
                const ssize_t n = ::send(socket_.native_handle(), data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n >= 0) return {IoStatus::Done, static_cast<std::size_t>(n), {}};
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::WantWrite, 0, {}};
                return {IoStatus::Failed, 0, error_code(errno, boost::system::system_category())};
            }
        }
        ERR_clear_error();
        std::size_t written = 0;
        if (SSL_write_ex(ssl_, data, size, &written) == 1) return {IoStatus::Done, written, {}};
        return sslResult(0);
    }

    // What an SSL call that returned `r` means; the error's text as Asio's TLS stream gives it.
    IoResult sslResult(int r) {
        const int saved = errno;
        const int e = SSL_get_error(ssl_, r);
        switch (e) {
            case SSL_ERROR_WANT_READ:
                return {IoStatus::WantRead, 0, {}};
            case SSL_ERROR_WANT_WRITE:
                return {IoStatus::WantWrite, 0, {}};
            case SSL_ERROR_ZERO_RETURN:
                return {IoStatus::Closed, 0, net::error::eof};
            case SSL_ERROR_SYSCALL:
                tlsBroken_ = true;
                if (ERR_peek_error() == 0)
                    return {IoStatus::Failed, 0,
                            saved != 0 ? error_code(saved, boost::system::system_category())
                                       : error_code(net::ssl::error::stream_truncated)};
                [[fallthrough]];
            default: {
                tlsBroken_ = true;
                const unsigned long err = ERR_get_error();
#if defined(SSL_R_UNEXPECTED_EOF_WHILE_READING)
                if (ERR_GET_REASON(err) == SSL_R_UNEXPECTED_EOF_WHILE_READING)
                    return {IoStatus::Failed, 0, error_code(net::ssl::error::stream_truncated)};
#endif
                return {IoStatus::Failed, 0,
                        error_code(static_cast<int>(err), net::error::get_ssl_category())};
            }
        }
    }

    void waitThen(IoStatus want, Step step) {
        socket_.async_wait(want == IoStatus::WantWrite ? tcp::socket::wait_write : tcp::socket::wait_read,
                           [self = shared_from_this(), step](error_code ec) {
                               if (self->finished_) return;
                               if (ec)
                                   return self->finish(
                                       self->closeRequested_ ? "" : "connection lost: " + ec.message(),
                                       self->closeReason_);
                               ((*self).*step)();
                           });
    }

    // ---- writing ----

    void randomBytes(unsigned char* out, std::size_t n) {
        if (RAND_bytes(out, static_cast<int>(n)) == 1) return;
        std::random_device device;
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(device());
    }

    // With sendMutex_ held: a fresh mask for a frame.
    const unsigned char* nextMask() {
        if (maskAt_ + 4 > sizeof masks_) {
            randomBytes(masks_, sizeof masks_);
            maskAt_ = 0;
        }
        const unsigned char* m = masks_ + maskAt_;
        maskAt_ += 4;
        return m;
    }

    // With sendMutex_ held. The frame is built once: written at once when nothing waits before it (by the
    // calling thread), else queued for the I/O thread. A failure to report comes back.
    std::optional<std::string> sendLocked(WebSocketOpcode opcode, std::string_view payload, bool onIoThread) {
        const std::size_t header = payload.size() < 126 ? 6 : payload.size() <= 0xffff ? 8 : 14;
        const std::size_t size = header + payload.size();
        if (queuedBytes_ + size > options_.sendQueueBytes)
            return "the server is not reading: " + std::to_string(queuedBytes_ + size) +
                   " bytes wait to be sent, over the limit of " + std::to_string(options_.sendQueueBytes);
        if (!queue_.empty() || writeWaiting_) {
            queue_.emplace_back();
            appendClientFrame(queue_.back(), opcode, payload, nextMask());
            queuedBytes_ += size;
            return std::nullopt;
        }
        scratch_.clear();
        appendClientFrame(scratch_, opcode, payload, nextMask());
        std::size_t at = 0;
        IoResult r;
        while (at < scratch_.size()) {
            r = writeSome(scratch_.data() + at, scratch_.size() - at);
            if (r.status != IoStatus::Done) break;
            at += r.bytes;
        }
        if (at == scratch_.size()) return std::nullopt;
        if (r.status == IoStatus::Failed || r.status == IoStatus::Closed)
            return "sending failed: " + r.ec.message();
        queue_.push_back(scratch_.substr(at));
        queuedBytes_ += queue_.back().size();
        writeWaiting_ = true;
        if (r.status == IoStatus::WantRead) {
            writeWantsRead_ = true;  // the next read lets it on
        } else if (onIoThread) {
            waitWritable();
        } else {
            net::post(io_, [self = shared_from_this()] {
                if (!self->finished_) self->waitWritable();
            });
        }
        return std::nullopt;
    }

    // I/O thread: a frame of the session or of the WebSocket itself.
    void enqueue(std::string_view frame) {
        if (finished_ || !wsReady_ || closeRequested_) return;
        sendControl(WebSocketOpcode::Text, frame);
    }

    void sendControl(WebSocketOpcode opcode, std::string_view payload) {
        if (finished_ || !wsReady_) return;
        std::optional<std::string> failure;
        {
            std::lock_guard lock(sendMutex_);
            failure = sendLocked(opcode, payload, true);
        }
        if (failure) finish(*failure, "");
    }

    void waitWritable() {
        socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code ec) {
            if (self->finished_) return;
            if (ec) return self->finish("sending failed: " + ec.message(), "");
            self->flushQueue();
        });
    }

    // I/O thread: writes what waits, as far as the socket takes it.
    void flushQueue() {
        std::optional<std::string> failure;
        bool drained = false;
        {
            std::lock_guard lock(sendMutex_);
            writeWantsRead_ = false;
            while (!queue_.empty()) {
                const std::string& f = queue_.front();
                const IoResult r = writeSome(f.data() + frontWritten_, f.size() - frontWritten_);
                if (r.status == IoStatus::Done) {
                    frontWritten_ += r.bytes;
                    if (frontWritten_ < f.size()) continue;
                    queuedBytes_ -= f.size();
                    queue_.pop_front();
                    frontWritten_ = 0;
                    continue;
                }
                if (r.status == IoStatus::WantWrite) return waitWritable();
                if (r.status == IoStatus::WantRead) {
                    writeWantsRead_ = true;
                    return;
                }
                failure = "sending failed: " + r.ec.message();
                break;
            }
            if (!failure) {
                writeWaiting_ = false;
                drained = true;
            }
        }
        if (failure) return finish(*failure, "");
        if (drained && finishWhenWritten_) return finish(pendingError_, pendingReason_);
        if (drained && closeRequested_ && wsReady_) sendWebSocketClose();
    }

    void beginClose(std::string reason) {
        if (finished_ || closeRequested_) return;
        closeRequested_ = true;
        closeReason_ = std::move(reason);
        connectTimer_.cancel();
        bool idle = false;
        {
            std::lock_guard lock(sendMutex_);
            sendable_ = false;
            idle = queue_.empty() && !writeWaiting_;
        }
        if (!wsReady_) return finish("", closeReason_);
        closeTimer_.expires_after(options_.closeTimeout);
        closeTimer_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) self->finish("", self->closeReason_);
        });
        if (idle) sendWebSocketClose();
    }

    // The WebSocket close; the connection ends when the server's answer arrives (or the close time-out).
    // Events that arrive meanwhile while reading waits for a full backlog are read past, unheard.
    void sendWebSocketClose() {
        if (closeSent_ || finished_) return;
        closeSent_ = true;
        sendControl(WebSocketOpcode::Close, closePayload(kCloseNormal));
        if (readPaused_ && !finished_) {
            readPaused_ = false;
            discardEvents_ = true;
            net::post(io_, [self = shared_from_this()] { self->readPass(); });
        }
    }

    void armPingWatch() {
        // While reading waits for the backlog, the server's pings wait unread: look again later.
        pingTimer_.expires_at(readPaused_ ? Clock::now() + pingWindow_ : lastPing_ + pingWindow_);
        pingTimer_.async_wait([self = shared_from_this()](error_code ec) {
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
        {
            std::lock_guard lock(sendMutex_);  // no writer is on the socket while it closes
            sendable_ = false;
            if (ssl_ && cleanClose_ && !tlsBroken_) {
                ERR_clear_error();
                SSL_shutdown(ssl_);
            }
            error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_both, ignored);
            socket_.close(ignored);
        }
        listener_.connectionFinished(error, error.empty() ? reason : error);
    }

    net::io_context& io_;
    Options options_;
    Listener& listener_;
    tcp::resolver resolver_;
    Socket socket_;
    SSL* ssl_ = nullptr;  ///< the TLS session of wss://; its calls hold sendMutex_
    net::steady_timer connectTimer_;
    net::steady_timer pingTimer_;
    net::steady_timer closeTimer_;
    net::steady_timer backlogTimer_;
    std::string upgradeKey_;
    // Reading (I/O thread): bytes [inBegin_, inEnd_) of in_ are received and not yet handled.
    std::vector<char> in_;
    unsigned char peek_ = 0;
    std::size_t inBegin_ = 0;
    std::size_t inEnd_ = 0;
    WebSocketReader reader_;
    SocketIoProtocol protocol_;
    // Writing: what sendMutex_ guards, for the I/O thread and the threads that send.
    std::mutex sendMutex_;
    std::deque<std::string> queue_;  ///< whole frames waiting, the front one written up to frontWritten_
    std::size_t frontWritten_ = 0;
    std::size_t queuedBytes_ = 0;
    std::string scratch_;        ///< the frame being written at once
    bool sendable_ = false;      ///< send() is taken: joined, no close begun
    bool writeWaiting_ = false;  ///< the I/O thread owns the writing until the queue is empty
    /// The TLS session needs a read before the queue can go on: set under sendMutex_, read after a read
    /// without it (flushQueue takes the lock).
    std::atomic<bool> writeWantsRead_{false};
    bool tlsBroken_ = false;  ///< the TLS session failed: no close_notify
    unsigned char masks_[256] = {};
    std::size_t maskAt_ = sizeof masks_;
    // The rest: I/O thread only.
    Clock::time_point lastPing_ = Clock::now();
    Clock::time_point pausedAt_;
    std::chrono::milliseconds pingWindow_{45000};
    std::string closeReason_;
    bool wsReady_ = false;
    bool closeRequested_ = false;
    bool closeSent_ = false;
    bool finishWhenWritten_ = false;  ///< the server closed; the connection ends when the queue is written
    std::string pendingError_;
    std::string pendingReason_;
    bool cleanClose_ = false;     ///< the WebSocket closes with both closes exchanged
    bool handOverNow_ = false;    ///< the backlog may be full: the events held go over before more are read
    bool discardEvents_ = false;  ///< closing while the backlog is full: events are read past
    bool readPaused_ = false;     ///< no read is under way until resumeReading()
    bool finished_ = false;
};

}  // namespace

std::shared_ptr<SocketIoConnection> SocketIoConnection::start(net::io_context& io, Options options,
                                                              Listener& listener) {
    auto c = std::make_shared<Connection>(io, std::move(options), listener);
    c->begin();
    return c;
}

}  // namespace engine

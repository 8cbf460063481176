// The client against a scripted in-process WebSocket peer on loopback (plain ws://), so that the client's
// threads and lifetimes also run under the sanitizers. The reference server is in the end-to-end tests.
#pragma GCC diagnostic ignored "-Wnull-dereference"  // Asio's scheduler, as in the engine

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIoClient.h"
#include "support/Poll.h"

using namespace engine;
using namespace std::chrono_literals;
using json = nlohmann::ordered_json;

namespace {

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// Accepts one WebSocket connection and runs `script` on it in a thread of its own.
class ScriptedPeer {
  public:
    using Ws = websocket::stream<tcp::socket>;
    using Script = std::function<void(ScriptedPeer&)>;

    explicit ScriptedPeer(Script script) : acceptor_(io_, {net::ip::make_address("127.0.0.1"), 0}) {
        thread_ = std::thread([this, script = std::move(script)] {
            try {
                tcp::socket socket(io_);
                acceptor_.accept(socket);
                ws_.emplace(std::move(socket));
                ws_->accept();
                ws_->text(true);
                script(*this);
            } catch (const std::exception& e) {
                failure_ = e.what();
            }
        });
    }
    ~ScriptedPeer() { join(); }

    /// Waits for the script to end; what it wrote may be read after this.
    void join() {
        if (!thread_.joinable()) return;
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        thread_.join();
    }

    std::string url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) +
               "/socket.io/?EIO=4&transport=websocket";
    }
    void send(const std::string& frame) { ws_->write(net::buffer(frame)); }
    /// Writes bytes as they are, past the WebSocket layer: frames of the peer's own making, in one write.
    void sendRaw(const std::string& bytes) { net::write(ws_->next_layer(), net::buffer(bytes)); }
    std::string receive() {
        boost::beast::flat_buffer buffer;
        ws_->read(buffer);
        return boost::beast::buffers_to_string(buffer.data());
    }
    // Reads until the client closes the WebSocket; returns the frames seen before.
    std::vector<std::string> receiveUntilClosed() {
        std::vector<std::string> frames;
        for (;;) {
            boost::beast::flat_buffer buffer;
            boost::system::error_code ec;
            ws_->read(buffer, ec);
            if (ec) return frames;
            frames.push_back(boost::beast::buffers_to_string(buffer.data()));
        }
    }
    void openAndJoin() {
        send(
            R"(0{"sid":"eio1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
        EXPECT_EQ(receive(), "40");
        send(R"(40{"sid":"nsp1"})");
    }
    /// Closes the WebSocket from this side and reads until the client answers; false without the answer.
    bool closeAndHearTheAnswer() {
        boost::system::error_code ec;
        ws_->close(websocket::close_code::normal, ec);
        return !ec;
    }
    const std::string& failure() const { return failure_; }

  private:
    net::io_context io_;
    tcp::acceptor acceptor_;
    std::optional<Ws> ws_;
    std::thread thread_;
    std::string failure_;
};

class SocketIoClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Inbox::main().clear();
        Log::addSink(log);
    }
    void TearDown() override {
        client.reset();
        Inbox::main().clear();
        Log::removeSink(log);
    }

    void makeClient(const std::string& url, SocketIoSettings settings = {}) {
        settings.url = url;
        settings.allowPlainWs = true;
        client = std::make_unique<SocketIoClient>(settings);
        client->onOpen([this] { seen.push_back("open " + client->sid()); });
        client->onClose([this](const std::string& why) { seen.push_back("close " + why); });
        client->onError([this](const std::string& why) { seen.push_back("error " + why); });
        client->on("res", [this](const SocketIoEvent& e) { seen.push_back("res " + e.arg.dump()); });
    }

    // Runs main-thread frames until `done` holds (network I/O, bounded).
    template <class Pred>
    bool pumpUntil(Pred done) {
        return testsupport::drainUntil(5s, done);
    }
    bool pumpUntilSeen(std::size_t count) {
        return pumpUntil([&] { return seen.size() >= count; });
    }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(SocketIoClientTest, JoinsExchangesEventsAnswersPingsAndReportsTheServersDisconnect) {
    std::vector<std::string> fromClient;
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        p.send("2");  // before the event, so that the pong is queued before the main thread's emit
        p.send(R"(42["res",{"en":"A","data":"₹"}])");
        fromClient.push_back(p.receive());  // the pong
        fromClient.push_back(p.receive());  // the emit
        p.send("41");
        fromClient.push_back(p.receive());  // Engine.IO close
        for (auto& f : p.receiveUntilClosed()) fromClient.push_back(f);
    });
    makeClient(peer.url());
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(2)) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "open nsp1");
    EXPECT_EQ(seen[1], R"(res {"en":"A","data":"₹"})");
    EXPECT_TRUE(client->emit("req", json{{"en", "B"}, {"data", ""}}));
    ASSERT_TRUE(pumpUntilSeen(3)) << testing::PrintToString(seen);
    EXPECT_EQ(seen[2], "close the server disconnected the client");
    EXPECT_EQ(client->state(), SocketIoState::Closed);
    EXPECT_TRUE(client->sid().empty());
    client.reset();
    peer.join();
    EXPECT_EQ(fromClient, (std::vector<std::string>{"3", R"(42["req",{"en":"B","data":""}])", "1"}));
    EXPECT_EQ(peer.failure(), "");
}

// With answer polling and busy polling on, the I/O thread's own loop runs in place of the reactor's: every
// answer still arrives, in order, whether it comes while the thread polls or after it has gone to sleep;
// with both off the thread only ever sleeps in the reactor.
TEST_F(SocketIoClientTest, WithPollingOnEveryAnswerArrivesInOrder) {
    struct Case {
        std::chrono::microseconds answerPoll;
        std::chrono::microseconds busyPoll;
    };
    for (const Case c : {Case{200us, 0us}, Case{1us, 0us}, Case{200us, 50us}, Case{0us, 0us}}) {
        seen.clear();
        std::vector<std::string> fromClient;
        ScriptedPeer peer([&](ScriptedPeer& p) {
            p.openAndJoin();
            for (int i = 0; i < 20; ++i) {
                fromClient.push_back(p.receive());
                p.send("42[\"res\"," + std::to_string(i) + "]");
            }
            p.receiveUntilClosed();
        });
        SocketIoSettings settings;
        settings.answerPoll = c.answerPoll;
        settings.busyPoll = c.busyPoll;
        makeClient(peer.url(), settings);
        client->connect();
        ASSERT_TRUE(pumpUntilSeen(1)) << testing::PrintToString(seen);
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(client->emit("req", i));
            ASSERT_TRUE(pumpUntilSeen(2 + static_cast<std::size_t>(i))) << testing::PrintToString(seen);
            EXPECT_EQ(seen.back(), "res " + std::to_string(i));
        }
        client.reset();
        peer.join();
        EXPECT_EQ(fromClient.size(), 20u);
        EXPECT_EQ(fromClient.back(), R"(42["req",19])");
        EXPECT_EQ(peer.failure(), "");
    }
}

TEST_F(SocketIoClientTest, MalformedFramesAreDroppedAndTheConnectionStaysUp) {
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        for (const char* junk : {"", "x", "42[", "42[1]", "42\"res\""}) p.send(junk);
        p.send(R"(42["res",1])");
        p.receiveUntilClosed();
    });
    makeClient(peer.url());
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(2)) << testing::PrintToString(seen);
    EXPECT_EQ(seen[1], "res 1");
    EXPECT_EQ(log->count("socket: dropped a malformed frame"), 5u);
    EXPECT_EQ(client->state(), SocketIoState::Open);
    client.reset();  // before the peer, which waits for the client's close
}

TEST_F(SocketIoClientTest, DestroyingAConnectedClientLeavesCleanlyAndDropsPendingCallbacks) {
    std::vector<std::string> fromClient;
    std::promise<void> opened;
    ScriptedPeer peer([&, seenOpen = opened.get_future().share()](ScriptedPeer& p) {
        p.openAndJoin();
        seenOpen.wait_for(5s);  // so that the event cannot ride in the same delivery as "open"
        p.send(R"(42["res","late"])");
        fromClient = p.receiveUntilClosed();
    });
    makeClient(peer.url());
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(1));
    opened.set_value();
    // The late event waits in the inbox, undelivered.
    testsupport::pollUntil(5s, [] { return Inbox::main().pending() > 0; });
    ASSERT_EQ(Inbox::main().pending(), 1u);
    client.reset();
    Inbox::main().drain();  // the client is gone: nothing of it runs
    EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1"}));
    peer.join();
    EXPECT_EQ(fromClient, (std::vector<std::string>{"41", "1"}));
}

TEST_F(SocketIoClientTest, ConnectFailuresAndEmitsWhileClosedAreReported) {
    makeClient("ws://127.0.0.1:1/socket.io/?EIO=4&transport=websocket");
    EXPECT_FALSE(client->emit("req", json{{"en", "X"}}));
    EXPECT_TRUE(log->contains("socket: not connected; dropped event \"req\""));
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(2));
    EXPECT_EQ(seen[0].rfind("error cannot connect to 127.0.0.1:1", 0), 0u) << seen[0];
    EXPECT_EQ(seen[1].rfind("close ", 0), 0u);

    seen.clear();
    SocketIoSettings noPlain;  // plain ws:// needs the explicit setting; refused before any I/O
    noPlain.url = "ws://127.0.0.1:1/";
    client = std::make_unique<SocketIoClient>(noPlain);
    client->onError([this](const std::string& why) { seen.push_back("error " + why); });
    client->onClose([this](const std::string& why) { seen.push_back("close " + why); });
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(2));
    EXPECT_EQ(seen[0], "error refused plain ws:// to 127.0.0.1: only wss:// is allowed");
}

TEST_F(SocketIoClientTest, DestroyingAClientThatIsStillConnectingReturnsAtOnce) {
    // The peer takes the TCP connection (listen backlog) but never answers the WebSocket handshake.
    net::io_context io;
    tcp::acceptor silent(io, {net::ip::make_address("127.0.0.1"), 0});
    makeClient("ws://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) +
               "/socket.io/?EIO=4&transport=websocket");
    client->connect();
    testsupport::pollUntil(5s, [this] { return log->contains("socket: connecting to"); });
    client.reset();
    // The close ends the attempt itself (and logs it); the backstop timer would stop the loop without it.
    EXPECT_TRUE(log->contains("socket: closed: ")) << "the destructor waited for its backstop timer";
}

TEST_F(SocketIoClientTest, AServerThatSendsEventsButNoPingsIsTakenForGone) {
    bool clientLeftFirst = false;
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.send(R"(0{"sid":"eio1","upgrades":[],"pingInterval":100,"pingTimeout":100,"maxPayload":1000000})");
        p.receive();  // "40"
        p.send(R"(40{"sid":"nsp1"})");
        const auto end = std::chrono::steady_clock::now() + 3s;  // far beyond the 200 ms ping window
        try {
            while (std::chrono::steady_clock::now() < end) {
                p.send(R"(42["res",0])");
                std::this_thread::sleep_for(10ms);
            }
        } catch (const std::exception&) {
            clientLeftFirst = true;
        }
    });
    makeClient(peer.url());
    client->connect();
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
    peer.join();
    EXPECT_TRUE(clientLeftFirst) << "the events kept the connection up";
    EXPECT_NE(std::find(seen.begin(), seen.end(), "error no ping from the server for 200 ms"), seen.end())
        << testing::PrintToString(seen);
}

// One drain handles events for at most the frame budget (here none: one event each), the rest waits in
// order; a full backlog stops the reading, and reading resumes as the main thread catches up.
TEST_F(SocketIoClientTest, EventsBeyondTheFrameBudgetWaitForTheNextDrainInOrder) {
    constexpr int kEvents = 200;
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        for (int i = 0; i < kEvents; ++i) p.send(R"(42["res",)" + std::to_string(i) + "]");
        p.send("41");
        p.receiveUntilClosed();
    });
    SocketIoSettings settings;
    settings.backlogEvents = 4;
    settings.frameBudget = 0us;
    makeClient(peer.url(), settings);
    std::vector<int> order;
    client->on("res", [&](const SocketIoEvent& e) { order.push_back(e.arg.get<int>()); });
    client->connect();
    std::size_t mostInOneDrain = 0;
    ASSERT_TRUE(pumpUntil([&] {
        const std::size_t before = order.size();
        Inbox::main().drain();
        mostInOneDrain = std::max(mostInOneDrain, order.size() - before);
        return seen.size() == 2;
    })) << order.size()
        << " events";
    EXPECT_EQ(mostInOneDrain, 1u);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kEvents));
    for (int i = 0; i < kEvents; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "close the server disconnected the client"}));
    client.reset();
}

// A main thread that stops taking events: the connection stops reading, and closes once the backlog has
// stayed full past its time-out; what was received before still reaches the handlers, then the close.
TEST_F(SocketIoClientTest, ABacklogThatStaysFullClosesTheConnectionWithAReason) {
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        for (int i = 0; i < 10; ++i) p.send(R"(42["res",)" + std::to_string(i) + "]");
        p.receiveUntilClosed();
    });
    SocketIoSettings settings;
    settings.backlogEvents = 3;
    settings.backlogTimeout = 200ms;
    makeClient(peer.url(), settings);
    client->connect();
    const auto end = std::chrono::steady_clock::now() + 5s;  // no drain: the main thread is busy
    while (!log->contains("socket: closed: ") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
    const std::string why =
        "received events have waited 200 ms for the main thread, whose backlog stays full: dropping the "
        "connection";
    EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "res 0", "res 1", "res 2", "error " + why,
                                              "close " + why}));
    EXPECT_TRUE(log->contains("socket: error: " + why));
    client.reset();
}

// A server that stops reading: the frames to send pile up to the limit, then the connection is dropped.
TEST_F(SocketIoClientTest, ASendQueueOverItsLimitDropsTheConnection) {
    std::promise<void> done;
    ScriptedPeer peer([&, finished = done.get_future().share()](ScriptedPeer& p) {
        p.openAndJoin();
        finished.wait_for(20s);  // reads nothing more
    });
    SocketIoSettings settings;
    settings.sendQueueBytes = 1000000;
    makeClient(peer.url(), settings);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(1));
    const json big = std::string(500000, 'x');
    for (int i = 0; i < 1000 && client->state() == SocketIoState::Open; ++i) {
        client->emit("req", big);
        Inbox::main().drain();
        std::this_thread::sleep_for(1ms);  // lets the I/O thread write what the socket takes
    }
    ASSERT_TRUE(pumpUntil([&] { return seen.size() >= 3; })) << testing::PrintToString(seen);
    ASSERT_EQ(seen[1].rfind("error the server is not reading: ", 0), 0u) << seen[1];
    EXPECT_NE(seen[1].find(" bytes wait to be sent, over the limit of 1000000"), std::string::npos)
        << seen[1];
    done.set_value();
    client.reset();
}

// The server closes while frames still wait to be written: the client's answering close goes out after
// them, so the server hears a clean close rather than a dropped connection.
TEST_F(SocketIoClientTest, TheAnswerToTheServersCloseIsWrittenAfterTheFramesThatWait) {
    std::promise<void> sent;
    std::atomic<bool> answered{false};
    ScriptedPeer peer([&, queued = sent.get_future().share()](ScriptedPeer& p) {
        p.openAndJoin();
        queued.wait_for(20s);  // reads nothing until the client's frames are queued
        answered = p.closeAndHearTheAnswer();
    });
    SocketIoSettings settings;
    settings.sendQueueBytes = 64 * 1024 * 1024;
    makeClient(peer.url(), settings);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen(1));
    const json big = std::string(500000, 'x');                           // within the server's payload limit
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(client->emit("req", big));  // more than the socket buffers
    sent.set_value();
    ASSERT_TRUE(pumpUntilSeen(2)) << testing::PrintToString(seen);
    EXPECT_EQ(seen[1], "close the server closed the WebSocket");
    peer.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(peer.failure(), "");
}

// A frame over the read limit or a text frame that is no UTF-8 ends the connection, reported as such.
TEST_F(SocketIoClientTest, AFrameOverTheLimitOrNotUtf8IsReportedAsWhatItIs) {
    struct Case {
        std::string frame;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {R"(42["res",")" + std::string(16 * 1024 * 1024, 'x') + R"("])",
              "the server sent a frame over the limit of 16777216 bytes"},
             {"42[\"res\",\"\xff\"]", "the server sent a text frame that is not valid UTF-8"}}) {
        ScriptedPeer peer([&](ScriptedPeer& p) {
            p.openAndJoin();
            p.send(c.frame);
            p.receiveUntilClosed();
        });
        seen.clear();
        makeClient(peer.url());
        client->connect();
        ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
        EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "error " + c.error, "close " + c.error}));
        client.reset();
    }
}

namespace {

// An unmasked server frame, FIN set unless `first` says otherwise; `length` overrides the length field.
std::string rawFrame(unsigned first, const std::string& payload, std::optional<std::uint64_t> length = {}) {
    std::string f(1, static_cast<char>(first));
    const std::uint64_t n = length.value_or(payload.size());
    if (n < 126) {
        f.push_back(static_cast<char>(n));
    } else if (n <= 0xffff) {
        f.push_back(static_cast<char>(126));
        f.push_back(static_cast<char>(n >> 8));
        f.push_back(static_cast<char>(n & 0xff));
    } else {
        f.push_back(static_cast<char>(127));
        for (int i = 7; i >= 0; --i) f.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    }
    return f + payload;
}

std::string rawEvents(int from, int to) {
    std::string bytes;
    for (int i = from; i < to; ++i) bytes += rawFrame(0x81, R"(42["res",)" + std::to_string(i) + "]");
    return bytes;
}

}  // namespace

// Good events and a broken frame arriving in one read: the events before it reach the handlers in order,
// then the connection fails as what the frame is, and nothing after it is heard.
TEST_F(SocketIoClientTest, ABrokenFrameAmongGoodOnesOfOneReadEndsTheConnectionAfterThem) {
    namespace ws = boost::beast::websocket;
    const std::string protocol = "the server broke the WebSocket protocol: ";
    struct Case {
        std::string frame;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {std::string("\x81\x84\x01\x02\x03\x04"
                          "abcd",
                          10),
              protocol + ws::make_error_code(ws::error::bad_masked_frame).message()},
             {rawFrame(0x83, "x"), protocol + ws::make_error_code(ws::error::bad_opcode).message()},
             {rawFrame(0x09, "p"), protocol + ws::make_error_code(ws::error::bad_control_fragment).message()},
             {rawFrame(0x81, "", 16 * 1024 * 1024 + 1),
              "the server sent a frame over the limit of 16777216 bytes"},
             {rawFrame(0x01, "42[\"res\",\"\xe2") + rawFrame(0x80, "x\"]"),
              "the server sent a text frame that is not valid UTF-8"}}) {
        ScriptedPeer peer([&](ScriptedPeer& p) {
            p.openAndJoin();
            p.sendRaw(rawEvents(0, 3) + c.frame + rawEvents(3, 5));
            p.receiveUntilClosed();
        });
        seen.clear();
        makeClient(peer.url());
        client->connect();
        ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
        EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "res 0", "res 1", "res 2", "error " + c.error,
                                                  "close " + c.error}));
        client.reset();
    }
}

// A read that brings more events than the backlog takes stops at the event that fills it; the rest of
// the read waits in the buffer and follows in order once the main thread catches up, fragments and pings
// between them included.
TEST_F(SocketIoClientTest, AReadOverTheBacklogStopsWhereItFillsAndGoesOnInOrder) {
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        p.sendRaw(rawEvents(0, 5) + rawFrame(0x01, R"(42["res",)") + rawFrame(0x89, "") +
                  rawFrame(0x80, "5]") + rawEvents(6, 20) + rawFrame(0x81, "41"));
        p.receiveUntilClosed();
    });
    SocketIoSettings settings;
    settings.backlogEvents = 3;
    makeClient(peer.url(), settings);
    std::vector<int> order;
    client->on("res", [&](const SocketIoEvent& e) { order.push_back(e.arg.get<int>()); });
    client->connect();
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2; })) << order.size() << " events";
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "close the server disconnected the client"}));
    client.reset();
}

// Ten events in one read and a main thread that takes none: the reading stops at the third, which filled
// the backlog, and the backlog's time-out ends the connection with exactly those three heard.
TEST_F(SocketIoClientTest, ABacklogFilledWithinOneReadHoldsTheRestUnread) {
    ScriptedPeer peer([&](ScriptedPeer& p) {
        p.openAndJoin();
        p.sendRaw(rawEvents(0, 10));
        p.receiveUntilClosed();
    });
    SocketIoSettings settings;
    settings.backlogEvents = 3;
    settings.backlogTimeout = 200ms;
    makeClient(peer.url(), settings);
    client->connect();
    const auto end = std::chrono::steady_clock::now() + 5s;  // no drain: the main thread is busy
    while (!log->contains("socket: closed: ") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
    const std::string why =
        "received events have waited 200 ms for the main thread, whose backlog stays full: dropping the "
        "connection";
    EXPECT_EQ(seen, (std::vector<std::string>{"open nsp1", "res 0", "res 1", "res 2", "error " + why,
                                              "close " + why}));
    client.reset();
}

// The WebSocket upgrade is checked as a client must: a refusal, or an answer without the upgrade or with
// the wrong accept key, ends the attempt as what it is.
TEST_F(SocketIoClientTest, AnUpgradeAnswerThatIsNoUpgradeIsRefusedAsWhatItIs) {
    namespace ws = boost::beast::websocket;
    struct Case {
        std::string answer;
        ws::error error;
    };
    for (const Case& c : std::vector<Case>{
             {"HTTP/1.1 403 Forbidden\r\nContent-Length: 5\r\n\r\nnope!", ws::error::upgrade_declined},
             {"HTTP/1.1 101 Switching Protocols\r\nConnection: upgrade\r\n\r\n", ws::error::no_upgrade},
             {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
              "Sec-WebSocket-Accept: d3Jvbmcga2V5\r\n\r\n",
              ws::error::bad_sec_accept}}) {
        net::io_context io;
        tcp::acceptor acceptor(io, {net::ip::make_address("127.0.0.1"), 0});
        std::thread server([&] {
            boost::system::error_code ec;
            tcp::socket s(io);
            acceptor.accept(s, ec);
            if (ec) return;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const std::size_t n = s.read_some(net::buffer(buf), ec);
                if (ec) return;
                request.append(buf, n);
            }
            net::write(s, net::buffer(c.answer), ec);
            s.read_some(net::buffer(buf), ec);  // until the client goes
        });
        seen.clear();
        makeClient("ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) +
                   "/socket.io/?EIO=4&transport=websocket");
        client->connect();
        ASSERT_TRUE(pumpUntil([&] { return !seen.empty() && seen.back().rfind("close", 0) == 0; }));
        const std::string why =
            "WebSocket handshake with 127.0.0.1 failed: " + ws::make_error_code(c.error).message();
        EXPECT_EQ(seen, (std::vector<std::string>{"error " + why, "close " + why}));
        client.reset();
        server.join();
    }
}

// After an emit, the main thread's wait on the inbox looks for the answer without blocking until something
// is received, for the whole setting whether the I/O thread watches for the answer or not; with the spin
// off, never.
TEST_F(SocketIoClientTest, AnEmitsAnswerIsExpectedOfTheInboxUntilItComes) {
    const Inbox::Clock::time_point none{};
    struct Case {
        std::chrono::microseconds mainAnswerSpin;
        std::chrono::microseconds answerPoll;
    };
    const auto hours = std::chrono::microseconds(std::chrono::hours(2));
    for (const Case c : {Case{hours, 200us}, Case{hours, 0us}, Case{0us, 200us}}) {
        seen.clear();
        std::atomic<bool> answer{false};
        ScriptedPeer peer([&](ScriptedPeer& p) {
            p.openAndJoin();
            p.receive();
            while (!answer.load()) std::this_thread::yield();
            p.send(R"(42["res",1])");
            p.receiveUntilClosed();
        });
        SocketIoSettings settings;
        settings.mainAnswerSpin = c.mainAnswerSpin;
        settings.answerPoll = c.answerPoll;
        makeClient(peer.url(), settings);
        client->connect();
        ASSERT_TRUE(pumpUntilSeen(1)) << testing::PrintToString(seen);
        EXPECT_EQ(Inbox::main().expectedBy(), none);
        const auto before = Inbox::Clock::now();
        ASSERT_TRUE(client->emit("req", 1));
        if (c.mainAnswerSpin.count() > 0) {
            EXPECT_GT(Inbox::main().expectedBy(), before);
            // The whole window, taken as an hour at most.
            EXPECT_TRUE(testsupport::pollUntil(
                5s, [&] { return Inbox::main().expectedBy() > before + std::chrono::minutes(59); }));
            EXPECT_LE(Inbox::main().expectedBy(), Inbox::Clock::now() + std::chrono::hours(1));
        } else {
            EXPECT_EQ(Inbox::main().expectedBy(), none);
        }
        answer = true;
        ASSERT_TRUE(pumpUntilSeen(2)) << testing::PrintToString(seen);
        EXPECT_EQ(seen.back(), "res 1");
        EXPECT_TRUE(testsupport::pollUntil(5s, [&] { return Inbox::main().expectedBy() == none; }));
        client.reset();
        peer.join();
        EXPECT_EQ(peer.failure(), "");
    }
}

// The engine's Socket.IO client against the reference server (the stand-in game server, socket.io 4.8.4).
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "StandinProcess.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIoClient.h"
#include "support/Poll.h"

using namespace engine;
using ventro::test::StandinProcess;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// Drives a real client against a separate server process and checks both ends: what the client's
// callbacks reported, and what the server recorded. A test starts the server, builds a client,
// then pumps the main inbox until the expected line turns up in a shared list of strings. That
// list keeps arrival order, so whole sequences can be compared, and tests clear it between phases.
// The server must be started before a client is made, because the client's default URL holds the
// server's port. The scenario below scripts the server's replies: one greeting per connection,
// then a fixed list of answers for each request name.
const json kScenario = json::parse(R"({
  "onConnect": [{"event": "res", "arg": {"en": "WELCOME", "data": ""}}],
  "requests": {
    "SP": [{"res": {"en": "SP", "data": {"un": "Player ₹"}}},
           {"res": {"en": "SP", "data": {"un": "as text"}}, "asText": true}],
    "PING": [{"echo": true}],
    "SERVER_EVENTS": [{"event": "close", "arg": "just a name"}, {"event": "error", "arg": 1},
                      {"event": "open", "arg": null}]
  }
})");

// Callbacks become text lines in `seen`: the client's own end with the reason ("close closed by
// the client"), while server events carry the prefix "event " and the argument as compact JSON.
class SocketIoE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::addSink(log);
        Inbox::main().clear();
    }
    // The client goes first, while the server and everything its handlers capture still exist. The
    // inbox is cleared after both are gone, so nothing they queued while stopping can run in the
    // next test.
    void TearDown() override {
        client.reset();
        server.reset();
        Inbox::main().clear();
        Log::removeSink(log);
    }

    void startServer(StandinProcess::Options options = {}) {
        server = std::make_unique<StandinProcess>(std::move(options));
        ASSERT_TRUE(server->running()) << server->error();
        // The scenario goes in over the control channel, not as a file option, so a test can
        // replace it later with the same command. A refused command comes back as an object with
        // an "error" key.
        ASSERT_FALSE(server->control({{"op", "scenario"}, {"scenario", kScenario}}).contains("error"));
    }

    // Fills in only the settings left empty, so a test can override the URL or the CA file and
    // keep the other default. A second call replaces the client but leaves `seen` as it was.
    void makeClient(SocketIoSettings settings = {}) {
        if (settings.url.empty()) settings.url = server->socketUrl();
        if (settings.caFile.empty()) settings.caFile = StandinProcess::certsDir() + "/ca.pem";
        client = std::make_unique<SocketIoClient>(settings);
        client->onOpen([this] { seen.push_back("open"); });
        client->onClose([this](const std::string& why) { seen.push_back("close " + why); });
        client->onError([this](const std::string& why) { seen.push_back("error " + why); });
        // The names "open", "close" and "error" are subscribed on purpose, to show that server
        // events so named stay apart from the callbacks above.
        for (const char* name : {"res", "hb", "open", "close", "error"})
            client->on(name, [this](const SocketIoEvent& e) {
                seen.push_back("event " + e.name + " " + e.arg.dump());
            });
    }

    // Runs main-thread frames until `done` holds or the deadline passes (network I/O, not a timer).
    template <class Pred>
    bool pumpUntil(Pred done, std::chrono::milliseconds deadline = 5s) {
        return testsupport::drainUntil(deadline, done);
    }

    bool pumpUntilSeen(const std::string& prefix, std::chrono::milliseconds deadline = 5s) {
        return pumpUntil([&] { return countSeen(prefix) > 0; }, deadline);
    }

    std::size_t countSeen(const std::string& prefix) const {
        // rfind with position 0 tests for a prefix: "open" matches the line "open" but not "event
        // open null".
        return static_cast<std::size_t>(std::count_if(
            seen.begin(), seen.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }

    // Waits for the greeting as well as the open, so that it cannot arrive after the clear and
    // upset later counts. Works again on the same client after a close.
    void connectAndOpen() {
        client->connect();
        ASSERT_TRUE(pumpUntilSeen("open")) << testing::PrintToString(seen);
        ASSERT_TRUE(pumpUntilSeen("event res")) << "the welcome event";
        seen.clear();
    }

    // Each call is a round trip to the server, so the count is current. The comparison adds 1 or 0
    // per item.
    std::size_t countRecorded(const std::string& kind) {
        std::size_t n = 0;
        for (const auto& item : server->record()) n += item.value("kind", "") == kind;
        return n;
    }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    std::unique_ptr<StandinProcess> server;
    std::unique_ptr<SocketIoClient> client;
    // Declared after `client`, so by default it would be destroyed first, though the client's
    // handlers write to it; TearDown resets the client before that.
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(SocketIoE2e, ConnectsOverTlsJoinsTheNamespaceAndConnectsOnlyOnce) {
    startServer();
    makeClient();
    client->connect();
    client->connect();  // an attempt is under way: nothing more
    ASSERT_TRUE(pumpUntilSeen("open")) << testing::PrintToString(seen);
    EXPECT_FALSE(client->sid().empty());
    EXPECT_EQ(client->state(), SocketIoState::Open);
    ASSERT_TRUE(pumpUntilSeen("event res"));
    EXPECT_EQ(seen, (std::vector<std::string>{"open", R"(event res {"en":"WELCOME","data":""})"}));
    client->connect();  // connected: nothing more
    json ping = {{"en", "PING"}, {"data", ""}};
    ASSERT_TRUE(client->emit("req", ping));
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 3; }));
    // Three connect() calls, one connection. The PING round trip before this gives a stray second
    // one time to show up.
    EXPECT_EQ(countRecorded("connection"), 1u);
    const auto frames = server->framesReceived();
    ASSERT_FALSE(frames.empty());
    // "40" is an Engine.IO message (4) carrying a Socket.IO connect (0).
    EXPECT_EQ(frames.front(), "40");
}

TEST_F(SocketIoE2e, RefusesACertificateFromAnotherCaOrForAnotherName) {
    startServer();
    SocketIoSettings wrongCa;
    wrongCa.caFile = StandinProcess::certsDir() + "/other-ca.pem";
    makeClient(wrongCa);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close"));
    // The error is reported before the close, so seen[0] is the error text.
    ASSERT_EQ(countSeen("error"), 1u) << testing::PrintToString(seen);
    EXPECT_NE(seen[0].find("certificate verify failed"), std::string::npos) << seen[0];
    EXPECT_EQ(countSeen("open"), 0u);

    seen.clear();
    SocketIoSettings wrongName;  // the certificate names "localhost" only
    // The CA file stays at the matching default, so only the host name can make this handshake
    // fail.
    wrongName.url =
        "wss://127.0.0.1:" + std::to_string(server->port()) + "/socket.io/?EIO=4&transport=websocket";
    makeClient(wrongName);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close"));
    ASSERT_EQ(countSeen("error"), 1u);
    EXPECT_NE(seen[0].find("IP address mismatch"), std::string::npos) << seen[0];
    // Covers both attempts: each failed during TLS, before a Socket.IO connection existed.
    EXPECT_EQ(countRecorded("connection"), 0u);
}

TEST_F(SocketIoE2e, EventsTravelBothWaysAsExactJson) {
    startServer();
    makeClient();
    connectAndOpen();
    json sp = {{"en", "SP"}, {"data", {{"mn", "98765 43210"}, {"amt", "₹ 500"}, {"note", "say \"hi\"\n"}}}};
    ASSERT_TRUE(client->emit("req", sp));
    ASSERT_TRUE(client->emit("hb", nullptr));
    // Two answers to SP plus the returned hb make three.
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 3; })) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0], R"(event res {"en":"SP","data":{"un":"Player ₹"}})");
    // An argument sent as text stays a JSON string: the client does not parse it, so dump()
    // escapes its inner quotes.
    EXPECT_EQ(seen[1], R"(event res "{\"en\":\"SP\",\"data\":{\"un\":\"as text\"}}")");
    EXPECT_EQ(seen[2], "event hb null");
    const auto frames = server->framesReceived();
    // Compared as a whole frame: key order, the unescaped ₹ and the escaped newline must all
    // match.
    EXPECT_NE(
        std::find(frames.begin(), frames.end(),
                  R"(42["req",{"en":"SP","data":{"mn":"98765 43210","amt":"₹ 500","note":"say \"hi\"\n"}}])"),
        frames.end())
        << testing::PrintToString(frames);
    EXPECT_NE(std::find(frames.begin(), frames.end(), R"(42["hb",null])"), frames.end());

    // Server events that share a name with the client's callbacks are plain events.
    seen.clear();
    client->emit("req", json{{"en", "SERVER_EVENTS"}, {"data", ""}});
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen,
              (std::vector<std::string>{R"(event close "just a name")", "event error 1", "event open null"}));
    EXPECT_EQ(client->state(), SocketIoState::Open);
}

TEST_F(SocketIoE2e, AnswersPingsWhileTheMainThreadIsBusy) {
    // With these values a client that stops answering is dropped after about 250 ms, well within
    // the 1200 ms sleep.
    startServer({.tls = true, .scenario = {}, .args = {"--ping-interval", "100", "--ping-timeout", "150"}});
    makeClient();
    connectAndOpen();
    std::this_thread::sleep_for(1200ms);  // a long frame: the main thread drains nothing meanwhile
    Inbox::main().drain();
    EXPECT_EQ(countSeen("close"), 0u) << testing::PrintToString(seen);
    ASSERT_TRUE(client->emit("req", json{{"en", "PING"}, {"data", "still here"}}));
    ASSERT_TRUE(pumpUntilSeen("event res"));
    const auto frames = server->framesReceived();
    // About twelve pings fit into the sleep; asking for eight leaves room for a slow machine.
    EXPECT_GE(std::count(frames.begin(), frames.end(), "3"), 8);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "2"), 0) << "the client never pings";
}

TEST_F(SocketIoE2e, ServerDisconnectAndDroppedConnectionBothReportClose) {
    startServer();
    makeClient();
    connectAndOpen();
    server->control({{"op", "disconnect"}});
    ASSERT_TRUE(pumpUntilSeen("close"));
    // A disconnect ordered by the server gives a close alone, whereas the dropped connection below
    // gives an error and then a close.
    EXPECT_EQ(seen, (std::vector<std::string>{"close the server disconnected the client"}));
    EXPECT_EQ(client->state(), SocketIoState::Closed);
    EXPECT_TRUE(client->sid().empty());

    seen.clear();
    connectAndOpen();
    server->control({{"op", "drop"}});
    ASSERT_TRUE(pumpUntilSeen("close"));
    ASSERT_EQ(seen.size(), 2u) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0].rfind("error connection lost", 0), 0u) << seen[0];
    EXPECT_FALSE(client->emit("hb", nullptr));
    EXPECT_TRUE(log->contains("socket: not connected; dropped event \"hb\""));
}

TEST_F(SocketIoE2e, ClientCloseLeavesCleanly) {
    startServer();
    makeClient();
    connectAndOpen();
    client->close();
    // Checked before any pumping: close() empties the sid at once, while the callback comes later
    // through the inbox.
    EXPECT_TRUE(client->sid().empty());
    ASSERT_TRUE(pumpUntilSeen("close"));
    EXPECT_EQ(seen, (std::vector<std::string>{"close closed by the client"}));
    // Waits for the server's side of the close, so that the last frames are in the record before
    // they are read.
    ASSERT_TRUE(pumpUntil([&] { return countRecorded("disconnect") == 1; }));
    const auto frames = server->framesReceived();
    ASSERT_GE(frames.size(), 2u);
    // The client leaves the namespace ("41") before it closes the transport ("1").
    EXPECT_EQ(frames[frames.size() - 2], "41");
    EXPECT_EQ(frames.back(), "1");
    for (const auto& item : server->record()) {
        if (item.value("kind", "") == "disconnect") {
            EXPECT_EQ(item["reason"], "client namespace disconnect");
        }
    }
}

TEST_F(SocketIoE2e, ConnectRightAfterCloseConnectsAgainOnceTheCloseHasEnded) {
    startServer();
    makeClient();
    connectAndOpen();
    client->close();
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("open")) << testing::PrintToString(seen);
    EXPECT_EQ(seen.front(), "close closed by the client");
    EXPECT_EQ(client->state(), SocketIoState::Open);

    seen.clear();  // a close after that connect wins: it stays closed
    client->close();
    client->connect();
    client->close();
    ASSERT_TRUE(pumpUntilSeen("close"));
    // Expected to run out its full 300 ms, so an open that came late would still be caught.
    EXPECT_FALSE(pumpUntilSeen("open", 300ms)) << testing::PrintToString(seen);
    // The first connection and the one reconnect; the connect cancelled by the second close adds
    // none.
    EXPECT_EQ(countRecorded("connection"), 2u);
}

TEST_F(SocketIoE2e, AHandshakeWithoutAnswerTimesOut) {
    startServer();
    // Replaces the scenario loaded by startServer, so the server leaves the namespace connect
    // unanswered.
    server->control({{"op", "scenario"}, {"scenario", {{"answerConnect", false}}}});
    SocketIoSettings settings;
    settings.connectTimeout = 300ms;
    makeClient(settings);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close", 5s));
    ASSERT_EQ(seen.size(), 2u) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "error no answer to the namespace connect within 300 ms");
    EXPECT_EQ(countSeen("open"), 0u);
    EXPECT_EQ(server->framesReceived().front(), "40");
}

TEST_F(SocketIoE2e, AFrameOverTheServersLimitIsRefusedLocally) {
    startServer({.tls = true, .scenario = {}, .args = {"--max-payload", "1000"}});
    makeClient();
    connectAndOpen();
    EXPECT_EQ(client->maxPayload(), 1000u);
    // The 1000 characters plus 33 for the packet type, event name and JSON around them make a
    // frame of 1033, over the limit of 1000.
    EXPECT_FALSE(client->emit("req", json{{"en", "PING"}, {"data", std::string(1000, 'x')}}));
    EXPECT_TRUE(log->contains("socket: refused to send event \"req\""));
    ASSERT_TRUE(client->emit("req", json{{"en", "PING"}, {"data", "small"}}));
    ASSERT_TRUE(pumpUntilSeen("event res"));
    EXPECT_EQ(client->state(), SocketIoState::Open);
    for (const auto& f : server->framesReceived()) EXPECT_LT(f.size(), 1000u);
}

TEST_F(SocketIoE2e, PlainWebSocketOnlyByExplicitSetting) {
    startServer({.tls = false, .scenario = {}, .args = {}});
    makeClient();
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close"));
    EXPECT_EQ(seen[0].rfind("error refused plain ws://", 0), 0u) << seen[0];

    seen.clear();
    SocketIoSettings plain;
    plain.allowPlainWs = true;
    makeClient(plain);
    connectAndOpen();
    EXPECT_EQ(client->state(), SocketIoState::Open);
}

TEST_F(SocketIoE2e, ANamedNamespaceIsJoinedAloneAndCarriesEventsBothWays) {
    startServer({.tls = true, .scenario = {}, .args = {"--rooms"}});
    ASSERT_FALSE(server->control({{"op", "rooms.tokens"}, {"tokens", {{"carol", "t-c"}}}}).contains("error"));
    SocketIoSettings rooms;
    rooms.nsp = "/rooms";
    makeClient(rooms);
    // makeClient does not subscribe to this name, so the handler is added here, before connecting.
    client->on("authOk",
               [this](const SocketIoEvent& e) { seen.push_back("event " + e.name + " " + e.arg.dump()); });
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("open")) << testing::PrintToString(seen);
    EXPECT_FALSE(client->sid().empty());
    ASSERT_TRUE(client->emit(
        "auth",
        {{"userId", "carol"}, {"version", "0.1"}, {"auth", {{"username", "carol"}, {"Token", "t-c"}}}}));
    ASSERT_TRUE(pumpUntilSeen("event authOk")) << testing::PrintToString(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"open", R"(event authOk {"userId":"carol"})"}))
        << "nothing of the default namespace, whose scenario greets every client";
    EXPECT_EQ(countRecorded("connect"), 0u) << "the default namespace is never joined";
    EXPECT_EQ(server->control({{"op", "rooms.stats"}})["sockets"], 1);

    seen.clear();
    client->close();
    ASSERT_TRUE(pumpUntilSeen("close"));
    EXPECT_EQ(seen, (std::vector<std::string>{"close closed by the client"}));
    // The server notices the departure in its own time, so its socket count is polled until it
    // reaches 0.
    ASSERT_TRUE(pumpUntil([&] { return server->control({{"op", "rooms.stats"}})["sockets"] == 0; }));
}

TEST_F(SocketIoE2e, AnUnknownOrMalformedNamespaceIsRefused) {
    startServer();
    SocketIoSettings unknown;
    unknown.nsp = "/nowhere";
    makeClient(unknown);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close"));
    ASSERT_EQ(seen.size(), 2u) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "error the server refused the namespace connect: Invalid namespace");
    EXPECT_EQ(countSeen("open"), 0u);

    seen.clear();
    SocketIoSettings malformed;
    // A comma ends the namespace in a Socket.IO packet, so a name containing one could not be told
    // from what follows it.
    malformed.nsp = "/a,b";
    makeClient(malformed);
    client->connect();
    ASSERT_TRUE(pumpUntilSeen("close"));
    EXPECT_EQ(seen[0].rfind("error bad socket namespace \"/a,b\"", 0), 0u) << seen[0];
}

// Two rooms clients in one process against the stand-in rooms service, the namespace "/rooms" of the stand-in
// server (socket.io 4.8.4), over TLS.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "StandinProcess.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/net/SocketIoClient.h"
#include "engine/rooms/RoomCodec.h"
#include "engine/rooms/RoomsClient.h"
#include "support/Poll.h"

using namespace engine;
using ventro::test::StandinProcess;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// One client together with a record of what it reported: `seen` keeps a short word for each signal
// in order of arrival, `events` the received room events. The callbacks that add() registers write
// through a raw pointer to this struct, so it must stay at one address while the client lives. The
// fixture's std::map gives that, as adding further players does not move the existing ones.
struct Player {
    std::unique_ptr<RoomsClient> client;
    std::vector<std::string> seen;
    std::vector<RoomEvent> events;
    // Read only when a random join fails, to build the room created instead. match() therefore
    // sets it before it asks, so that the new room carries the same stake as the filter that found
    // nothing.
    double boot = 10.0;
};

class RoomsE2e : public ::testing::Test {
  protected:
    // A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        Log::addSink(log);
        Inbox::main().clear();
        server = std::make_unique<StandinProcess>(
            StandinProcess::Options{.tls = true, .scenario = {}, .args = {"--rooms"}});
        ASSERT_TRUE(server->running()) << server->error();
        // ready() derives a token as "t-" plus the first letter of the name, so a further player
        // needs an entry here and a first letter not yet taken.
        ASSERT_TRUE(
            control({{"op", "rooms.tokens"},
                     {"tokens", {{"alice", "t-a"}, {"bob", "t-b"}, {"carol", "t-c"}, {"dave", "t-d"}}}}));
    }
    // The clients go while the server still runs, and the inbox is emptied last. The callbacks
    // point into `players`, so nothing may be drained once that map is cleared.
    void TearDown() override {
        players.clear();
        server.reset();
        Inbox::main().clear();
        Log::removeSink(log);
    }

    // An error answer is recorded as a non-fatal failure and also returned as false, so callers
    // wrap the call in ASSERT_TRUE to stop there. Tests that need the answer itself call
    // server->control() directly.
    bool control(const json& command) {
        const auto answer = server->control(command);
        EXPECT_FALSE(answer.contains("error")) << answer.dump();
        return !answer.contains("error");
    }
    std::string url() const { return server->socketUrl(); }

    // Prepares a player without connecting, so that all listeners are in place before the first
    // signal and a test can still change the credentials. A second call with the same name
    // replaces the client but keeps the old `seen` and `events`.
    Player& add(const std::string& name, const std::string& token, const std::string& version = "0.1") {
        auto& p = players[name];
        RoomsSettings s;
        s.url = url();
        s.caFile = StandinProcess::certsDir() + "/ca.pem";
        s.appId = "ventro";
        s.region = "in";
        s.gameVersion = version;
        p.client = std::make_unique<RoomsClient>(s);
        p.client->setAuth({name, {{"username", name}, {"Token", token}}});
        auto& c = *p.client;
        auto* pp = &p;
        c.readyToMatch.add(nullptr, "r", [pp] { pp->seen.push_back("ready"); });
        c.lobbyJoined.add(nullptr, "lobby", [pp] { pp->seen.push_back("lobby"); });
        // The fallback creates a room from inside the callback, so match() can wait for "joined"
        // whether a room was found or had to be made.
        c.randomJoinFailed.add(nullptr, "f", [pp](const std::string&) {
            pp->seen.push_back("random failed");
            RoomOptions o;
            // The first five asked for by match() are here with the same value types, plus a table
            // id that no filter names. With a stake of 10 the room holds the double 10.0, and a
            // later request for 10.5 does not find it.
            o.properties = {
                {"tbl", std::int32_t{0}},      {"isAvailable", true},   {"tableId", std::int32_t{555000111}},
                {"pooltype", "EightBallPool"}, {"bootvalue", pp->boot}, {"leveltype", "Pro"}};
            o.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
            pp->client->createRoom(o);
        });
        c.roomCreated.add(nullptr, "c", [pp] { pp->seen.push_back("created"); });
        c.roomJoined.add(nullptr, "j", [pp] { pp->seen.push_back("joined"); });
        c.rejoinFailed.add(nullptr, "rf", [pp](const std::string&) { pp->seen.push_back("rejoin failed"); });
        c.playerEntered.add(nullptr, "e",
                            [pp](const RoomPlayer& q) { pp->seen.push_back("entered " + q.userId); });
        c.playerLeft.add(nullptr, "l", [pp](const RoomPlayer& q) { pp->seen.push_back("left " + q.userId); });
        c.disconnected.add(nullptr, "d", [pp](const std::string&) { pp->seen.push_back("disconnected"); });
        c.eventReceived.add(nullptr, "ev", [pp](const RoomEvent& e) { pp->events.push_back(e); });
        return p;
    }

    // Runs main-thread drains until `done` holds (network I/O, not a timer).
    template <class Pred>
    bool pumpUntil(Pred done, std::chrono::milliseconds deadline = 5s) {
        return testsupport::drainUntil(deadline, done);
    }
    // Counts over the whole of `seen`, not only new arrivals, and returns at once if the word is
    // already there often enough. To wait for a repeat, either raise `times` or clear `seen`
    // first.
    bool saw(Player& p, const std::string& what, std::ptrdiff_t times = 1) {
        return pumpUntil([&] { return std::count(p.seen.begin(), p.seen.end(), what) >= times; });
    }
    // One round trip on the link of `p`: the service has handled everything `p` sent before.
    bool settle(Player& p) {
        // Counted before the request, so an earlier "lobby" cannot pass for this answer: with one
        // already seen, the wait is for the second.
        const auto before = std::count(p.seen.begin(), p.seen.end(), "lobby");
        return p.client->joinLobby() && saw(p, "lobby", before + 1);
    }

    Player& ready(const std::string& name, const std::string& version = "0.1") {
        auto& p = add(name, "t-" + name.substr(0, 1), version);
        // The ASSERT macros return void and cannot be used in a function that returns a reference,
        // so a failure here is recorded and the test goes on.
        EXPECT_TRUE(p.client->connect());
        EXPECT_TRUE(saw(p, "ready")) << name;
        return p;
    }
    // A failed ASSERT leaves only this helper, not the calling test. The wait is for the first
    // "joined" in `seen`, so a player who matches again needs `seen` cleared beforehand.
    void match(Player& p, double boot = 10.0) {
        p.boot = boot;
        const RoomProperties expected{{"tbl", std::int32_t{0}},
                                      {"isAvailable", true},
                                      {"pooltype", "EightBallPool"},
                                      {"bootvalue", boot},
                                      {"leveltype", "Pro"}};
        ASSERT_TRUE(p.client->joinRandomRoom(expected));
        ASSERT_TRUE(saw(p, "joined"));
    }
    // Empty while the client is in no room, so names are worth comparing only once "joined" has
    // been seen.
    std::string roomOf(Player& p) { return p.client->currentRoom() ? p.client->currentRoom()->name : ""; }

    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    std::unique_ptr<StandinProcess> server;
    std::map<std::string, Player> players;
};

}  // namespace

TEST_F(RoomsE2e, PlayersMeetByRandomJoinOnlyWithEqualPropertiesAndGameVersion) {
    auto& a = ready("alice");
    match(a);
    // The exact sequence shows that alice found nothing and made the room; dave's shorter one
    // below shows that he created none.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"ready", "random failed", "created", "joined"}));
    auto& b = ready("bob");
    match(b, 10.5);  // another stake
    auto& c = ready("carol", "0.2");
    match(c);  // another game version
    auto& d = ready("dave");
    match(d);
    EXPECT_NE(roomOf(b), roomOf(a));
    EXPECT_NE(roomOf(c), roomOf(a));
    EXPECT_EQ(roomOf(d), roomOf(a));
    EXPECT_EQ(d.seen, (std::vector<std::string>{"ready", "joined"}));
    // Dave's "joined" and alice's news of him travel on different links, so alice's player count
    // is read only after her own signal.
    ASSERT_TRUE(saw(a, "entered dave"));
    EXPECT_EQ(a.client->playerCount(), 2);
    ASSERT_TRUE(d.client->roomProperty("bootvalue"));
    EXPECT_EQ(d.client->roomProperty("bootvalue")->toText(), "10");
    EXPECT_EQ(d.client->roomProperty("tableId")->toText(), "555000111");
}

TEST_F(RoomsE2e, TwoPlayersAskingInTheSameInstantMeetInOneRoom) {
    auto& a = ready("alice");
    auto& b = ready("bob");
    const RoomProperties expected{{"tbl", std::int32_t{0}},
                                  {"isAvailable", true},
                                  {"pooltype", "EightBallPool"},
                                  {"bootvalue", 10.0},
                                  {"leveltype", "Pro"}};
    RoomOptions create;
    // Copied from the filter, so whichever request is handled first makes a room that the second
    // one's filter accepts.
    create.properties = expected;
    create.properties.set("tableId", std::int32_t{555000111});
    create.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
    create.maxPlayers = 2;
    // Both requests leave before either answer arrives.
    ASSERT_TRUE(a.client->joinRandomOrCreateRoom(expected, create));
    ASSERT_TRUE(b.client->joinRandomOrCreateRoom(expected, create));
    ASSERT_TRUE(saw(a, "joined"));
    ASSERT_TRUE(saw(b, "joined"));
    EXPECT_EQ(roomOf(a), roomOf(b));
    // Either player may be the one who creates; the sum is 1 as 1 + 0 or 0 + 1, and 2 would mean
    // that they missed each other.
    EXPECT_EQ(std::count(a.seen.begin(), a.seen.end(), "created") +
                  std::count(b.seen.begin(), b.seen.end(), "created"),
              1);
    // The creator is alone at first and learns of the other player later, so the wait is on that
    // side.
    Player& creator = a.client->isRoomCreator() ? a : b;
    ASSERT_TRUE(pumpUntil([&] { return creator.client->playerCount() == 2; }));
    const auto listed = server->control({{"op", "rooms.list"}});
    ASSERT_EQ(listed["rooms"].size(), 1u) << listed.dump();
    for (const auto& seat : listed["rooms"][0]["players"]) EXPECT_TRUE(seat["active"].get<bool>());
}

TEST_F(RoomsE2e, EventsReachOnlyTheOtherPlayerWithIdenticalTypedContent) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    auto& c = ready("carol");
    // The other stake puts carol in a room of her own, where she must hear nothing.
    match(c, 50.0);
    // Alice's client has to know bob before he sends, since it refuses a sender who is not the
    // room's other player.
    ASSERT_TRUE(saw(a, "entered bob"));

    // The vectors run from (0, 6.08, -1/3) at i = 0 to about (4.7, 6.08, -0.02) at i = 47. Most of
    // these fractions have no exact float form, so a loss of precision on the way would show.
    RoomValue::Vec3Array balls;
    for (int i = 0; i < 48; ++i)
        balls.push_back({0.1f * static_cast<float>(i), 6.08f, -1.0f / static_cast<float>(i + 3)});
    const std::vector<std::pair<std::uint8_t, RoomValue>> sent = {
        {0, RoomValue(RoomValue::TextArray{"alice", "Alice ₹"})},
        {1, RoomValue()},
        {2, RoomValue(true)},
        {4, RoomValue(Quaternion{0.0f, 0.7071068f, 0.0f, 0.7071068f})},
        {5, RoomValue(balls)},
        {7, RoomValue(Vec3{1.25f, 6.0f, -3.3f})},
        {8, RoomValue(RoomValue::Array{Vec3{0.0f, -0.123456f, 0.0f}, -0.123456f})},
        {9, RoomValue(RoomValue::Array{Vec3{1, 2, 3}, Vec3{4, 5, 6}, 0.3f})},
        {15, RoomValue(std::int32_t{7})},
        {20, RoomValue(29.5f)},
    };
    for (const auto& [code, content] : sent) ASSERT_TRUE(a.client->raiseEvent(code, content));
    ASSERT_TRUE(pumpUntil([&] { return b.events.size() == sent.size(); })) << b.events.size();
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(b.events[i].code, sent[i].first);
        EXPECT_EQ(b.events[i].sender, "alice");
        // The encoded forms are compared, which checks the content as the codec writes it.
        EXPECT_EQ(RoomCodec::encode(b.events[i].content), RoomCodec::encode(sent[i].second))
            << int(sent[i].first);
    }
    b.client->raiseEvent(3, RoomValue(false));
    ASSERT_TRUE(pumpUntil([&] { return a.events.size() == 1; }));
    // The condition never holds, so the whole 100 ms is spent draining, and the false result is
    // expected.
    pumpUntil([] { return false; }, 100ms);  // anything stray would arrive by now
    EXPECT_EQ(a.events.size(), 1u) << "never back to the sender";
    EXPECT_TRUE(c.events.empty());
}

TEST_F(RoomsE2e, ADisconnectKeepsTheSeatUntilTheTimeToLiveAndARejoinRestoresIt) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    ASSERT_TRUE(saw(a, "entered bob"));
    const std::string room = roomOf(a);

    ASSERT_TRUE(control({{"op", "rooms.disconnect"}, {"userId", "bob"}}));
    ASSERT_TRUE(saw(a, "left bob"));
    ASSERT_TRUE(saw(b, "disconnected"));
    EXPECT_EQ(a.client->playerCount(), 2) << "the inactive player keeps the seat";
    auto& d = ready("dave");
    // Dave asks for the very properties of alice's room, so only the seat kept for bob can turn
    // him away.
    match(d);
    EXPECT_NE(roomOf(d), room) << "no random joiner takes the seat";
    a.client->raiseEvent(2, RoomValue(true));  // never kept for bob
    // Without this round trip the event could still be under way when bob returns, and the later
    // check that he gets only code 3 would depend on timing.
    ASSERT_TRUE(settle(a)) << "the service has relayed it to nobody before bob comes back";

    ASSERT_TRUE(control({{"op", "rooms.advance"}, {"ms", 100000}}));
    // Cleared so that the next "joined" is the one from the rejoin, not the one from match().
    b.seen.clear();
    ASSERT_TRUE(b.client->reconnectAndRejoin());
    ASSERT_TRUE(saw(b, "joined"));
    EXPECT_EQ(roomOf(b), room);
    ASSERT_TRUE(saw(a, "entered bob", 2)) << "told of the return, not only of the first entry";
    const RoomPlayer* back = a.client->currentRoom() ? a.client->currentRoom()->player("bob") : nullptr;
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->active);
    a.client->raiseEvent(3, RoomValue(false));
    ASSERT_TRUE(pumpUntil([&] { return !b.events.empty(); }));
    EXPECT_EQ(b.events.size(), 1u);
    EXPECT_EQ(b.events[0].code, 3);

    // Gone again, now past the time-to-live: the seat is free.
    b.client->disconnect();
    ASSERT_TRUE(saw(b, "disconnected")) << "bob's client knows before it tries again";
    // Alice's list is never cleared, so her count of "left bob" rises through the test: 1 for the
    // forced disconnect, 2 for bob's own, 3 when the seat is given up.
    ASSERT_TRUE(saw(a, "left bob", 2));
    ASSERT_TRUE(control({{"op", "rooms.advance"}, {"ms", 120000}}));
    ASSERT_TRUE(saw(a, "left bob", 3)) << "told again when the seat goes";
    EXPECT_EQ(a.client->playerCount(), 1);
    b.seen.clear();
    ASSERT_TRUE(b.client->reconnectAndRejoin());
    ASSERT_TRUE(saw(b, "rejoin failed"));
    auto& c = ready("carol");
    // Carol's filter equals alice's, so she lands in the old room as soon as the seat is free.
    match(c);
    EXPECT_EQ(roomOf(c), room);
}

TEST_F(RoomsE2e, AWrongTokenIsRefusedAndNeverLogged) {
    auto& b = add("bob", "guess-1234");
    b.client->connect();
    ASSERT_TRUE(saw(b, "disconnected"));
    EXPECT_EQ(std::count(b.seen.begin(), b.seen.end(), "ready"), 0);
    EXPECT_TRUE(log->contains("authentication refused: invalid token"));
    EXPECT_FALSE(log->contains("guess-1234"));
    EXPECT_EQ(server->record().dump().find("guess-1234"), std::string::npos);
    EXPECT_EQ(server->control({{"op", "rooms.record"}}).dump().find("guess-1234"), std::string::npos);

    // Bob's own token proves bob, not the user id alice.
    auto& a = ready("alice");
    // The name is only the key in `players`; the credentials set here are replaced before
    // connecting.
    Player& posing = add("mallory", "");
    posing.client->setAuth({"alice", {{"username", "bob"}, {"Token", "t-b"}}});
    posing.client->connect();
    ASSERT_TRUE(saw(posing, "disconnected"));
    EXPECT_EQ(std::count(posing.seen.begin(), posing.seen.end(), "ready"), 0);
    EXPECT_TRUE(log->contains("authentication refused: the user id is not the user name the token proves"));
    EXPECT_TRUE(a.client->isConnectedAndReady()) << "the real alice stays";
}

TEST_F(RoomsE2e, EventsFromAPlayerWhoIsNotInTheRoomAreDropped) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    ASSERT_TRUE(saw(a, "entered bob"));

    // The client refuses a sender that is not its room's other player...
    ASSERT_TRUE(control({{"op", "rooms.inject"},
                         {"room", roomOf(a)},
                         {"from", "mallory"},
                         {"code", 2},
                         {"content", "AQE="}}));
    // The clients are new in each test, so their counters start from nothing and exactly one drop
    // is expected on both sides.
    ASSERT_TRUE(pumpUntil(
        [&] { return b.client->stats().eventsDropped == 1 && a.client->stats().eventsDropped == 1; }));

    // ...and the service relays nothing raised by a connection outside the room.
    SocketIoSettings s;
    s.url = url();
    s.caFile = StandinProcess::certsDir() + "/ca.pem";
    s.inboxChannel = InboxChannel::Rooms;
    s.nsp = "/rooms";
    SocketIoClient raw(s);
    bool authed = false;
    raw.on("authOk", [&](const SocketIoEvent&) { authed = true; });
    // The raw client speaks the protocol by hand: it authenticates once the link is open, waits
    // for "authOk", then raises an event without having joined a room.
    raw.onOpen([&] {
        raw.emit("auth", {{"userId", "carol"},
                          {"version", "0.1"},
                          {"appId", "ventro"},
                          {"auth", {{"username", "carol"}, {"Token", "t-c"}}}});
    });
    raw.connect();
    ASSERT_TRUE(pumpUntil([&] { return authed; }));
    raw.emit("raise", {{"c", 2}, {"d", "AQE="}, {"r", true}});
    // Waiting for the service's own count shows that the event has been handled, so the empty
    // lists below are not merely early.
    ASSERT_TRUE(pumpUntil([&] { return server->control({{"op", "rooms.stats"}})["dropped"] == 1; }));
    EXPECT_TRUE(a.events.empty());
    EXPECT_TRUE(b.events.empty());
}

TEST_F(RoomsE2e, ALossyChannelLosesOnlyUnreliableEvents) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    ASSERT_TRUE(saw(a, "entered bob"));
    ASSERT_TRUE(control({{"op", "rooms.faults"}, {"loss", 1.0}}));
    a.client->raiseEvent(4, RoomValue(Quaternion{}));                          // unreliable by its code
    a.client->raiseEvent(8, RoomValue(Quaternion{}), RoomDelivery::Reliable);  // asked reliable
    a.client->raiseEvent(2, RoomValue(true));                                  // reliable by its code
    // Of the three events, 4 is lost while 8 and 2 arrive in the order sent.
    ASSERT_TRUE(pumpUntil([&] { return b.events.size() == 2; }));
    EXPECT_EQ(b.events[0].code, 8);
    EXPECT_EQ(b.events[1].code, 2);
    // With the general loss off, just one event is lost: 12 goes missing and 13 becomes the third
    // that bob receives.
    ASSERT_TRUE(control({{"op", "rooms.faults"}, {"loss", 0}, {"dropNext", 1}}));
    a.client->raiseEvent(12, RoomValue());
    a.client->raiseEvent(13, RoomValue());
    ASSERT_TRUE(pumpUntil([&] { return b.events.size() == 3; }));
    EXPECT_EQ(b.events[2].code, 13);
}

TEST_F(RoomsE2e, TheRunnerListsTheRoomItsPlayersAndTheLastEvents) {
    auto& a = ready("alice");
    match(a);
    // Added before the runner starts, so that bob's entry triggers the two events its script waits
    // for.
    a.client->playerEntered.add(nullptr, "greet", [&a](const RoomPlayer&) {
        a.client->raiseEvent(0, RoomValue(RoomValue::TextArray{"17", "Alice"}));
        a.client->raiseEvent(15, RoomValue(std::int32_t{7}));
    });

    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("rooms-runner-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runner reads it.
        std::ofstream(dir / "token") << "t-b\n";
        std::filesystem::permissions(
            dir / "token", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::ofstream(dir / "script")
            << "rooms connect bob\nrooms wait ready 15\nrooms match EightBallPool 10 Pro\n"
               "rooms wait players 2 15\nrooms wait events 2 15\nrooms room\nrooms events\n"
               "rooms send 2 bool true\nwait 0.5\nquit\n";
    }
    // The quotes keep paths with spaces whole in the shell, and joining stderr to stdout lets the
    // token check below cover both.
    const std::string cmd = std::string("'") + VENTRO_RUNNER + "' --assets '" + VENTRO_ASSETS_DIR +
                            "' --data '" + (dir / "data").string() + "' --rooms-url '" + url() +
                            "' --rooms-ca '" + StandinProcess::certsDir() + "/ca.pem' --rooms-token-file '" +
                            (dir / "token").string() + "' --script '" + (dir / "script").string() + "' 2>&1";
    // Reading the pipe blocks until the runner ends, so it has its own thread. The test thread
    // must go on draining, or alice would never greet bob and the script would wait in vain.
    auto output = std::async(std::launch::async, [cmd] {
        std::string out;
        // If the runner cannot be started, the output stays empty and the line checks below fail.
        if (FILE* pipe = popen(cmd.c_str(), "r")) {
            char buf[4096];
            while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
            pclose(pipe);
        }
        return out;
    });
    ASSERT_TRUE(pumpUntil([&] { return output.wait_for(0s) == std::future_status::ready; }, 20s));
    const std::string out = output.get();
    std::filesystem::remove_all(dir);
    for (const char* line :
         {"rooms: ready to match", "rooms: joined ", "room: ", "players 2/2", "property bootvalue double 10",
          "player 1 alice active", "player 2 bob active",
          "event 0 from alice: text array [\"17\", \"Alice\"]", "event 15 from alice: int32 7"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("t-b"), std::string::npos) << "the token never shows";
    // The runner may have ended before its last event is drained on alice's side, so this waits
    // once more.
    ASSERT_TRUE(pumpUntil([&] { return !a.events.empty(); }));
    EXPECT_EQ(a.events[0].code, 2);
    EXPECT_EQ(a.events[0].sender, "bob");
}

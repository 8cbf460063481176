// The rooms client against the in-process service: matching, time-to-live, rejoin, relay, faults.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "support/RoomsBroker.h"

using namespace engine;

namespace {

// Everything one test participant has, with the notifications its client delivered. The callbacks
// set up in add() hold references to seen and to the Player itself, so a Player must stay at one
// address for as long as its client lives.
struct Player {
    std::unique_ptr<RoomsClient> client;
    std::vector<std::string> seen;
    std::vector<RoomEvent> events;
};

// The filter for a random join. It holds no tableId, so a joiner meets a room whatever that room's
// table number is; the other five values have to agree.
RoomProperties poolProps(double boot = 10.0, const char* level = "Pro") {
    return {{"tbl", std::int32_t{0}},
            {"isAvailable", true},
            {"pooltype", "EightBallPool"},
            {"bootvalue", boot},
            {"leveltype", level}};
}

// The room that poolProps() with the same two arguments is meant to find. Seat count and times to
// live are not set here, yet the tests read back 2 players, 120000 ms and 0 ms, so they lean on
// the defaults.
RoomOptions poolRoom(double boot = 10.0, const char* level = "Pro") {
    RoomOptions o;
    o.properties = {
        {"tbl", std::int32_t{0}},      {"isAvailable", true}, {"tableId", std::int32_t{123456789}},
        {"pooltype", "EightBallPool"}, {"bootvalue", boot},   {"leveltype", level}};
    o.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
    return o;
}

class RoomsClientTest : public ::testing::Test {
  protected:
    // The inbox and the list of log sinks are shared by the whole process, so each test starts
    // from an empty inbox and adds a sink of its own.
    void SetUp() override {
        Inbox::main().clear();
        Log::addSink(log);
        // The lambda looks into tokens at the time of each check, so a user a test registers
        // later, such as dave, is accepted too. find() rather than operator[] keeps an unknown
        // user from being entered by the check itself.
        broker.setTokenCheck([this](const std::string& user, const std::string& token) {
            auto it = tokens.find(user);
            return it != tokens.end() && it->second == token;
        });
    }
    // The clients go first, so that anything still queued, or queued while they are destroyed, is
    // then discarded unrun. A notification left for the next test would write into a Player that
    // is gone.
    void TearDown() override {
        players.clear();
        Inbox::main().clear();
        Log::removeSink(log);
    }

    // Builds a client with recorders on its notifications but does not connect it. An empty token
    // means the one registered in tokens, so a name beyond the three listed there needs its entry
    // first; a token passed in lets a test log in with a wrong one.
    Player& add(const std::string& name, std::string token = "", std::string version = "0.1") {
        auto& p = players[name];
        RoomsSettings settings;
        settings.appId = "test-app";
        settings.gameVersion = version;
        p.client = std::make_unique<RoomsClient>(settings, broker.factory());
        RoomsAuthValues auth;
        auth.userId = name;
        auth.add("username", name);
        auth.add("Token", token.empty() ? tokens[name] : token);
        p.client->setAuth(auth);
        // These references outlive the call. They stay good because std::map keeps its elements in
        // place when others are inserted; in a vector, adding the next player could leave them
        // dangling.
        auto& c = *p.client;
        auto& seen = p.seen;
        c.readyToMatch.add(nullptr, "ready", [&seen] { seen.push_back("ready"); });
        c.lobbyJoined.add(nullptr, "lobby", [&seen] { seen.push_back("lobby"); });
        c.randomJoinFailed.add(nullptr, "random",
                               [&seen](const std::string&) { seen.push_back("random failed"); });
        c.roomCreated.add(nullptr, "created", [&seen] { seen.push_back("created"); });
        c.roomJoined.add(nullptr, "joined", [&seen] { seen.push_back("joined"); });
        c.rejoinFailed.add(nullptr, "rejoin",
                           [&seen](const std::string&) { seen.push_back("rejoin failed"); });
        c.playerEntered.add(nullptr, "entered",
                            [&seen](const RoomPlayer& q) { seen.push_back("entered " + q.userId); });
        c.playerLeft.add(nullptr, "left",
                         [&seen](const RoomPlayer& q) { seen.push_back("left " + q.userId); });
        c.disconnected.add(nullptr, "disc",
                           [&seen](const std::string& why) { seen.push_back("disconnected " + why); });
        c.eventReceived.add(nullptr, "ev", [&p](const RoomEvent& e) { p.events.push_back(e); });
        return p;
    }

    // One drain is not enough, because handling a message often posts the next: connecting alone
    // takes one round to open the link and another to report ready. The limit of ten rounds keeps
    // two sides that go on answering each other from hanging the test.
    static void pump() {
        for (int i = 0; i < 10 && Inbox::main().pending() > 0; ++i) Inbox::main().drain();
    }

    // Connects a player and wipes the record, so that the lists compared later begin after the
    // "ready" entry.
    Player& ready(const std::string& name) {
        auto& p = add(name);
        EXPECT_TRUE(p.client->connect());
        pump();
        EXPECT_TRUE(p.client->isConnectedAndReady()) << name;
        p.seen.clear();
        return p;
    }

    // The matchmaking of the pool manager: random join, and a new room when none matches.
    void match(Player& p, double boot = 10.0, const char* level = "Pro") {
        // This listener runs beside the recorder from add(), so a player who finds no room records
        // "random failed", "created" and "joined", all within the one pump() below. A player who
        // finds one records just "joined", since the listener is not called.
        p.client->randomJoinFailed.add(nullptr, "create", [&p, boot, level](const std::string&) {
            p.client->createRoom(poolRoom(boot, level));
        });
        ASSERT_TRUE(p.client->joinRandomRoom(poolProps(boot, level)));
        pump();
        // clear() takes the recorder away along with the creating listener. Were that listener
        // kept, a second match() of the same player would ask for a room twice after one failed
        // join, the first time with the old stake.
        p.client->randomJoinFailed.clear();
        // put back the recorder
        p.client->randomJoinFailed.add(nullptr, "random",
                                       [&p](const std::string&) { p.seen.push_back("random failed"); });
        // An ASSERT returns from the function it stands in, which is why match() has to return
        // void. A failure here leaves match() but does not by itself end the test that called it.
        ASSERT_TRUE(p.client->currentRoom());
    }

    std::map<std::string, std::string> tokens{{"alice", "t-a"}, {"bob", "t-b"}, {"carol", "t-c"}};
    std::shared_ptr<MemorySink> log = std::make_shared<MemorySink>();
    // Members are destroyed in reverse order, so the broker outlives the players, whose clients
    // are built on its factory, while tokens outlives the broker, whose check reads it.
    RoomsBroker broker;
    std::map<std::string, Player> players;
};

}  // namespace

TEST_F(RoomsClientTest, ConnectsReadyToMatchOnlyWithTheRightTokenAndNeverLogsIt) {
    auto& a = add("alice");
    EXPECT_TRUE(a.client->connect());
    EXPECT_FALSE(a.client->connect()) << "an attempt is under way";
    EXPECT_TRUE(a.seen.empty()) << "nothing before the inbox drains";
    pump();
    EXPECT_EQ(a.seen, std::vector<std::string>{"ready"});
    EXPECT_TRUE(a.client->isConnected());
    a.client->joinLobby();
    pump();
    EXPECT_EQ(a.seen.back(), "lobby");

    auto& b = add("bob", "not-bobs-token");
    b.client->connect();
    pump();
    ASSERT_EQ(b.seen.size(), 1u);
    // rfind() with position 0 can match at the start alone, so this is a starts-with test. It
    // leaves the wording of the reason open.
    EXPECT_EQ(b.seen[0].rfind("disconnected", 0), 0u);
    EXPECT_FALSE(b.client->isConnected());
    // The log has to name the refusal without quoting the token that caused it, hence the pair of
    // checks.
    EXPECT_TRUE(log->contains("authentication refused: invalid token"));
    EXPECT_FALSE(log->contains("not-bobs-token"));

    // Bob's own token proves bob, not the user id alice: nobody takes another player's seat or events.
    Player& posing = players["bob as alice"];
    posing.client = std::make_unique<RoomsClient>(RoomsSettings{}, broker.factory());
    // The token check itself passes, as bob and t-b belong together. The refusal comes from the
    // next comparison, user id alice against user name bob. This matters because a second
    // connection accepted for alice would end her first one.
    posing.client->setAuth({"alice", {{"username", "bob"}, {"Token", "t-b"}}});
    posing.client->connect();
    pump();
    EXPECT_FALSE(posing.client->isConnected());
    EXPECT_TRUE(a.client->isConnectedAndReady()) << "the real alice stays";
    EXPECT_TRUE(log->contains("authentication refused: the user id is not the user name the token proves"));
}

// Here the engine's frames drain the inbox instead of pump(), and the phase hooks leave marks
// between which the notifications have to fall.
TEST_F(RoomsClientTest, NotificationsArriveInTheFrameLoopsInboxPhaseInArrivalOrder) {
    Engine eng;
    ManualClock clock(eng);
    std::vector<std::string> order;
    eng.addPhaseHook(Phase::Begin, [&] { order.push_back("begin"); });
    eng.addPhaseHook(Phase::Inbox, [&] { order.push_back("end of inbox"); });
    eng.addPhaseHook(Phase::Update, [&] { order.push_back("update"); });
    auto& a = add("alice");
    a.client->readyToMatch.add(nullptr, "order", [&] {
        order.push_back("ready");
        a.client->randomJoinFailed.add(nullptr, "order",
                                       [&](const std::string&) { order.push_back("random failed"); });
        a.client->roomCreated.add(nullptr, "order", [&] { order.push_back("created"); });
        a.client->roomJoined.add(nullptr, "order", [&] { order.push_back("joined"); });
        // The request is made from inside a notification. Its answer must wait for the next
        // frame's drain and not slip into the one now running, which the last two expectations
        // tell apart.
        a.client->createRoom(poolRoom());
    });
    a.client->connect();
    clock.advanceFrames(1);  // the link opens and the client sends its credentials
    // Three entries are the three hooks on their own, which means that no notification has come
    // yet: the first frame gets as far as sending the credentials.
    EXPECT_TRUE(order.size() == 3 && a.client->state() == RoomsState::Authenticating);
    order.clear();
    clock.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "ready", "end of inbox", "update"}));
    order.clear();
    clock.advanceFrames(1);  // answers to what a notification asked come in the next frame's inbox phase
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "created", "joined", "end of inbox", "update"}));
}

TEST_F(RoomsClientTest, PlayersWithEqualPropertiesMeetAndOthersNever) {
    auto& a = ready("alice");
    match(a);
    EXPECT_EQ(a.seen, (std::vector<std::string>{"random failed", "created", "joined"}));
    EXPECT_TRUE(a.client->isRoomCreator());
    // The reference is read again further down, so alice has to stay in this room until the end of
    // the test.
    const RoomInfo& room = *a.client->currentRoom();
    EXPECT_EQ(room.maxPlayers, 2);
    EXPECT_EQ(room.playerTtlMs, 120000);
    EXPECT_EQ(room.emptyRoomTtlMs, 0);
    EXPECT_EQ(a.client->roomProperty("tableId")->toText(), "123456789");

    auto& c = ready("carol");  // another stake: a room of its own
    // Alice's room still has a free seat at this point, so the stake, 25.5 against 10, is all that
    // keeps carol out of it.
    match(c, 25.5);
    EXPECT_NE(c.client->currentRoom()->name, room.name);

    auto& b = ready("bob");
    match(b);
    // Bob's random join succeeds at once, so the creating listener does not run. He is not told of
    // alice as "entered" either; he finds her in the room, and the news of an arrival goes to her.
    EXPECT_EQ(b.seen, std::vector<std::string>{"joined"});
    EXPECT_FALSE(b.client->isRoomCreator());
    EXPECT_EQ(b.client->currentRoom()->name, room.name);
    EXPECT_EQ(a.client->playerCount(), 2);
    EXPECT_EQ(a.seen.back(), "entered bob");

    // The room is full: a third player with the same properties gets a room of its own.
    tokens["dave"] = "t-d";
    auto& d = ready("dave");
    match(d);
    EXPECT_NE(d.client->currentRoom()->name, room.name);
    EXPECT_TRUE(d.client->isRoomCreator());
}

// With a separate join and create, both players could hear that no room matches and each open one.
// The combined request closes that gap: alice's opens the room before bob's is looked at.
TEST_F(RoomsClientTest, TwoPlayersAskingInTheSameInstantMeetInOneRoom) {
    auto& a = ready("alice");
    auto& b = ready("bob");
    // Both ask before either answer is handled: the service takes each as one step.
    ASSERT_TRUE(a.client->joinRandomOrCreateRoom(poolProps(), poolRoom()));
    ASSERT_TRUE(b.client->joinRandomOrCreateRoom(poolProps(), poolRoom()));
    pump();
    ASSERT_TRUE(a.client->currentRoom() && b.client->currentRoom());
    EXPECT_EQ(a.client->currentRoom()->name, b.client->currentRoom()->name);
    // There is no "random failed" in the list: with the combined request, a search without a match
    // leads straight to the new room.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"created", "joined", "entered bob"}));
    EXPECT_EQ(b.seen, std::vector<std::string>{"joined"});
    EXPECT_TRUE(a.client->isRoomCreator());
    EXPECT_EQ(b.client->playerCount(), 2);
    EXPECT_FALSE(a.client->joinRandomOrCreateRoom(poolProps(), poolRoom()));  // already in a room
}

TEST_F(RoomsClientTest, RoomsOfAnotherGameVersionNeverMeet) {
    auto& a = ready("alice");
    match(a);
    // The properties asked for below equal those of alice's room, so the game version is the one
    // difference. The empty token stands for bob's registered one.
    auto& b = add("bob", "", "0.2");
    b.client->connect();
    pump();
    b.client->joinRandomRoom(poolProps());
    pump();
    // add() does not wipe the record as ready() does, so "ready" comes first. Bob does not go on
    // to create a room, because match() is not used here.
    EXPECT_EQ(b.seen, (std::vector<std::string>{"ready", "random failed"}));
}

TEST_F(RoomsClientTest, EventsReachOnlyTheOtherPlayerWithIdenticalContent) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    auto& c = ready("carol");
    match(c, 99.0);

    // The contents cover different shapes: an array of vectors, an array mixing a vector with a
    // number, and an array of texts. Comparing with == shows that type and values survive the trip
    // through the service.
    const RoomValue snapshot(
        RoomValue::Vec3Array{{5.9f, 6.0f, -1.0f}, {0.1f, 0.2f, 0.3f}, {-8.43f, 6.0f, 3.3f}});
    const RoomValue pull(RoomValue::Array{Vec3{0.0f, -0.35f, 0.0f}, -0.35f});
    ASSERT_TRUE(a.client->raiseEvent(5, snapshot));
    ASSERT_TRUE(a.client->raiseEvent(8, pull));
    ASSERT_TRUE(b.client->raiseEvent(0, RoomValue(RoomValue::TextArray{"17", "bob"})));
    pump();
    ASSERT_EQ(b.events.size(), 2u);
    EXPECT_EQ(b.events[0].code, 5);
    EXPECT_TRUE(b.events[0].content == snapshot);
    EXPECT_EQ(b.events[0].sender, "alice");
    EXPECT_TRUE(b.events[1].content == pull);
    ASSERT_EQ(a.events.size(), 1u) << "never back to the sender";
    EXPECT_EQ(a.events[0].sender, "bob");
    EXPECT_TRUE(c.events.empty());

    // From outside the room: the client drops an event whose sender is not its room's other player.
    broker.injectEvent(a.client->currentRoom()->name, "mallory", 1, RoomValue());
    pump();
    EXPECT_EQ(b.events.size(), 2u);
    EXPECT_EQ(a.events.size(), 1u);
    EXPECT_EQ(b.client->stats().eventsDropped, 1u);
    EXPECT_TRUE(log->contains("sender \"mallory\" is not another player here"));
}

TEST_F(RoomsClientTest, OversizedEventContentIsNeitherRaisedNorAccepted) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    // At 12 bytes a vector this is just past the limit: 65536 / 12 gives 5461, and one more makes
    // 5462 vectors or 65544 bytes.
    const RoomValue huge(RoomValue::Vec3Array(RoomsClient::kMaxEventContentBytes / 12 + 1));
    EXPECT_FALSE(a.client->raiseEvent(5, huge));
    EXPECT_TRUE(log->contains("over the limit of 65536"));

    // The other player's client (not ours) sends it anyway.
    broker.injectEvent(a.client->currentRoom()->name, "alice", 5, huge);
    pump();
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(b.client->stats().eventsDropped, 1u);
    EXPECT_TRUE(log->contains("is too large"));
}

TEST_F(RoomsClientTest, TheServiceDropsEventsFromAPlayerWhoIsNotInTheRoom) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    // With false the leave is final: the seat goes at once and alice counts 1 player. After a
    // leave with true the player would stay listed as inactive while the time to live lasts.
    ASSERT_TRUE(b.client->leaveRoom(false));
    pump();
    EXPECT_EQ(a.seen.back(), "left bob");
    EXPECT_EQ(a.client->playerCount(), 1);
    EXPECT_FALSE(b.client->raiseEvent(2, RoomValue(true))) << "the client knows it is in no room";

    // A link that skips the client's own check: the service relays nothing for it.
    tokens["mallory"] = "t-m";
    // A bare link from the broker, with no RoomsClient on top and empty handlers, so that answers
    // are ignored. It needs the pump() to open before anything can be sent.
    auto raw = broker.makeTransport();
    raw->setHandlers({});
    raw->connect();
    pump();
    // App, version and token all agree with those of the others, so that the missing seat in a
    // room is what remains to stop the event raised next.
    ASSERT_TRUE(raw->send("auth", {{"userId", "mallory"},
                                   {"version", "0.1"},
                                   {"appId", "test-app"},
                                   {"auth", {{"username", "mallory"}, {"Token", "t-m"}}}}));
    ASSERT_TRUE(raw->send("raise", {{"c", 2}, {"d", "AQE="}, {"r", true}}));
    pump();
    EXPECT_TRUE(a.events.empty());
    EXPECT_EQ(broker.droppedEvents(), 1u);
}

TEST_F(RoomsClientTest, ADisconnectKeepsTheSeatForTheTimeToLiveAndARejoinRestoresIt) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    const std::string room = a.client->currentRoom()->name;
    a.seen.clear();
    b.seen.clear();

    broker.disconnectUser("bob");
    pump();
    // Alice gets the same "left" notification whether bob may come back or not. To tell the cases
    // apart a client has to look at the player count or the active flag, as the lines below do.
    EXPECT_EQ(a.seen, std::vector<std::string>{"left bob"});
    EXPECT_EQ(b.seen, std::vector<std::string>{"disconnected connection lost"});
    EXPECT_EQ(a.client->playerCount(), 2) << "an inactive player keeps the seat";
    const RoomPlayer* away = a.client->currentRoom()->player("bob");
    ASSERT_TRUE(away);
    EXPECT_FALSE(away->active);

    // The seat is not free: a random joiner gets a new room, and events are not kept for bob.
    auto& c = ready("carol");
    match(c);
    EXPECT_NE(c.client->currentRoom()->name, room);
    a.client->raiseEvent(2, RoomValue(true));
    // One millisecond short of the room's 120000, the last moment at which the seat is still
    // bob's. The next test advances the full 120000 and finds it gone.
    broker.advance(119999);
    pump();

    ASSERT_TRUE(b.client->reconnectAndRejoin());
    pump();
    EXPECT_EQ(b.seen.back(), "joined") << "no ready-to-match on the rejoin path";
    EXPECT_EQ(b.client->currentRoom()->name, room);
    EXPECT_TRUE(b.events.empty()) << "nothing buffered while inactive";
    EXPECT_EQ(a.seen.back(), "entered bob");
    a.client->raiseEvent(3, RoomValue(false));
    pump();
    ASSERT_EQ(b.events.size(), 1u);
    EXPECT_EQ(b.events[0].code, 3);
}

TEST_F(RoomsClientTest, AfterTheTimeToLiveTheSeatIsFree) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    broker.disconnectUser("bob");
    pump();
    a.seen.clear();
    // The limit itself already counts as expired.
    broker.advance(120000);
    pump();
    EXPECT_EQ(a.seen, std::vector<std::string>{"left bob"}) << "told again when the seat goes";
    EXPECT_EQ(a.client->playerCount(), 1);
    // Bob's client still remembers the room, so it does ask, and the refusal arrives as a
    // notification. After a final leave the call itself returns false.
    b.client->reconnectAndRejoin();
    pump();
    EXPECT_EQ(b.seen.back(), "rejoin failed");

    auto& c = ready("carol");
    match(c);
    // With bob's seat released the room is back to 1 player of 2, and the same search that passed
    // it by in the test above now finds it.
    EXPECT_EQ(c.client->currentRoom()->name, a.client->currentRoom()->name);
}

TEST_F(RoomsClientTest, LeavingWithTimeToLiveZeroIsFinalAndTheEmptyRoomGoes) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    // The new value belongs to the room, not to bob alone, as alice's copy shows. It has to be set
    // before the leave: with 0 in force, leaving with true gives up the seat just as false would.
    ASSERT_TRUE(b.client->setPlayerTtl(0));
    ASSERT_TRUE(b.client->leaveRoom(true));
    pump();
    EXPECT_EQ(a.client->currentRoom()->playerTtlMs, 0);
    EXPECT_EQ(a.client->playerCount(), 1);
    EXPECT_FALSE(b.client->reconnectAndRejoin()) << "no room to rejoin after a final leave";
    ASSERT_TRUE(a.client->leaveRoom(true));
    pump();
    // The room's own time to live when empty is 0, so it goes with the last seat.
    EXPECT_TRUE(broker.rooms().empty());

    // With a time-to-live, leaving as inactive keeps the room and the seat.
    match(a);
    match(b);
    ASSERT_TRUE(a.client->leaveRoom(true));
    pump();
    ASSERT_EQ(broker.rooms().size(), 1u);
    EXPECT_EQ(b.client->playerCount(), 2);
}

TEST_F(RoomsClientTest, ASecondConnectionOfOneUserEndsTheFirst) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);
    b.seen.clear();
    // "bob2" is merely the key in the map; the user who connects is bob. Inserting it leaves the
    // references a and b valid.
    Player& again = players["bob2"];
    {
        RoomsSettings s;
        s.appId = "test-app";
        again.client = std::make_unique<RoomsClient>(s, broker.factory());
        RoomsAuthValues auth{"bob", {{"username", "bob"}, {"Token", "t-b"}}};
        again.client->setAuth(auth);
    }
    again.client->connect();
    pump();
    EXPECT_TRUE(again.client->isConnectedAndReady());
    EXPECT_FALSE(b.client->isConnected());
    EXPECT_EQ(b.seen, std::vector<std::string>{"disconnected the same user connected again"});
    // Alice created the room, so bob is at index 1. His seat stays inactive: the new connection is
    // ready to match, but it has not rejoined the room.
    EXPECT_FALSE(broker.rooms()[0].players[1].active);
}

TEST_F(RoomsClientTest, FaultsDropDelayAndLoseOnlyWhatTheyShould) {
    auto& a = ready("alice");
    match(a);
    auto& b = ready("bob");
    match(b);

    // The broker loses the next event alone, so 2 vanishes and 3 arrives.
    broker.dropNextEvents(1);
    a.client->raiseEvent(2, RoomValue(true));
    a.client->raiseEvent(3, RoomValue(true));
    pump();
    ASSERT_EQ(b.events.size(), 1u);
    EXPECT_EQ(b.events[0].code, 3);

    // The delay runs on the broker's own clock. Pumping does not move that clock, so the event is
    // held until advance(50). The delay is set back to 0 afterwards, or the later checks would
    // find nothing after their pump.
    broker.setEventDelay(50);
    a.client->raiseEvent(15, RoomValue(std::int32_t{3}));
    pump();
    EXPECT_EQ(b.events.size(), 1u);
    broker.advance(50);
    pump();
    ASSERT_EQ(b.events.size(), 2u);
    broker.setEventDelay(0);

    // A lossy channel loses unreliable events (4: the aim) and never reliable ones (2, 3).
    broker.setUnreliableLoss(0.5, 7);
    b.events.clear();
    for (int i = 0; i < 200; ++i) {
        a.client->raiseEvent(4, RoomValue(Quaternion{}));
        a.client->raiseEvent(2, RoomValue(true));
    }
    pump();
    int aims = 0, turns = 0;
    for (const auto& e : b.events) (e.code == 4 ? aims : turns)++;
    EXPECT_EQ(turns, 200);
    // Of 200 aims about 100 should arrive at a loss of one half. The spread is about 7, so bounds
    // 50 away from the mean allow for chance and still catch a loss that hits none or all.
    EXPECT_GT(aims, 50);
    EXPECT_LT(aims, 150);
    b.events.clear();
    // Code 4 goes unreliably by default, and the explicit delivery overrides that. At a loss of
    // 1.0 an unreliable event could not arrive, so a count of 2 proves that both went reliably.
    a.client->raiseEvent(4, RoomValue(Quaternion{}), RoomDelivery::Reliable);
    broker.setUnreliableLoss(1.0);
    a.client->raiseEvent(4, RoomValue(Quaternion{}), RoomDelivery::Reliable);
    pump();
    EXPECT_EQ(b.events.size(), 2u);

    // Offline: everyone is disconnected and cannot come back until the service is online again.
    broker.setOnline(false);
    pump();
    EXPECT_FALSE(a.client->isConnected());
    a.client->connect();
    pump();
    EXPECT_FALSE(a.client->isConnected());
    broker.setOnline(true);
    // Both seats are inactive by now, but the room is still there, since the broker's clock has
    // not moved and kept seats count against its removal. The failed connect() in between did not
    // make the client forget its room.
    a.client->reconnectAndRejoin();
    pump();
    EXPECT_TRUE(a.client->currentRoom());
}

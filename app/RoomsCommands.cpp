// Console commands of the realtime rooms client: connect and match as a player would, list the room and its
// players, show the last events, raise one. Notifications are printed as "rooms: ..." lines when they come.

#include <deque>
#include <optional>

#include "Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/rooms/RoomsService.h"

namespace ventro {
namespace {

using engine::RoomValue;

// The one instance ties the notification handlers to the commands: the eventReceived handler fills
// it, "events" reads the list and "wait events N" compares the counter. The two part after 50
// events, because the list is cut and the counter is not: after 60 events last holds 50 and
// received is 60.
struct RoomsConsole {
    std::deque<engine::RoomEvent> last;  ///< the latest events, oldest first
    std::size_t received = 0;            ///< events received since start
    // Set on the first rooms command and not cleared here. A second round of subscriptions would
    // print each notification twice and count each event twice.
    bool subscribed = false;
};

RoomsConsole& roomsConsole() {
    static RoomsConsole rc;
    return rc;
}

// Called at the start of each rooms command, so events that come before the first such command are
// neither listed nor counted.
void subscribe(Console& con) {
    auto& rc = roomsConsole();
    if (rc.subscribed) return;
    rc.subscribed = true;
    auto& c = engine::RoomsService::client();
    // The handlers keep this pointer after the command has returned, so the console has to outlive
    // them.
    Console* out = &con;
    c.readyToMatch.add(nullptr, "console", [out] { out->print("rooms: ready to match"); });
    c.randomJoinFailed.add(nullptr, "console", [out](const std::string& why) {
        out->print("rooms: random join failed (" + why + ")");
    });
    c.roomCreated.add(nullptr, "console", [out] { out->print("rooms: room created"); });
    c.roomJoined.add(nullptr, "console", [out] {
        // The client must have its current room set by the time it raises roomJoined, since the
        // name is read through that pointer at once.
        out->print("rooms: joined " + engine::RoomsService::client().currentRoom()->name);
    });
    c.rejoinFailed.add(nullptr, "console",
                       [out](const std::string& why) { out->print("rooms: rejoin failed (" + why + ")"); });
    c.playerEntered.add(nullptr, "console", [out](const engine::RoomPlayer& p) {
        out->print("rooms: " + p.userId + " entered");
    });
    c.playerLeft.add(nullptr, "console",
                     [out](const engine::RoomPlayer& p) { out->print("rooms: " + p.userId + " left"); });
    c.disconnected.add(nullptr, "console",
                       [out](const std::string& why) { out->print("rooms: disconnected (" + why + ")"); });
    // Events are stored instead of printed; "rooms events" lists them on request.
    c.eventReceived.add(nullptr, "console", [](const engine::RoomEvent& e) {
        auto& l = roomsConsole().last;
        ++roomsConsole().received;
        l.push_back(e);
        // The 51st event pushes out the oldest, so at most 50 stay between calls.
        if (l.size() > 50) l.pop_front();
    });
}

const char* stateName(engine::RoomsState s) {
    switch (s) {
        case engine::RoomsState::Disconnected:
            return "disconnected";
        case engine::RoomsState::Connecting:
            return "connecting";
        case engine::RoomsState::Authenticating:
            return "authenticating";
        case engine::RoomsState::Ready:
            return "ready";
    }
    // Reached for a value outside the cases above. The switch has no default, so a compiler can
    // warn when an enumerator is added without a name.
    return "?";
}

// A content from words: "none", "bool true", "int 3", "float 0.5", "text hello".
std::optional<RoomValue> contentOf(const Console::Args& a, std::size_t from) {
    // "send 5" has two words and from is 2, so it ends here with an empty RoomValue, which is a
    // valid content and not a failure.
    if (a.size() <= from || a[from] == "none") return RoomValue();
    // Exactly one kind and one value: "send 5 int 3" has four words. A text that arrives as two
    // arguments is refused.
    if (a.size() != from + 2) return std::nullopt;
    const std::string& kind = a[from];
    const std::string& text = a[from + 1];
    if (kind == "text") return RoomValue(text);
    if (kind == "bool") {
        // The condition tests whether the word parsed, not the parsed value, so "bool false" gives
        // a content that holds false.
        if (auto b = engine::parseBool(text)) return RoomValue(*b);
    } else if (kind == "int") {
        if (auto i = engine::parseInt32(text)) return RoomValue(*i);
    } else if (kind == "float") {
        if (auto f = engine::parseFloat(text)) return RoomValue(*f);
    }
    // An unknown kind and a value that does not parse, such as "int x", both end here; nullopt
    // makes "send" answer with its usage.
    return std::nullopt;
}

// Picks the branch by the first word together with the number of words. connect, match, leave and
// rejoin report only whether the client took the request; the outcome comes later through the
// handlers or is awaited with "rooms wait".
CommandResult rooms(const Console::Args& a, Console& con) {
    // Comes before any request to the client, so the notifications that a connect or match leads
    // to find their handlers in place.
    subscribe(con);
    auto& c = engine::RoomsService::client();
    // Bare "rooms" means "rooms room", which is why that branch accepts no words as well as one.
    const std::string sub = a.empty() ? "room" : a[0];
    if (sub == "connect" && a.size() == 2) {
        engine::RoomsAuthValues auth;
        auth.userId = a[1];
        auth.add("username", a[1]);
        auth.add("Token", engine::RoomsService::playerToken());
        // The values go in before connect(), so that the attempt started below has them.
        c.setAuth(std::move(auth));
        if (!c.connect())
            return CommandResult::error("cannot connect now (" + std::string(stateName(c.state())) + ")");
        return CommandResult::done();
    }
    if (sub == "match" && a.size() == 4) {
        const auto boot = engine::parseDouble(a[2]);
        if (!boot) return CommandResult::error("the stake must be a number");
        // What a room must have to be joined. The C++ type of each value picks the kind of
        // RoomValue: a stake typed as 10 goes as a double, while tbl is an explicit int32.
        const engine::RoomProperties expected{{"tbl", std::int32_t{0}},
                                              {"isAvailable", true},
                                              {"pooltype", a[1]},
                                              {"bootvalue", *boot},
                                              {"leveltype", a[3]}};
        engine::RoomOptions create;  // when no room matches
        // Repeats the values of the filter, so another player who types the same words looks for
        // just what this room was given. tableId is drawn at random and is left out of the filter.
        create.properties = {{"tbl", std::int32_t{0}},
                             {"isAvailable", true},
                             {"tableId", std::int32_t{engine::Random::fresh().range(100000000, 999999999)}},
                             {"pooltype", a[1]},
                             {"bootvalue", *boot},
                             {"leveltype", a[3]}};
        // Names the six properties set above; a change to one list needs the same change in the
        // other.
        create.lobbyKeys = {"tbl", "isAvailable", "tableId", "pooltype", "bootvalue", "leveltype"};
        if (!c.joinRandomOrCreateRoom(expected, create)) return CommandResult::error("cannot match now");
        return CommandResult::done();
    }
    if (sub == "room" && a.size() <= 1) {
        con.print(std::string("rooms: ") + stateName(c.state()) +
                  (c.userId().empty() ? "" : " as " + c.userId()));
        const engine::RoomInfo* room = c.currentRoom();
        if (!room) {
            // Being in no room is an ordinary answer and not an error, so a script can ask at any
            // time.
            con.print("room: none");
            return CommandResult::done();
        }
        con.print("room: " + room->name + " players " + std::to_string(room->playerCount()) + "/" +
                  std::to_string(room->maxPlayers) + " ttl " + std::to_string(room->playerTtlMs) + " ms");
        for (const auto& [key, value] : room->properties)
            con.print("property " + key + " " + engine::describeRoomValue(value));
        for (const auto& p : room->players)
            con.print("player " + std::to_string(p.actor) + " " + p.userId +
                      (p.active ? " active" : " inactive"));
        return CommandResult::done();
    }
    if (sub == "events" && a.size() <= 2) {
        const auto n = a.size() == 2 ? engine::parseInt32(a[1]) : std::optional<std::int32_t>(10);
        if (!n || *n < 0) return CommandResult::error("usage: rooms events [N]");
        const auto& l = roomsConsole().last;
        // Index of the first event to print. With 50 kept and N 10 it is 40; with 7 kept it is 0,
        // as the unsigned subtraction would wrap. N 0 gives the size, so nothing is printed.
        const std::size_t first =
            l.size() > static_cast<std::size_t>(*n) ? l.size() - static_cast<std::size_t>(*n) : 0;
        if (l.empty()) con.print("events: none");
        for (std::size_t i = first; i < l.size(); ++i)
            con.print("event " + std::to_string(l[i].code) + " from " + l[i].sender + ": " +
                      engine::describeRoomValue(l[i].content));
        return CommandResult::done();
    }
    if (sub == "send" && a.size() >= 2) {
        const auto code = engine::parseInt32(a[1]);
        const auto content = contentOf(a, 2);
        // The range is checked before the cast to eight bits below, where 300 would turn into 44.
        if (!code || *code < 0 || *code > 255 || !content)
            return CommandResult::error("usage: rooms send CODE [none | bool B | int N | float F | text T]");
        if (!c.raiseEvent(static_cast<std::uint8_t>(*code), *content))
            return CommandResult::error("not in a room");
        return CommandResult::done();
    }
    if (sub == "wait" && a.size() >= 2) {
        // rooms wait ready | room | players N | events N, then at most S seconds (30 by default).
        const bool counted = a[1] == "players" || a[1] == "events";
        // Where the seconds stand: "wait ready 5" has them at index 2, "wait players 2 5" at index
        // 3, after the count.
        const std::size_t limitAt = counted ? 3 : 2;
        std::optional<std::int32_t> n =
            counted && a.size() > 2 ? engine::parseInt32(a[2]) : std::optional<std::int32_t>(0);
        std::optional<double> limit =
            a.size() > limitAt ? engine::parseDouble(a[limitAt]) : std::optional<double>(30);
        const bool known = a[1] == "ready" || a[1] == "room" || counted;
        // A word that does not parse leaves n or limit empty, which differs from a word left out.
        // Extra words are refused too: "wait ready 5 6" has four, one more than limitAt + 1.
        if (!known || !n || *n < 0 || !limit || *limit < 0 || a.size() > limitAt + 1)
            return CommandResult::error("usage: rooms wait ready|room|players N|events N [S]");
        const std::string what = a[1];
        const auto count = static_cast<std::size_t>(*n);
        // Runs after this function has returned, so it holds copies of the goal and the count. It
        // asks for the client and the room anew each time, because the room can come and go during
        // the wait.
        auto holds = [what, count] {
            auto& rc = engine::RoomsService::client();
            const engine::RoomInfo* room = rc.currentRoom();
            if (what == "ready") return rc.state() == engine::RoomsState::Ready;
            if (what == "room") return room != nullptr;
            if (what == "players")
                return room != nullptr && static_cast<std::size_t>(room->playerCount()) >= count;
            // Counts from the first rooms command, not from the start of this wait: if three
            // events have already come, "wait events 3" holds at once. The counter is not cut at
            // 50, so larger goals can be reached.
            return roomsConsole().received >= count;
        };
        std::string goal = what + (counted ? " " + std::to_string(count) : std::string());
        return CommandResult::waitUntil(holds, *limit, "rooms: still not " + goal);
    }
    if (sub == "leave" && a.size() == 1)
        return c.leaveRoom(true) ? CommandResult::done() : CommandResult::error("not in a room");
    if (sub == "rejoin" && a.size() == 1)
        return c.reconnectAndRejoin() ? CommandResult::done() : CommandResult::error("no room to rejoin");
    // Reports done whatever the state was, unlike leave and rejoin, which pass on the client's
    // refusal.
    if (sub == "disconnect" && a.size() == 1) {
        c.disconnect();
        return CommandResult::done();
    }
    // Also the answer to a known word with the wrong number of arguments, such as "connect"
    // without a user.
    return CommandResult::error("unknown rooms command");
}

// The constant exists for its initializer, which hands the module to Console during static
// initialization; no other code has to name this command.
const bool kRegistered = Console::addModule([](Console& con) {
    con.addCommand(
        "rooms",
        "rooms [room | events [N] | connect USER | match POOLTYPE STAKE LEVEL | send CODE [KIND VALUE] | "
        "wait ready|room|players N|events N [S] | leave | rejoin | disconnect]",
        "realtime rooms: the room and its players, the last events, and a player's actions", rooms);
});

}  // namespace
}  // namespace ventro

/*
 * Plays the rooms service inside the test process, with sessions, rooms and seats kept in memory.
 * A client's transport hands each message straight to Impl::handle, which changes the state at
 * once, while replies and events are posted to the main inbox and reach the client's handlers when
 * that is drained. Time is a manual clock: advance() moves it, relays the events that have come
 * due and then expires seats and rooms. A session names its room and an active seat names its
 * session, so joining and leaving must update both sides.
 */
#include "support/RoomsBroker.h"

#include <algorithm>
#include <map>
#include <random>

#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/rooms/RoomCodec.h"
#include "engine/rooms/RoomMatching.h"
#include "engine/rooms/RoomsProtocol.h"

namespace engine {

using Json = nlohmann::ordered_json;
namespace proto = rooms_protocol;

namespace {

// Shared by the transport and, while open, by the broker's map. Posted messages hold it weakly, so
// it can vanish while some are still queued.
struct Session {
    int id = 0;
    bool open = false;
    RoomsTransport::Handlers handlers;
    std::string userId;  ///< set once authenticated
    std::string appId;
    std::string version;
    std::string room;  ///< the room it is active in
};

struct Seat {
    RoomPlayer player;
    std::int64_t expires = 0;  ///< while inactive: when the seat goes (-1: never)
    // The id of the open session that holds the seat, or 0 while inactive. Real ids start at 1, so
    // 0 never matches one.
    int session = 0;
};

struct Room {
    RoomInfo info;  ///< players are derived from seats
    std::string appId;
    std::string version;
    bool publishUserId = true;
    std::vector<Seat> seats;
    // Grows with each new seat and is never lowered, so the number of a player whose seat is gone
    // is not given out again in this room.
    int nextActor = 1;
    // The clock time at which the last seat was found gone, or -1 while that has not happened.
    std::int64_t emptySince = -1;
};

// An event waiting for its delay to pass. It keeps the room's name and not a pointer, because
// rooms move within their vector and may be gone when the event is due.
struct Held {
    std::int64_t due;
    std::string room;
    Json ev;
    std::string from;
};

// A value that is not an object, a missing key and a value that is not a string all give an empty
// text, so callers need just one check for unusable input.
std::string text(const Json& j, const char* key) {
    const auto it = j.is_object() ? j.find(key) : j.end();
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

struct RoomsBroker::Impl : std::enable_shared_from_this<Impl> {
    std::map<int, std::shared_ptr<Session>> sessions;
    // A pointer or reference to a Room holds only until a room is added or erased, since either
    // can move the elements.
    std::vector<Room> rooms;  // oldest first
    TokenCheck tokenCheck;
    bool online = true;
    std::int64_t clock = 0;
    int nextSession = 1;
    std::uint64_t nextRoom = 1;
    int dropNext = 0;
    std::int64_t delay = 0;
    double loss = 0;
    // Feeds both the room name suffixes and the loss of unreliable events, so creating a room also
    // shifts which later events are lost. The fixed seed makes runs repeatable.
    std::mt19937 rng{1};
    std::vector<Held> held;
    std::uint64_t dropped = 0;
    // Grows to the largest number of relayed messages that were in use at the same time.
    std::vector<std::shared_ptr<Json>> evPool;

    // ---- delivery through the inbox
    void post(const std::shared_ptr<Session>& s, std::string name, Json arg) {
        // The handler is looked up at delivery, and the session's open flag is not tested, so a
        // reply posted just before a session closes still arrives. Once the session object itself
        // is gone, the message is silently discarded.
        Inbox::main().post(InboxChannel::Rooms,
                           [w = std::weak_ptr<Session>(s), name = std::move(name), arg = std::move(arg)] {
                               if (auto s2 = w.lock(); s2 && s2->handlers.message)
                                   s2->handlers.message(name, arg);
                           });
    }
    // A relayed event: its message is one of the pool's, shared by the receivers.
    void postEvent(const std::shared_ptr<Session>& s, std::shared_ptr<const Json> ev) {
        Inbox::main().post(InboxChannel::Rooms, [w = std::weak_ptr<Session>(s), ev = std::move(ev)] {
            static const std::string name = "ev";
            if (auto s2 = w.lock(); s2 && s2->handlers.message) s2->handlers.message(name, *ev);
        });
    }
    // The relay's messages are kept and refilled once every receiver has taken theirs, so relaying a
    // stream of events costs the receivers no allocation (as a service across the network costs them none).
    std::shared_ptr<const Json> eventMessage(const Json& ev) {
        std::shared_ptr<Json> m;
        // A use count of 1 means that only the pool holds the message, so no queued delivery can
        // still read it and it may be overwritten.
        for (auto& kept : evPool)
            if (kept.use_count() == 1) {
                m = kept;
                break;
            }
        if (!m) m = evPool.emplace_back(std::make_shared<Json>());
        // Done on first use only, so that the three slots exist and a later refill keeps the
        // object's shape.
        if (!m->is_object()) *m = {{"c", nullptr}, {"d", nullptr}, {"s", nullptr}};
        for (const char* key : {"c", "d", "s"}) {
            // A key absent from the new event is written as null; otherwise the value of the event
            // that used this message before would show through.
            Json& slot = (*m)[key];
            const auto it = ev.find(key);
            const Json& v = it != ev.end() ? *it : Json();
            if (slot.is_string() && v.is_string())
                slot.get_ref<std::string&>() = v.get_ref<const std::string&>();  // keeps the storage
            else
                slot = v;
        }
        return m;
    }
    void postClose(const std::shared_ptr<Session>& s, std::string reason) {
        Inbox::main().post(InboxChannel::Rooms, [w = std::weak_ptr<Session>(s), reason = std::move(reason)] {
            if (auto s2 = w.lock(); s2 && s2->handlers.close) s2->handlers.close(reason);
        });
    }
    std::shared_ptr<Session> session(int id) {
        auto it = sessions.find(id);
        return it == sessions.end() ? nullptr : it->second;
    }

    // The result points into the vector, so it must not be used after a call that may add or sweep
    // a room.
    Room* findRoom(const std::string& name) {
        for (auto& r : rooms)
            if (r.info.name == name) return &r;
        return nullptr;
    }
    // Builds what clients may see. Inactive seats are listed too, and user ids are blanked when
    // the room does not publish them. The players list of the stored info is not used.
    RoomInfo view(const Room& r) const {
        RoomInfo info = r.info;
        info.players.clear();
        for (const auto& seat : r.seats) {
            RoomPlayer p = seat.player;
            if (!r.publishUserId) p.userId.clear();
            info.players.push_back(p);
        }
        return info;
    }
    Json roomJson(const Room& r) const {
        Json j;
        std::string error;
        proto::roomToJson(view(r), j, error);  // properties were checked when they came in
        return j;
    }
    // Tells every active player of `r` but `except`.
    void tellRoom(const Room& r, const std::string& name, const Json& arg, int except = 0) {
        // An active seat has a session id of at least 1, so the default `except` of 0 leaves
        // nobody out.
        for (const auto& seat : r.seats)
            if (seat.player.active && seat.session != except)
                if (auto s = session(seat.session)) post(s, name, arg);
    }

    // ---- sessions
    void connect(const std::shared_ptr<Session>& s) {
        // The refused session is neither opened nor put into the map; the client learns of it
        // through the close handler.
        if (!online) {
            postClose(s, "the service is offline");
            return;
        }
        s->open = true;
        sessions[s->id] = s;
        // Open is tested again at delivery: a session dropped before the inbox is drained must not
        // report that it opened.
        Inbox::main().post(InboxChannel::Rooms, [w = std::weak_ptr<Session>(s)] {
            if (auto s2 = w.lock(); s2 && s2->open && s2->handlers.open) s2->handlers.open();
        });
    }
    // The session is gone: its seat turns inactive for the time-to-live, or goes at once.
    void drop(const std::shared_ptr<Session>& s, const std::string& reason, bool tellClient) {
        // Makes a second drop harmless, for example when a transport is destroyed after the
        // service has already closed its session.
        if (!s->open) return;
        leaveRoom(*s, true);
        s->open = false;
        // Callers that loop over the sessions use a copy of the map, because this erase would
        // break their iteration.
        sessions.erase(s->id);
        if (tellClient) postClose(s, reason);
    }

    void leaveRoom(Session& s, bool inactive) {
        Room* r = s.room.empty() ? nullptr : findRoom(s.room);
        s.room.clear();
        if (!r) return;
        auto it = std::find_if(r->seats.begin(), r->seats.end(),
                               [&](const Seat& seat) { return seat.session == s.id; });
        if (it == r->seats.end()) return;
        // Copied first, since erasing the seat invalidates the iterator while the message below
        // still needs the player.
        RoomPlayer p = it->player;
        // With a time-to-live of 5000 and the clock at 2000, the seat expires at 7000. A negative
        // one keeps the seat without limit, and 0 removes it at once, as does a leave that is not
        // marked inactive.
        if (inactive && r->info.playerTtlMs != 0) {
            it->player.active = false;
            it->session = 0;
            it->expires = r->info.playerTtlMs < 0 ? -1 : clock + r->info.playerTtlMs;
            p.active = false;
        } else {
            r->seats.erase(it);
            p.active = false;
        }
        // Sent after the seat has changed, so the room text shows the new state and the leaving
        // player is not among the receivers.
        tellRoom(*r, "left", {{"player", proto::playerToJson(p)}, {"room", roomJson(*r)}});
        // Must come last: the sweep can erase the room, after which `r` would dangle.
        sweepRoom(r->info.name);
    }
    void sweepRoom(const std::string& name) {
        Room* r = findRoom(name);
        if (!r) return;
        // Inactive seats count as well, so a room waiting for a player to return is not treated as
        // empty.
        if (!r->seats.empty()) {
            r->emptySince = -1;
            return;
        }
        // Only the first sweep of an empty room notes the time. Empty since 1000 with a limit of
        // 500, it goes at 1500; with a limit of 0 it goes in this same call.
        if (r->emptySince < 0) r->emptySince = clock;
        if (clock - r->emptySince >= r->info.emptyRoomTtlMs)
            rooms.erase(
                std::find_if(rooms.begin(), rooms.end(), [&](const Room& x) { return x.info.name == name; }));
    }

    void expire() {
        // The index is not advanced here, because the sweep may erase the current room and move
        // the next one into its place.
        for (std::size_t i = 0; i < rooms.size();) {
            Room& r = rooms[i];
            // A copy, as the room that owns the name may be erased before the comparison below.
            const std::string name = r.info.name;
            for (auto it = r.seats.begin(); it != r.seats.end();) {
                if (!it->player.active && it->expires >= 0 && it->expires <= clock) {
                    RoomPlayer p = it->player;
                    it = r.seats.erase(it);
                    tellRoom(r, "left", {{"player", proto::playerToJson(p)}, {"room", roomJson(r)}});
                } else {
                    ++it;
                }
            }
            sweepRoom(name);
            // Steps on only if the same room is still at this index; otherwise the room that moved
            // in has yet to be looked at.
            if (i < rooms.size() && rooms[i].info.name == name) ++i;
        }
    }

    // ---- messages
    void handle(const std::shared_ptr<Session>& s, std::string_view name, const Json& arg) {
        if (!s->open) return;
        if (name == "auth") return auth(s, arg);
        // Until a user id is set, any message but "auth" is answered with a failure, and the
        // session stays open for another attempt.
        if (s->userId.empty()) {
            post(s, "authFailed", {{"reason", "not authenticated"}});
            return;
        }
        if (name == "joinLobby") return post(s, "lobbyJoined", Json::object());
        if (name == "joinRandom") return joinRandom(s, arg);
        if (name == "createRoom") return create(s, arg);
        if (name == "joinRandomOrCreate") return joinRandomOrCreate(s, arg);
        if (name == "rejoin") return rejoin(s, text(arg, "room"));
        if (name == "setPlayerTtl") return setTtl(*s, arg);
        if (name == "leave") {
            // An object without the key keeps the seat for its time-to-live; an argument that is
            // not an object gives the seat up for good.
            leaveRoom(*s, arg.is_object() && arg.value("inactive", true));
            return post(s, "leftRoom", Json::object());
        }
        if (name == "raise") return raise(*s, arg);
        Log::warning("rooms service: unknown message " + std::string(name));
    }

    void auth(const std::shared_ptr<Session>& s, const Json& arg) {
        const std::string userId = text(arg, "userId");
        const Json params = arg.is_object() ? arg.value("auth", Json::object()) : Json::object();
        const std::string username = text(params, "username");
        const std::string token = text(params, "Token");
        // The first reason that applies is the one reported. With no token check installed, each
        // login that gets that far is refused as an invalid token.
        std::string refusal;
        if (!s->userId.empty())
            refusal = "already authenticated";
        else if (userId.empty() || text(arg, "version").empty())
            refusal = "a user id and a game version are needed";
        else if (!tokenCheck || !tokenCheck(username, token))
            refusal = "invalid token";
        else if (userId != username)
            refusal = "the user id is not the user name the token proves";
        if (!refusal.empty()) {
            // Posted before the drop, so the client hears the reason before its connection closes.
            post(s, "authFailed", {{"reason", refusal}});
            drop(s, "authentication refused", true);
            return;
        }
        // One connection per user id: the older one goes.
        for (auto& [id, other] : std::map<int, std::shared_ptr<Session>>(sessions))
            if (other != s && other->userId == userId) {
                post(other, "kicked", {{"reason", "the same user connected again"}});
                // Dropping the older session turns its seat inactive, if the room keeps seats, and
                // that is the state in which the new session can rejoin it.
                drop(other, "the same user connected again", true);
            }
        s->userId = userId;
        s->appId = text(arg, "appId");
        s->version = text(arg, "version");
        post(s, "authOk", {{"userId", userId}});
    }

    void join(const std::shared_ptr<Session>& s, Room& r, bool rejoining) {
        s->room = r.info.name;
        // The seat is searched by user id, so a returning player gets the old seat and actor
        // number back, even through a random join.
        auto it = std::find_if(r.seats.begin(), r.seats.end(),
                               [&](const Seat& x) { return x.player.userId == s->userId; });
        if (it == r.seats.end()) {
            r.seats.push_back({RoomPlayer{s->userId, r.nextActor++, true}, 0, s->id});
            it = r.seats.end() - 1;
        } else {
            it->player.active = true;
            it->session = s->id;
        }
        // Someone may enter a room that is empty but not yet swept; clearing the mark stops its
        // countdown.
        r.emptySince = -1;
        const Json room = roomJson(r);
        post(s, "joined", {{"room", room}, {"rejoin", rejoining}});
        tellRoom(r, "entered", {{"player", proto::playerToJson(it->player)}, {"room", room}}, s->id);
    }

    void joinRandom(const std::shared_ptr<Session>& s, const Json& arg) {
        if (!s->room.empty()) return post(s, "randomFailed", {{"reason", "already in a room"}});
        std::string error;
        Room* room = matchFor(*s, arg, error);
        // The error is tested before the null room, since matchFor returns null both for an
        // unreadable request and for no match.
        if (!error.empty()) return post(s, "randomFailed", {{"reason", error}});
        if (!room) return post(s, "randomFailed", {{"reason", "no match found"}});
        join(s, *room, false);
    }

    // Join a matching room or create one, in one step: nothing else runs in between.
    void joinRandomOrCreate(const std::shared_ptr<Session>& s, const Json& arg) {
        if (!s->room.empty()) return post(s, "randomFailed", {{"reason", "already in a room"}});
        std::string error;
        Room* room = matchFor(*s, arg, error);
        // An unreadable filter ends here and does not fall through to creating a room.
        if (!error.empty()) return post(s, "randomFailed", {{"reason", error}});
        if (room) return join(s, *room, false);
        create(s, arg.is_object() ? arg.value("create", Json::object()) : Json());
    }

    // The room a random join of `arg` picks, or null; `error` set when `arg` is unreadable.
    Room* matchFor(const Session& s, const Json& arg, std::string& error) {
        const RoomProperties expected = RoomCodec::propertiesFromJson(
            arg.is_object() ? arg.value("expected", Json::object()) : Json(), error);
        if (!error.empty()) return nullptr;
        // A missing limit, or one that is not an integer, becomes 0.
        const int maxPlayers =
            arg.is_object() && arg.contains("maxPlayers") && arg["maxPlayers"].is_number_integer()
                ? arg["maxPlayers"].get<int>()
                : 0;
        std::vector<const RoomInfo*> candidates;
        std::vector<Room*> owners;
        std::vector<RoomInfo> views;
        views.reserve(rooms.size());
        // Players meet only within the same app id and version. Views and owners are filled
        // together, so one index fits both.
        for (auto& r : rooms)
            if (r.appId == s.appId && r.version == s.version) {
                views.push_back(view(r));
                owners.push_back(&r);
            }
        // Addresses are taken only once all views are in place, when nothing can move them any
        // more.
        for (const auto& v : views) candidates.push_back(&v);
        const auto pick = RoomMatching::choose(candidates, expected, maxPlayers);
        return pick ? owners[*pick] : nullptr;
    }

    void create(const std::shared_ptr<Session>& s, const Json& arg) {
        if (!s->room.empty()) return post(s, "createFailed", {{"reason", "already in a room"}});
        std::string error;
        auto options = proto::optionsFromJson(arg, error);
        if (!options) return post(s, "createFailed", {{"reason", error}});
        Room r;
        std::uniform_int_distribution<std::uint32_t> hex;
        // The counter alone makes the name unique within this broker; the suffix, from 0 to 99999,
        // just varies it.
        r.info.name = "room-" + std::to_string(nextRoom++) + "-" + std::to_string(hex(rng) % 100000);
        r.info.properties = options->properties;
        r.info.lobbyKeys = options->lobbyKeys;
        r.info.maxPlayers = options->maxPlayers;
        r.info.playerTtlMs = options->playerTtlMs;
        r.info.emptyRoomTtlMs = options->emptyRoomTtlMs;
        r.info.open = options->open;
        r.info.visible = options->visible;
        r.appId = s->appId;
        r.version = s->version;
        r.publishUserId = options->publishUserId;
        rooms.push_back(std::move(r));
        // Taken after the push, which may have moved the whole vector.
        Room& added = rooms.back();
        added.seats.push_back({RoomPlayer{s->userId, added.nextActor++, true}, 0, s->id});
        s->room = added.info.name;
        const Json room = roomJson(added);
        // The creator hears "created" first and "joined" second, as both go through the same inbox
        // channel in this order.
        post(s, "created", {{"room", room}});
        post(s, "joined", {{"room", room}, {"rejoin", false}});
    }

    void rejoin(const std::shared_ptr<Session>& s, const std::string& name) {
        Room* r = findRoom(name);
        // Only the user's own inactive seat counts, and only while the session is in no room. Once
        // the seat has expired, the request fails like one for an unknown room.
        const bool seated =
            r && s->room.empty() && std::any_of(r->seats.begin(), r->seats.end(), [&](const Seat& x) {
                return x.player.userId == s->userId && !x.player.active;
            });
        if (!seated) return post(s, "rejoinFailed", {{"reason", "no seat in that room"}});
        join(s, *r, true);
    }

    void setTtl(Session& s, const Json& arg) {
        Room* r = s.room.empty() ? nullptr : findRoom(s.room);
        if (!r || !arg.is_object() || !arg.contains("ms") || !arg["ms"].is_number_integer()) return;
        // Anything below -1 becomes -1, the value for no limit. Seats that are already inactive
        // keep the expiry set when their players left.
        r->info.playerTtlMs = std::max<int>(-1, arg["ms"].get<int>());
        tellRoom(*r, "room", {{"room", roomJson(*r)}});
    }

    void raise(Session& s, const Json& arg) {
        Room* r = s.room.empty() ? nullptr : findRoom(s.room);
        if (!r || !arg.is_object()) {
            ++dropped;
            return;
        }
        const bool reliable = arg.value("r", true);
        // Hits reliable events too, and is decided before the random loss, so an event dropped
        // here uses up no random number.
        if (dropNext > 0) {
            --dropNext;
            ++dropped;
            return;
        }
        // The draw lies in [0, 1), so a loss of 1 drops each unreliable event and 0.25 drops those
        // drawn below 0.25. Reliable events skip the draw and do not disturb the sequence.
        if (!reliable && loss > 0 && std::uniform_real_distribution<double>(0, 1)(rng) < loss) {
            ++dropped;
            return;
        }
        // The sender is taken from the session, so a client cannot name another user in its
        // message.
        Json ev = {{"c", arg.value("c", Json())}, {"d", arg.value("d", Json())}, {"s", s.userId}};
        if (delay > 0) {
            // The due time is fixed now: raised at 100 with a delay of 50, the event is due at 150
            // even if the delay is changed later.
            held.push_back({clock + delay, r->info.name, std::move(ev), s.userId});
            return;
        }
        relay(*r, ev, s.userId);
    }
    void relay(Room& r, const Json& ev, const std::string& from) {
        std::shared_ptr<const Json> message;
        // Receivers are chosen at relay time. For a delayed event, players who have left meanwhile
        // miss it and those who have joined since get it.
        for (const auto& seat : r.seats)
            if (seat.player.active && seat.player.userId != from)
                if (auto s = session(seat.session)) {
                    // Made for the first receiver, so an event that nobody hears takes no message
                    // from the pool.
                    if (!message) message = eventMessage(ev);
                    postEvent(s, message);
                }
    }
};

// ---- the link of one client

namespace {

// Holds the broker weakly, so a transport may outlive it; its calls then do nothing, and send()
// returns false.
class BrokerTransport final : public RoomsTransport {
  public:
    BrokerTransport(std::shared_ptr<RoomsBroker::Impl> impl, int id) : impl_(std::move(impl)) {
        // Never opened: it only keeps the handlers until connect() replaces it.
        session_ = std::make_shared<Session>();
        session_->id = id;
    }
    ~BrokerTransport() override {
        if (auto impl = impl_.lock()) impl->drop(session_, "", false);
    }
    void setHandlers(Handlers handlers) override { session_->handlers = std::move(handlers); }
    void connect() override {
        auto impl = impl_.lock();
        if (!impl || session_->open) return;
        // A new session each time, as a new network connection would be.
        auto handlers = session_->handlers;
        // Letting go of the old session also discards whatever was still queued for it, so a new
        // connection does not receive messages of the previous one.
        session_ = std::make_shared<Session>();
        session_->id = impl->nextSession++;
        session_->handlers = std::move(handlers);
        impl->connect(session_);
    }
    void close() override {
        if (auto impl = impl_.lock()) impl->drop(session_, "closed by the client", true);
    }
    bool send(std::string_view name, const nlohmann::ordered_json& arg) override {
        auto impl = impl_.lock();
        if (!impl || !session_->open) return false;
        // Handled before send() returns, but the replies wait in the inbox, so no handler runs
        // inside this call.
        impl->handle(session_, name, arg);
        return true;
    }
    bool isOpen() const override { return session_->open; }
    // connect() either opens the session at once or leaves it closed, so there is no stage in
    // between. isOpen() can be true before the open handler has run.
    bool isConnecting() const override { return false; }

  private:
    std::weak_ptr<RoomsBroker::Impl> impl_;
    std::shared_ptr<Session> session_;
};

}  // namespace

RoomsBroker::RoomsBroker() : impl_(std::make_shared<Impl>()) {}
RoomsBroker::~RoomsBroker() = default;

std::unique_ptr<RoomsTransport> RoomsBroker::makeTransport() {
    return std::make_unique<BrokerTransport>(impl_, impl_->nextSession++);
}

RoomsClient::TransportFactory RoomsBroker::factory() {
    // Captures the broker by plain pointer, so the factory must not be called after the broker is
    // destroyed.
    return [this] { return makeTransport(); };
}

void RoomsBroker::setTokenCheck(TokenCheck check) {
    impl_->tokenCheck = std::move(check);
}

// Going offline closes the sessions but keeps rooms and seats, subject to their time limits.
// Coming back online reconnects nobody; clients have to connect again.
void RoomsBroker::setOnline(bool online) {
    impl_->online = online;
    if (!online)
        for (auto& [id, s] : std::map<int, std::shared_ptr<Session>>(impl_->sessions))
            impl_->drop(s, "the service went offline", true);
}

void RoomsBroker::advance(std::int64_t ms) {
    auto& d = *impl_;
    d.clock += std::max<std::int64_t>(0, ms);
    std::vector<Held> due;
    // Moving an element out inside the test is fine because the same call removes it. Due events
    // keep the order in which they were raised.
    std::erase_if(d.held, [&](Held& h) {
        if (h.due > d.clock) return false;
        due.push_back(std::move(h));
        return true;
    });
    // An event whose room has gone is discarded here and not added to the dropped count.
    for (auto& h : due)
        if (Room* r = d.findRoom(h.room)) d.relay(*r, h.ev, h.from);
    // Runs after the relay, so receivers get a due event before any "left" message caused by the
    // same step.
    d.expire();
}

std::int64_t RoomsBroker::now() const {
    return impl_->clock;
}
void RoomsBroker::dropNextEvents(int n) {
    impl_->dropNext = std::max(0, n);
}
void RoomsBroker::setEventDelay(std::int64_t ms) {
    impl_->delay = std::max<std::int64_t>(0, ms);
}

void RoomsBroker::setUnreliableLoss(double fraction, std::uint32_t seed) {
    // Seeding again restarts the sequence, so the same seed and the same calls lose the same
    // events.
    impl_->loss = std::clamp(fraction, 0.0, 1.0);
    impl_->rng.seed(seed);
}

// Acts like a lost connection: the seat stays for its time-to-live and the user can rejoin.
void RoomsBroker::disconnectUser(const std::string& userId) {
    for (auto& [id, s] : std::map<int, std::shared_ptr<Session>>(impl_->sessions))
        if (s->userId == userId) impl_->drop(s, "connection lost", true);
}

void RoomsBroker::injectEvent(const std::string& room, const std::string& from, std::uint8_t code,
                              const RoomValue& content) {
    // Goes straight to the relay, past the drop count, loss and delay. The sender need not hold a
    // seat, and an unknown room is ignored.
    if (Room* r = impl_->findRoom(room))
        impl_->relay(*r, {{"c", code}, {"d", RoomCodec::toBase64(RoomCodec::encode(content))}, {"s", from}},
                     from);
}

std::vector<RoomInfo> RoomsBroker::rooms() const {
    std::vector<RoomInfo> out;
    for (const auto& r : impl_->rooms) out.push_back(impl_->view(r));
    return out;
}

std::uint64_t RoomsBroker::droppedEvents() const {
    return impl_->dropped;
}

}  // namespace engine

/*
 * Keeps one client's connection, current room and events in step with the service. connect() makes
 * the transport on first use, and its callbacks move state_ from Connecting through Authenticating
 * to Ready; a close brings it back to Disconnected. Requests other than the authentication pass
 * through send(), which refuses them before Ready. Answers arrive in onMessage(), which refreshes
 * room_ before it raises a signal about that room. lastRoom_ outlives room_ when the connection
 * drops, which is what lets reconnectAndRejoin() return there.
 */
#include "engine/rooms/RoomsClient.h"

#include "engine/core/Log.h"
#include "engine/rooms/RoomCodec.h"
#include "engine/rooms/RoomsProtocol.h"
#include "engine/rooms/SocketIoRoomsTransport.h"

namespace engine {

using Json = nlohmann::ordered_json;
namespace proto = rooms_protocol;

namespace {

// The view points into `j` and must not outlive it. A non-object, a missing key and a value that
// is not a string all give an empty view, so callers cannot tell them apart.
std::string_view textView(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                            : std::string_view();
}

std::string textField(const Json& j, const char* key) {
    return std::string(textView(j, key));
}

}  // namespace

RoomsClient::RoomsClient(RoomsSettings settings, TransportFactory factory)
    : settings_(std::move(settings)), factory_(std::move(factory)) {}

RoomsClient::~RoomsClient() {
    *alive_ = false;
}

// The service sees new values at the next onOpen(), but onMessage() and onEvent() compare against
// the new user id at once.
void RoomsClient::setAuth(RoomsAuthValues auth) {
    auth_ = std::move(auth);
}

// The transport is made once and kept across reconnects, so later calls return early and the
// settings are copied only here. A factory, when given, takes precedence over the socket settings.
void RoomsClient::ensureTransport() {
    if (transport_) return;
    if (factory_) {
        transport_ = factory_();
    } else {
        SocketIoSettings s;
        s.url = settings_.url;
        s.nsp = settings_.nsp;
        s.caFile = settings_.caFile;
        s.allowPlainWs = settings_.allowPlainWs;
        s.busyPoll = settings_.busyPoll;
        transport_ = std::make_unique<SocketIoRoomsTransport>(std::move(s));
    }
    std::weak_ptr<bool> alive = alive_;
    transport_->setHandlers({
        [this, alive] {
            if (auto a = alive.lock(); a && *a) onOpen();
        },
        [this, alive](const std::string& reason) {
            if (auto a = alive.lock(); a && *a) onClose(reason);
        },
        [this, alive](const std::string& name, const Json& arg) {
            if (auto a = alive.lock(); a && *a) onMessage(name, arg);
        },
    });
}

bool RoomsClient::connect() {
    if (state_ != RoomsState::Disconnected) return false;
    if (auth_.userId.empty()) {
        Log::warning("rooms: connect without a user id");
        return false;
    }
    if (!factory_ && settings_.url.empty()) {
        Log::warning("rooms: connect without a service address");
        return false;
    }
    ensureTransport();
    // Set before the call, because a transport that opens at once would run onOpen() inside
    // connect() and its Authenticating state would then be overwritten.
    state_ = RoomsState::Connecting;
    transport_->connect();
    return true;
}

// Leaves state_ and room_ alone: onClose() resets them when the transport reports the close.
// Clearing rejoinPending_ keeps a later connect() from rejoining by itself.
void RoomsClient::disconnect() {
    rejoinPending_ = false;
    if (transport_ && state_ != RoomsState::Disconnected) transport_->close();
}

// Sends the rejoin now when Ready; otherwise leaves rejoinPending_ set for the "authOk" branch of
// onMessage() to pick up, starting a connection first if there is none.
bool RoomsClient::reconnectAndRejoin() {
    if (lastRoom_.empty()) {
        Log::warning("rooms: no room to rejoin");
        return false;
    }
    if (room_) return false;  // still in it
    rejoinPending_ = true;
    if (state_ == RoomsState::Ready) {
        rejoinPending_ = false;
        return send("rejoin", {{"room", lastRoom_}}, "rejoin", false);
    }
    if (state_ == RoomsState::Disconnected) return connect();
    return true;  // the rejoin follows the authentication under way
}

void RoomsClient::onOpen() {
    state_ = RoomsState::Authenticating;
    Json params = Json::object();
    for (const auto& [k, v] : auth_.parameters) params[k] = v;
    Json auth = {{"appId", settings_.appId},
                 {"region", settings_.region},
                 {"version", settings_.gameVersion},
                 {"userId", auth_.userId},
                 {"auth", std::move(params)}};
    // Goes straight to the transport, since send() refuses everything until the state is Ready.
    if (!transport_->send("auth", auth)) Log::warning("rooms: could not send the authentication");
}

void RoomsClient::onClose(const std::string& reason) {
    // A second close report ends here, so subscribers hear of one disconnection once.
    if (state_ == RoomsState::Disconnected) return;
    state_ = RoomsState::Disconnected;
    room_.reset();
    Log::info("rooms: disconnected (" + reason + ")");
    // Raised last, so a subscriber already finds the state Disconnected and may call connect()
    // from its handler.
    disconnected.raise(reason);
}

// Replaces room_ as a whole, or leaves it untouched when the message cannot be used. With
// `sameRoom` the message may only refresh the room the client is in, never put it into one.
bool RoomsClient::updateRoom(const Json& arg, const char* what, bool sameRoom) {
    std::string error;
    const Json* j = arg.is_object() && arg.contains("room") ? &arg["room"] : nullptr;
    auto room = j ? proto::roomFromJson(*j, error) : std::nullopt;
    if (!room) {
        Log::warning(std::string("rooms: dropped a ") + what +
                     " message: " + (error.empty() ? "no room" : error));
        return false;
    }
    if (sameRoom && (!room_ || room_->name != room->name))
        return false;  // news of a room this client has left
    // A room can be read and still leave text in `error`; that is logged and the room is used.
    if (!error.empty()) Log::warning("rooms: " + error);
    room_ = std::move(*room);
    return true;
}

void RoomsClient::onMessage(const std::string& name, const Json& arg) {
    ++stats_.messagesReceived;
    if (name == "ev") return onEvent(arg);
    if (name == "authOk") {
        if (state_ != RoomsState::Authenticating) return;
        state_ = RoomsState::Ready;
        // A pending rejoin takes the place of readyToMatch, so subscribers are not told to start
        // matching while the rejoin is on its way. The state is already Ready here, as send()
        // requires.
        if (rejoinPending_) {
            rejoinPending_ = false;
            send("rejoin", {{"room", lastRoom_}}, "rejoin", false);
            return;
        }
        // Raised only when no rejoin was waiting.
        readyToMatch.raise();
    } else if (name == "authFailed" || name == "kicked") {
        // Only logs; state_ changes when the transport reports the close.
        Log::warning(
            "rooms: " +
            std::string(name == "kicked" ? "the service ended the session: " : "authentication refused: ") +
            textField(arg, "reason"));
    } else if (name == "lobbyJoined") {
        lobbyJoined.raise();
    } else if (name == "randomFailed") {
        randomJoinFailed.raise(textField(arg, "reason"));
    } else if (name == "created") {
        if (!updateRoom(arg, "created")) return;
        createdRoom_ = room_->name;
        roomCreated.raise();
    } else if (name == "createFailed") {
        Log::warning("rooms: room creation refused: " + textField(arg, "reason"));
        roomCreateFailed.raise(textField(arg, "reason"));
    } else if (name == "joined") {
        if (!updateRoom(arg, "joined")) return;
        // Having created room A and then joined room B, the client no longer counts as the
        // creator; joining A itself keeps the mark.
        if (createdRoom_ && *createdRoom_ != room_->name) createdRoom_.reset();
        lastRoom_ = room_->name;
        roomJoined.raise();
    } else if (name == "rejoinFailed") {
        Log::warning("rooms: rejoin refused: " + textField(arg, "reason"));
        rejoinFailed.raise(textField(arg, "reason"));
    } else if (name == "room") {
        updateRoom(arg, "room", true);
    } else if (name == "entered" || name == "left") {
        if (!updateRoom(arg, name.c_str(), true)) return;
        const RoomPlayer p = proto::playerFromJson(arg.is_object() ? arg.value("player", Json()) : Json());
        // The client's own arrival or departure refreshes room_ but raises no signal.
        if (p.userId == auth_.userId) return;
        if (name == "entered")
            playerEntered.raise(p);
        else
            playerLeft.raise(p);
    } else if (name == "leftRoom") {
        room_.reset();
    }
}

void RoomsClient::onEvent(const Json& arg) {
    auto drop = [this](const std::string& why) {
        ++stats_.eventsDropped;
        Log::warning("rooms: dropped an event: " + why);
    };
    const auto code = arg.is_object() ? arg.find("c") : arg.end();
    // Requires an unsigned number up to 255 so that the later cast to a byte cannot wrap: 260
    // would otherwise pass as code 4.
    if (code == arg.end() || !code->is_number_unsigned() || code->get<std::uint64_t>() > 255)
        return drop("no byte code");
    const std::string_view sender = textView(arg, "s");
    const RoomPlayer* p = nullptr;  // (the sender's id is looked up as it is, not copied)
    if (room_)
        for (const RoomPlayer& q : room_->players)
            if (q.userId == sender) {
                p = &q;
                break;
            }
    // With no current room `p` stays null, so events that arrive after leaving are dropped here as
    // well.
    if (!p || !p->active || sender == auth_.userId)
        return drop("sender \"" + std::string(sender) + "\" is not another player here");
    const std::string_view text = textView(arg, "d");
    // Checked before decoding, so oversized text costs no work. The formula is the padded base64
    // length: a limit of 10 bytes would allow (10 + 2) / 3 * 4 = 16 characters.
    if (text.size() > (kMaxEventContentBytes + 2) / 3 * 4)
        return drop("content of " + std::to_string(text.size()) + " base64 characters is too large");
    // The bytes, and the event of each code, are kept from one event to the next: a stream of events
    // (each code with contents of one shape) is taken in without allocating. A subscriber that drains the
    // inbox again gets events of its own.
    if (!RoomCodec::fromBase64(text, received_)) return drop("content is not base64");
    const auto c = static_cast<std::uint8_t>(code->get<std::uint64_t>());
    std::optional<RoomEvent> nested;
    auto& kept = events_[c];
    if (!delivering_ && !kept) kept = std::make_unique<RoomEvent>();
    // While a delivery is running, the kept event may still be in a subscriber's hands, so a
    // nested event is decoded into a local one instead of overwriting it.
    RoomEvent& e = delivering_ ? nested.emplace() : *kept;
    std::string error;
    // A failed decode leaves the content unspecified, so the event is dropped before anyone sees
    // it; the next event of this code decodes over it.
    if (!RoomCodec::decodeInto(received_, e.content, error)) return drop("content: " + error);
    e.code = c;
    e.sender.assign(sender);
    ++stats_.eventsReceived;
    const bool outer = !delivering_;
    delivering_ = true;
    const std::weak_ptr<bool> alive = alive_;  // a subscriber may destroy this client
    eventReceived.raise(e);                    // (raise catches what a subscriber throws)
    if (outer && !alive.expired()) delivering_ = false;
}

// Ready is reached only by way of connect(), which has made the transport, so transport_ needs no
// null check after the state test.
bool RoomsClient::send(std::string_view name, const Json& arg, const char* what, bool needRoom) {
    if (state_ != RoomsState::Ready) {
        Log::warning(std::string("rooms: ") + what + " while not connected");
        return false;
    }
    if (needRoom && !room_) {
        Log::warning(std::string("rooms: ") + what + " while in no room");
        return false;
    }
    return transport_->send(name, arg);
}

bool RoomsClient::joinLobby() {
    return send("joinLobby", Json::object(), "join lobby", false);
}

bool RoomsClient::joinRandomRoom(const RoomProperties& expected, int expectedMaxPlayers) {
    if (room_) {
        Log::warning("rooms: random join while in a room");
        return false;
    }
    Json props;
    std::string error;
    // Converted before sending, so a property that has no JSON form refuses the whole request and
    // nothing goes out.
    if (!RoomCodec::propertiesToJson(expected, props, error)) {
        Log::warning("rooms: random join: " + error);
        return false;
    }
    return send("joinRandom", {{"expected", std::move(props)}, {"maxPlayers", expectedMaxPlayers}},
                "random join", false);
}

bool RoomsClient::createRoom(const RoomOptions& options) {
    if (room_) {
        Log::warning("rooms: create room while in a room");
        return false;
    }
    Json j;
    std::string error;
    if (!proto::optionsToJson(options, j, error)) {
        Log::warning("rooms: create room: " + error);
        return false;
    }
    return send("createRoom", j, "create room", false);
}

bool RoomsClient::joinRandomOrCreateRoom(const RoomProperties& expected, const RoomOptions& create,
                                         int expectedMaxPlayers) {
    if (room_) {
        Log::warning("rooms: random join while in a room");
        return false;
    }
    Json props, options;
    std::string error;
    // Both parts must convert; the first failure stops the check, so `error` describes that one.
    if (!RoomCodec::propertiesToJson(expected, props, error) ||
        !proto::optionsToJson(create, options, error)) {
        Log::warning("rooms: random join or create: " + error);
        return false;
    }
    return send(
        "joinRandomOrCreate",
        {{"expected", std::move(props)}, {"maxPlayers", expectedMaxPlayers}, {"create", std::move(options)}},
        "random join or create", false);
}

bool RoomsClient::setPlayerTtl(int ms) {
    if (!send("setPlayerTtl", {{"ms", ms}}, "set player time-to-live", true)) return false;
    // Updated without waiting for the service, because leaveRoom() reads this value to decide
    // whether a rejoin stays possible.
    room_->playerTtlMs = ms;
    return true;
}

bool RoomsClient::leaveRoom(bool becomeInactive) {
    if (!send("leave", {{"inactive", becomeInactive}}, "leave room", true)) return false;
    // Must run before room_ is reset. The room is remembered only if the seat is kept: leaving as
    // inactive with 120000 or -1 keeps lastRoom_, with 0 clears it.
    if (!becomeInactive || room_->playerTtlMs == 0) lastRoom_.clear();
    // Cleared without waiting for "leftRoom", so a new join or create is accepted at once, and
    // late news of the old room fails the same-room check in updateRoom().
    room_.reset();
    createdRoom_.reset();
    return true;
}

// The pointer refers into room_ and is good only until the next room update, leave or close.
const RoomValue* RoomsClient::roomProperty(const std::string& key) const {
    return room_ ? room_->properties.find(key) : nullptr;
}

bool RoomsClient::raiseEvent(std::uint8_t code, const RoomValue& content, RoomDelivery delivery) {
    // By code, 4 goes out unreliably and 9 reliably; an explicit delivery overrides the code.
    const bool reliable = delivery == RoomDelivery::Reliable ||
                          (delivery == RoomDelivery::ByCode && sentReliablyByDefault(code));
    std::string& bytes = encoded_;  // kept: no allocation per event once the match runs
    bytes.clear();
    RoomCodec::encodeInto(content, bytes);
    if (bytes.size() > kMaxEventContentBytes) {
        Log::warning("rooms: refused to raise event " + std::to_string(code) + ": its content takes " +
                     std::to_string(bytes.size()) + " bytes, over the limit of " +
                     std::to_string(kMaxEventContentBytes));
        return false;
    }
    // One message, refilled for each event (its members keep their order and their storage).
    Json& j = raising_;
    // Built on the first event only. "d" must start as a string, because get_ref<std::string&>()
    // below throws for any other kind.
    if (!j.is_object()) j = {{"c", code}, {"d", ""}, {"r", reliable}};
    j["c"] = code;
    RoomCodec::toBase64(bytes, j["d"].get_ref<std::string&>());
    j["r"] = reliable;
    if (!send("raise", j, "raise event", true)) return false;
    // Counts only events the transport accepted.
    ++stats_.eventsSent;
    return true;
}

}  // namespace engine

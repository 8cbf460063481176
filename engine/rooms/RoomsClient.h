#pragma once
// Client of the realtime rooms service: connects with custom authentication, matches into rooms by typed
// properties, and relays small typed events to the room's other players. Call it from the main thread;
// its notifications arrive there too, in arrival order, while the frame loop drains the inbox.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MulticastEvent.h"
#include "engine/rooms/RoomTypes.h"
#include "engine/rooms/RoomsTransport.h"

namespace engine {

struct RoomsSettings {
    std::string
        url;  ///< the service's Socket.IO endpoint, wss://host:port/socket.io/?EIO=4&transport=websocket
    std::string nsp = "/rooms";       ///< the service's namespace on that endpoint
    std::string caFile;               ///< extra trusted CAs (tests)
    bool allowPlainWs = false;        ///< permit ws:// to loopback (tests)
    std::string appId;                ///< the application's id at the service
    std::string region;               ///< the service region to use
    std::string gameVersion = "0.1";  ///< rooms of other versions never meet
    std::chrono::microseconds busyPoll{
        0};  ///< the link's I/O thread polls this long after work (SocketIoSettings)
};

enum class RoomsState {
    Disconnected,
    Connecting,      ///< the link is being set up
    Authenticating,  ///< the link is up, the service checks the credentials
    Ready,           ///< connected and ready to match
};

class RoomsClient {
  public:
    using TransportFactory = std::function<std::unique_ptr<RoomsTransport>()>;

    /// Over Socket.IO to namespace `settings.nsp` of `settings.url`, unless `factory` makes the link (the
    /// in-process service).
    explicit RoomsClient(RoomsSettings settings, TransportFactory factory = {});
    ~RoomsClient();
    RoomsClient(const RoomsClient&) = delete;
    RoomsClient& operator=(const RoomsClient&) = delete;

    // ---- connection
    /// Credentials used from the next connect on; the user id is also this player's id in rooms.
    void setAuth(RoomsAuthValues auth);
    void setGameVersion(std::string version) { settings_.gameVersion = std::move(version); }
    const std::string& userId() const { return auth_.userId; }
    /// Starts connecting; false (nothing done) when connected, connecting, or without a user id or address.
    bool connect();
    /// True from the link's set-up until it ends (authenticating or ready).
    bool isConnected() const { return state_ == RoomsState::Authenticating || state_ == RoomsState::Ready; }
    bool isConnectedAndReady() const { return state_ == RoomsState::Ready; }
    RoomsState state() const { return state_; }
    /// Ends the connection; "disconnected" follows. The last room is kept for a rejoin.
    void disconnect();
    /// Connects again if needed and rejoins the last room; false when there is no room to rejoin.
    bool reconnectAndRejoin();

    // ---- rooms
    bool joinLobby();
    /// Joins the oldest open, visible, not full room whose lobby-listed properties equal `expected`.
    bool joinRandomRoom(const RoomProperties& expected, int expectedMaxPlayers = 0);
    /// Creates a room with a name the service assigns and joins it.
    bool createRoom(const RoomOptions& options);
    /// Joins a room as joinRandomRoom does, or when none matches creates one with `create` (roomCreated, then
    /// roomJoined), in one step at the service: two players asking at once meet in one room.
    bool joinRandomOrCreateRoom(const RoomProperties& expected, const RoomOptions& create,
                                int expectedMaxPlayers = 0);
    /// Sets the current room's player time-to-live.
    bool setPlayerTtl(int ms);
    /// Leaves the current room; as an inactive player the seat is kept for the room's player time-to-live.
    bool leaveRoom(bool becomeInactive = true);
    /// The current room, null when in none.
    const RoomInfo* currentRoom() const { return room_ ? &*room_ : nullptr; }
    /// Players holding a seat in the current room (active, and away within their time-to-live); 0 in none.
    int playerCount() const { return room_ ? room_->playerCount() : 0; }
    /// The current room's property, null when absent or in no room.
    const RoomValue* roomProperty(const std::string& key) const;
    /// True when this client created the current room.
    bool isRoomCreator() const { return createdRoom_ && room_ && *createdRoom_ == room_->name; }

    // ---- events
    /// The largest event content, encoded: the game's largest event (a ball snapshot) takes under 1 KiB.
    /// Larger contents are neither raised nor accepted.
    static constexpr std::size_t kMaxEventContentBytes = 64 * 1024;
    /// Raises `code` with `content` to the room's other players; false when in no room or the content is too
    /// large.
    bool raiseEvent(std::uint8_t code, const RoomValue& content,
                    RoomDelivery delivery = RoomDelivery::ByCode);

    // ---- notifications (main thread, in arrival order)
    MainThreadEvent<> readyToMatch;
    MainThreadEvent<> lobbyJoined;
    MainThreadEvent<const std::string&> randomJoinFailed;  ///< the reason
    MainThreadEvent<> roomCreated;                         ///< before roomJoined, for the creator only
    MainThreadEvent<const std::string&> roomCreateFailed;
    MainThreadEvent<> roomJoined;  ///< also after a rejoin
    MainThreadEvent<const std::string&> rejoinFailed;
    MainThreadEvent<const RoomPlayer&> playerEntered;  ///< another player joined or came back
    MainThreadEvent<const RoomPlayer&> playerLeft;     ///< another player went away or left for good
    MainThreadEvent<const std::string&> disconnected;  ///< any cause, with the reason
    MainThreadEvent<const RoomEvent&> eventReceived;

    // ---- figures
    struct Stats {
        std::uint64_t messagesReceived = 0;  ///< service messages handled
        std::uint64_t eventsReceived = 0;    ///< events passed to eventReceived
        std::uint64_t eventsDropped = 0;     ///< events refused: unknown sender, bad content
        std::uint64_t eventsSent = 0;
    };
    const Stats& stats() const { return stats_; }

  private:
    void onOpen();
    void onClose(const std::string& reason);
    void onMessage(const std::string& name, const nlohmann::ordered_json& arg);
    void onEvent(const nlohmann::ordered_json& arg);
    /// Takes the room of a message; with `sameRoom`, only news of the current room.
    bool updateRoom(const nlohmann::ordered_json& arg, const char* what, bool sameRoom = false);
    bool send(std::string_view name, const nlohmann::ordered_json& arg, const char* what, bool needRoom);
    void ensureTransport();

    RoomsSettings settings_;
    TransportFactory factory_;
    std::unique_ptr<RoomsTransport> transport_;
    RoomsAuthValues auth_;
    RoomsState state_ = RoomsState::Disconnected;
    std::optional<RoomInfo> room_;
    std::optional<std::string> createdRoom_;
    std::string lastRoom_;
    bool rejoinPending_ = false;
    Stats stats_;
    // Kept from one event to the next (their storage reused).
    std::string encoded_;                                 ///< the content raised, encoded
    nlohmann::ordered_json raising_;                      ///< the "raise" message
    std::string received_;                                ///< the content received, decoded from base64
    std::array<std::unique_ptr<RoomEvent>, 256> events_;  ///< by code: the event handed to eventReceived
    bool delivering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine

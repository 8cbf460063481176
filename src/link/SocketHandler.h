#pragma once
// The one link to the game server: sends every request envelope as Socket.IO event "req", raises every
// "res" envelope on OnSocketResponse, keeps the link alive with the "hb" heartbeat and reconnects while it
// is down, showing the "Restoring Network" notice. Lives for the whole run; first instance wins.
//
// Timings (real time): Create retries every 1 s without network; Init 1 s after Create; Connect 1 s after
// Init; the heartbeat starts 5 s after Init and sends "hb" every 3 s while connected (every 1 s it looks
// again while not), closing the link after two unanswered ones; the reconnect check runs 1 s after Init and
// then every 2 s, one routine at a time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "link/SocketLinkClient.h"
#include "shell/SharedEnums.h"

class SocketHandler : public engine::Singleton<SocketHandler> {
  public:
    static constexpr double kCreateRetrySeconds = 1.0;
    static constexpr double kInitDelaySeconds = 1.0;
    static constexpr double kConnectDelaySeconds = 1.0;
    static constexpr double kFirstHeartbeatSeconds = 5.0;
    static constexpr double kHeartbeatSeconds = 3.0;
    static constexpr double kIdleHeartbeatSeconds = 1.0;
    static constexpr int kMissesBeforeClose = 2;
    static constexpr double kReconnectFirstSeconds = 1.0;
    static constexpr double kReconnectSeconds = 2.0;
    static constexpr double kMaintenanceWaitSeconds = 1.0;
    static constexpr double kOfflineWaitSeconds = 2.0;

    /// Makes the Socket.IO client at the first Create; the engine's client when unset (tests set it).
    static inline std::function<std::unique_ptr<SocketLinkClient>()> MakeClient;

    /// Raised with each received envelope.
    static inline engine::StaticEvent<const engine::Json&> OnSocketResponse;

    SocketState _socketState = SocketState::None;
    std::int32_t pingMissCounter = 0;
    /// Set by "open", consumed by the next frame's pause-marker check.
    bool socketopen = false;
    /// An "hb" answer arrived since the last "hb" went out.
    bool isPongReceived = false;

    void Awake() override;
    void Update() override;

    /// Starts (or restarts) the link: a new attempt at the configured address; the handlers, the heartbeat
    /// and the reconnect check are set up once per run.
    void Create();
    /// Registers the handlers and starts the heartbeat and the reconnect check (once), then connects.
    void Init();
    /// Asks the client to connect unless the link is connected.
    void Connect();
    /// True while the state is Open or Running.
    bool IsConnected() const;
    /// Leaves the server when connected; the state follows the client's "close".
    void CloseSocket();
    /// Logs the envelope (masked) and emits it as "req"; logged as dropped when the link is down. A NaN or
    /// infinite number goes out as 0, logged.
    void SendData(const engine::Json& envelope);
    /// The one way every screen sends a request: SendData on the link when there is one, else the
    /// envelope is dropped and logged (masked).
    static void Send(const engine::Json& envelope);
    /// How many requests of that name have gone out to the server (the runner's "wait sent").
    std::int64_t SentCount(std::string_view en) const;

    /// The client in use (tests).
    SocketLinkClient* client() const { return socket.get(); }

  private:
    void TestOpen();
    void TestError(const std::string& reason);
    void TestClose(const std::string& reason);
    void TestResponse(const engine::Json& arg);
    void OnReceivePong();

    engine::Routine CheckPingTimeOut();
    void checkandreconnectsocket();
    engine::Routine CheckAndReConnectSocket();
    void ShowRestoringNetwork();
    void OnServerProbed(bool reachable);

    std::unique_ptr<SocketLinkClient> socket;
    bool initialised_ = false;
    bool awaitingPong_ = false;  ///< an "hb" went out on this connection and no answer has come yet
    engine::RoutineHandle reconnecting_;
    std::map<std::string, std::int64_t, std::less<>> sent_;
};

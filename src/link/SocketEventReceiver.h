#pragma once
// The dispatcher of every server message: reads the envelope's event name, finds the row a subsystem added
// for it (shell/Routes.h) and runs it; holds whole messages in pending lists for the rows that wait for a
// screen, and replays a list when that screen starts. A message without a row, or whose row's screen is
// absent, is dropped with a log line. Listens on SocketHandler::OnSocketResponse while enabled. Lives for
// the whole run.

#include <cstddef>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/Routes.h"

class SocketEventReceiver : public engine::Singleton<SocketEventReceiver, engine::SingletonRule::Overwrite>,
                            public RouteHost {
  public:
    /// Most messages a pending list holds; the oldest is dropped (and logged) to make room.
    static constexpr std::size_t kPendingLimit = 256;

    void OnEnable() override;
    void OnDisable() override;

    /// Handles one envelope (from the link, or replayed by a starting screen).
    void ReceiveData(const engine::Json& message);

    /// Appends the whole message to a pending list, dropping the oldest beyond kPendingLimit.
    static void Hold(engine::Json& list, const engine::Json& message, std::string_view listName);
    /// The one replay of every pending list: takes the list as it stands and empties it, then passes its
    /// messages, oldest first, to the dispatcher. A message held again meanwhile stays in the list for the
    /// next replay. Without a dispatcher the messages stay held (logged).
    static void Replay(engine::Json& list);

    // RouteHost.
    engine::Component& Owner() override { return *this; }
    void Hold(const HeldList& list, const engine::Json& message) override;
    void Drop(std::string_view event, std::string_view why) override;
};

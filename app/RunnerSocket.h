#pragma once
// The runner's connection to the game server given by --server: the engine's Socket.IO client, connected
// by "socket connect". What arrives ("open", "close", "error", events "res" and "hb") goes to the log;
// console commands show the state, connect, close, wait for a state and emit events.

#include <memory>
#include <string>

#include "engine/net/SocketIoClient.h"

namespace ventro {

class Console;

class RunnerSocket {
  public:
    /// The Socket.IO endpoint of a base-server URL: http(s)://host[:port][/...] or ws(s)://host[:port][/...]
    /// gives ws(s)://host[:port]/socket.io/?EIO=4&transport=websocket. Empty with `error` set otherwise.
    static std::string endpointOf(const std::string& serverUrl, std::string& error);

    explicit RunnerSocket(engine::SocketIoSettings settings);
    ~RunnerSocket();
    RunnerSocket(const RunnerSocket&) = delete;
    RunnerSocket& operator=(const RunnerSocket&) = delete;

    /// Adds the "socket" and "emit" commands.
    void installCommands(Console& console);
    void connect() { client_.connect(); }

  private:
    /// The client is in `want` (open or closed) and the main thread has been told so: an open has been
    /// reported (its sid known), or everything before the close has reached its handlers.
    bool reached(engine::SocketIoState want) const;

    engine::SocketIoClient client_;
    bool toldOpen_ = false;  ///< an open reported on the main thread, not yet followed by its close
};

}  // namespace ventro

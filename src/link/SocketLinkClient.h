#pragma once
// What the socket link needs of a Socket.IO client: its address, connect, close, emit and the callbacks,
// all on the main thread. The engine's client serves the app (SocketIoLinkClient); tests put a scripted one
// in its place.

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

class SocketLinkClient {
  public:
    using EventHandler = std::function<void(const engine::Json& arg)>;
    using TextHandler = std::function<void(const std::string& reason)>;

    virtual ~SocketLinkClient() = default;

    /// Address used from the next connect on.
    virtual void setUrl(const std::string& url) = 0;
    /// Handler of the server event `name` (replaces an earlier one).
    virtual void on(const std::string& name, EventHandler handler) = 0;
    /// Called once the server has accepted the connection.
    virtual void onOpen(std::function<void()> handler) = 0;
    virtual void onClose(TextHandler handler) = 0;
    virtual void onError(TextHandler handler) = 0;
    /// Starts one connection attempt; nothing while one is under way or the client is connected.
    virtual void connect() = 0;
    /// Leaves the server; "close" follows.
    virtual void close() = 0;
    /// Emits the event; false when it could not be sent.
    virtual bool emit(std::string_view name, const engine::Json& arg) = 0;
};

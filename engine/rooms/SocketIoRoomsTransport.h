#pragma once
// The rooms link over the engine's Socket.IO client: one Socket.IO event per message.

#include <memory>

#include "engine/net/SocketIoClient.h"
#include "engine/rooms/RoomsTransport.h"

namespace engine {

class SocketIoRoomsTransport final : public RoomsTransport {
  public:
    /// `settings.url` is the service's Socket.IO URL and `settings.nsp` its namespace; callbacks come through
    /// inbox channel Rooms.
    explicit SocketIoRoomsTransport(SocketIoSettings settings);

    void setHandlers(Handlers handlers) override;
    void connect() override { client_.connect(); }
    void close() override { client_.close(); }
    bool send(std::string_view name, const nlohmann::ordered_json& arg) override {
        return client_.emit(name, arg);
    }
    bool isOpen() const override { return client_.state() == SocketIoState::Open; }
    bool isConnecting() const override { return client_.state() == SocketIoState::Connecting; }

  private:
    static SocketIoSettings onRoomsChannel(SocketIoSettings settings);
    SocketIoClient client_;
};

}  // namespace engine

#pragma once
// The link's client on the engine's Socket.IO client. TLS trusts the system's authorities plus the web
// requests' extra CA file; plain ws:// only to loopback, and only when the web requests allow plain http
// to loopback (test servers).

#include <memory>

#include "link/SocketLinkClient.h"

namespace engine {
class SocketIoClient;
}

class SocketIoLinkClient final : public SocketLinkClient {
  public:
    SocketIoLinkClient();
    ~SocketIoLinkClient() override;

    void setUrl(const std::string& url) override;
    void on(const std::string& name, EventHandler handler) override;
    void onOpen(std::function<void()> handler) override;
    void onClose(TextHandler handler) override;
    void onError(TextHandler handler) override;
    void connect() override;
    void close() override;
    bool emit(std::string_view name, const engine::Json& arg) override;

  private:
    std::unique_ptr<engine::SocketIoClient> client_;
};

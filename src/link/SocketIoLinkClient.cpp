/*
 * Forwards the link's calls one to one to an engine::SocketIoClient that it owns for its whole
 * life. The connection settings are copied once, at construction, from the main HttpClient, so a
 * later change of those web settings does not reach an existing client.
 */
#include "link/SocketIoLinkClient.h"

#include "engine/net/HttpClient.h"
#include "engine/net/SocketIoClient.h"

namespace {

engine::SocketIoSettings linkSettings() {
    const engine::HttpSettings& http = engine::HttpClient::main().settings();
    engine::SocketIoSettings s;
    s.caFile = http.extraCaFile;
    s.allowPlainWs = http.allowPlainHttpToLoopback;
    s.userAgent = http.userAgent;
    return s;
}

}  // namespace

SocketIoLinkClient::SocketIoLinkClient()
    : client_(std::make_unique<engine::SocketIoClient>(linkSettings())) {}

// Defined here because unique_ptr needs the complete SocketIoClient to delete it, and the header
// only forward-declares that class.
SocketIoLinkClient::~SocketIoLinkClient() = default;

void SocketIoLinkClient::setUrl(const std::string& url) {
    client_->setUrl(url);
}

void SocketIoLinkClient::on(const std::string& name, EventHandler handler) {
    // The wrapper owns the handler and passes on the event's argument alone.
    client_->on(name, [h = std::move(handler)](const engine::SocketIoEvent& e) { h(e.arg); });
}

void SocketIoLinkClient::onOpen(std::function<void()> handler) {
    client_->onOpen(std::move(handler));
}

void SocketIoLinkClient::onClose(TextHandler handler) {
    client_->onClose(std::move(handler));
}

void SocketIoLinkClient::onError(TextHandler handler) {
    client_->onError(std::move(handler));
}

void SocketIoLinkClient::connect() {
    client_->connect();
}

void SocketIoLinkClient::close() {
    client_->close();
}

bool SocketIoLinkClient::emit(std::string_view name, const engine::Json& arg) {
    return client_->emit(name, arg);
}

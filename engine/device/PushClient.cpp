#include "engine/device/PushClient.h"

namespace engine {

PushClient::PushClient(Inbox& inbox) : inbox_(inbox) {}

PushClient& PushClient::main() {
    static PushClient client(Inbox::main());
    return client;
}

void PushClient::onTokenReceived(TokenHandler handler) {
    if (handler) state_->tokenHandlers.push_back(std::move(handler));
}

void PushClient::onMessageReceived(MessageHandler handler) {
    if (handler) state_->messageHandlers.push_back(std::move(handler));
}

void PushClient::clearSubscriptions() {
    state_->tokenHandlers.clear();
    state_->messageHandlers.clear();
}

void PushClient::injectToken(std::string token) {
    std::weak_ptr<State> weak = state_;
    inbox_.post(InboxChannel::Push, [weak, token = std::move(token)] {
        auto state = weak.lock();
        if (!state) return;
        state->token = token;
        const auto handlers = state->tokenHandlers;  // a handler may subscribe more
        for (const auto& handler : handlers) handler(token);
    });
}

void PushClient::injectMessage(PushMessage message) {
    std::weak_ptr<State> weak = state_;
    inbox_.post(InboxChannel::Push, [weak, message = std::move(message)] {
        auto state = weak.lock();
        if (!state) return;
        const auto handlers = state->messageHandlers;
        for (const auto& handler : handlers) handler(message);
    });
}

}  // namespace engine

/*
 * Keeps one lazily made client together with the settings, token and link factory given for it, in
 * a function-local state constructed on first use.
 */
#include "engine/rooms/RoomsService.h"

#include <memory>

namespace engine {

namespace {

struct State {
    RoomsSettings settings;
    std::string token;
    RoomsClient::TransportFactory factory;
    std::unique_ptr<RoomsClient> client;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void RoomsService::configure(RoomsSettings settings, std::string playerToken,
                             RoomsClient::TransportFactory factory) {
    auto& s = state();
    // Destroys the old client, so references obtained from client() end here; the next client()
    // call builds one from the values stored below.
    s.client.reset();
    s.settings = std::move(settings);
    s.token = std::move(playerToken);
    s.factory = std::move(factory);
}

RoomsClient& RoomsService::client() {
    auto& s = state();
    if (!s.client) s.client = std::make_unique<RoomsClient>(s.settings, s.factory);
    return *s.client;
}

const std::string& RoomsService::playerToken() {
    return state().token;
}

void RoomsService::reset() {
    configure({}, {}, {});
}

}  // namespace engine

/*
 * Answers from the device whether a network exists, and by fetching a page whether the internet
 * answers.
 */
#include "link/NetworkCheck.h"

#include "engine/core/FieldReader.h"
#include "engine/device/Reachability.h"
#include "engine/net/HttpClient.h"

void NetworkCheck::readFields(engine::FieldReader& fields) {
    // ProbeUrl is static and shared, so a scene without the field keeps the value already set.
    if (fields.has("ProbeUrl")) fields.read("ProbeUrl", ProbeUrl);
}

bool NetworkCheck::IsInternetConnection() {
    return engine::Reachability::current() != engine::NetworkReachability::NotReachable;
}

engine::Routine NetworkCheck::IsOurServerConnected(std::function<void(bool)> callback) {
    // Without an address the callback gets true at once and no request is made.
    if (ProbeUrl.empty()) {
        if (callback) callback(true);
        co_return;
    }
    const auto request = engine::HttpClient::main().get(ProbeUrl);
    // A named awaiter: g++ 12 destroys a lambda made inside a co_await expression twice.
    engine::WaitUntil answered([request] { return request->isDone(); });
    co_await answered;
    const engine::WebRequestResult& result = request->result();
    if (callback) callback(result.endedWithoutError());
}

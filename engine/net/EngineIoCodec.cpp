/*
 * Turns packets into Engine.IO text frames and back, and reads the settings carried by an open
 * packet. decode splits off the type digit; when the type is Open, the remaining data is what
 * parseHandshake takes. A failure comes back as nullopt with the reason in error, and no state is
 * kept between calls.
 */
#include "engine/net/EngineIoCodec.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string EngineIoCodec::encode(EngineIoType type, std::string_view data) {
    std::string frame;
    frame.reserve(1 + data.size());
    // The enum's values are the digit characters themselves, so Message with "hi" gives "4hi".
    frame.push_back(static_cast<char>(type));
    frame.append(data);
    return frame;
}

std::optional<EngineIoPacket> EngineIoCodec::decode(std::string_view frame, std::string& error) {
    if (frame.empty()) {
        error = "empty Engine.IO frame";
        return std::nullopt;
    }
    const char t = frame.front();
    // Works as a range check because the digits '0' to '6' are consecutive: '7' and 'b' are both
    // refused.
    if (t < static_cast<char>(EngineIoType::Open) || t > static_cast<char>(EngineIoType::Noop)) {
        error = "unknown Engine.IO packet type '" + std::string(1, t) + "'";
        return std::nullopt;
    }
    // "4hello" gives Message with "hello", and "2" gives Ping with empty data. The frame's buffer
    // must outlive the packet.
    return EngineIoPacket{static_cast<EngineIoType>(t), frame.substr(1)};
}

namespace {

// The longest time a server's timer can wait (2^31 - 1 ms, about 24 days); anything longer is no real
// setting, and would overflow the client's clock arithmetic.
constexpr long long kMaxMillis = 2147483647;

// A positive whole number of milliseconds up to kMaxMillis, or the default when the key is missing.
bool readMillis(const nlohmann::json& j, const char* key, std::chrono::milliseconds& out,
                std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // 25000.0, "25000" and null are refused too: only a JSON integer passes, and its type is
    // tested before get reads it.
    if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > kMaxMillis) {
        error = std::string("Engine.IO open packet: \"") + key + "\" is not a positive integer of at most " +
                std::to_string(kMaxMillis) + " ms";
        return false;
    }
    out = std::chrono::milliseconds(it->get<long long>());
    return true;
}

}  // namespace

std::optional<EngineIoHandshake> EngineIoCodec::parseHandshake(std::string_view data, std::string& error) {
    // With exceptions turned off, bad JSON gives a discarded value to test for.
    const auto j = nlohmann::json::parse(data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "Engine.IO open packet is not a JSON object";
        return std::nullopt;
    }
    EngineIoHandshake h;
    auto sid = j.find("sid");
    if (sid == j.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
        error = "Engine.IO open packet has no \"sid\"";
        return std::nullopt;
    }
    h.sid = sid->get<std::string>();
    // Upgrades are optional: a non-array is ignored and non-string entries are skipped, so
    // ["websocket", 5] yields one.
    if (auto up = j.find("upgrades"); up != j.end() && up->is_array()) {
        for (const auto& u : *up)
            if (u.is_string()) h.upgrades.push_back(u.get<std::string>());
    }
    if (!readMillis(j, "pingInterval", h.pingInterval, error)) return std::nullopt;
    if (!readMillis(j, "pingTimeout", h.pingTimeout, error)) return std::nullopt;
    if (auto mp = j.find("maxPayload"); mp != j.end()) {
        if (!mp->is_number_integer() || mp->get<long long>() <= 0) {
            error = "Engine.IO open packet: \"maxPayload\" is not a positive integer";
            return std::nullopt;
        }
        h.maxPayload = static_cast<std::size_t>(mp->get<long long>());
    }
    return h;
}

}  // namespace engine

/*
 * Turns the text of a push message into a PushMessage, parsing without exceptions and sending
 * every failure through one lambda. The root and its two nested parts must be objects before their
 * members are read, while a missing or null part is left empty and is no failure.
 */
#include "engine/device/PushMessage.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string textOf(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string member(const nlohmann::ordered_json& object, const char* key) {
    // Absent and null both come back as an empty string, so a caller cannot tell them apart.
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? std::string() : textOf(*it);
}

}  // namespace

std::optional<PushMessage> PushMessage::fromJson(std::string_view json, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<PushMessage> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    // The false argument turns exceptions off: bad syntax yields a discarded value, tested next.
    const auto root = nlohmann::ordered_json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("a push message is a JSON object");
    PushMessage message;
    message.from = member(root, "from");
    message.link = member(root, "link");
    if (auto n = root.find("notification"); n != root.end() && !n->is_null()) {
        if (!n->is_object()) return fail("\"notification\" must be an object");
        message.notification =
            PushNotification{member(*n, "title"), member(*n, "body"), member(*n, "channel_id")};
    }
    if (auto d = root.find("data"); d != root.end() && !d->is_null()) {
        if (!d->is_object()) return fail("\"data\" must be an object");
        // Unlike member(), textOf() keeps a null entry, as the text "null".
        for (const auto& [key, value] : d->items()) message.data.emplace_back(key, textOf(value));
    }
    return message;
}

}  // namespace engine

#pragma once
// A received push message: an optional notification part, the sender, a link and the data entries
// (in the order they came).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PushNotification {
    std::string title;
    std::string body;
    std::string channelId;  ///< the Android channel id; empty when not given
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    std::vector<std::pair<std::string, std::string>> data;

    /// Reads {"notification": {"title", "body", "channel_id"}, "from", "link", "data": {key: text}};
    /// every member is optional; non-text data values keep their JSON text. Nothing on bad JSON (`error` says
    /// why).
    static std::optional<PushMessage> fromJson(std::string_view json, std::string* error = nullptr);
};

}  // namespace engine

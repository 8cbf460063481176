/*
 * Start registers two callbacks on the process-wide push client, and from then on that client
 * drives this component. A message passes through OnMessageReceived, which logs its parts, raises
 * the received flag and, if there is a notification part, schedules a local copy of it. The token
 * callback ends in an empty handler.
 */
#include "shell/FireBaseNotificationController.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/device/LocalNotificationScheduler.h"
#include "engine/device/PushClient.h"

namespace {

std::string describe(const engine::PushMessage& m) {
    std::string text = "{";
    if (m.notification) text += "notification: \"" + m.notification->title + "\"";
    // Only the number of data entries goes into the summary: title "Hi" with two entries gives
    // {notification: "Hi", 2 data}, and a message with neither part gives {}.
    if (!m.data.empty())
        text += std::string(m.notification ? ", " : "") + std::to_string(m.data.size()) + " data";
    return text + "}";
}

}  // namespace

void FireBaseNotificationController::Start() {
    // The client outlives this component (it is the process's); a message after it is gone is dropped.
    engine::PushClient& client = engine::PushClient::main();
    client.onTokenReceived(
        [self = engine::Handle<FireBaseNotificationController>(this)](const std::string& t) {
            if (self) self->OnTokenReceived(t);
        });
    client.onMessageReceived(
        [self = engine::Handle<FireBaseNotificationController>(this)](const engine::PushMessage& m) {
            if (self) self->OnMessageReceived(m);
        });
}

void FireBaseNotificationController::OnTokenReceived(const std::string&) {
    // The registration token is neither kept nor sent.
}

void FireBaseNotificationController::OnMessageReceived(const engine::PushMessage& message) {
    engine::Log::info("Received a message::: " + describe(message));
    if (message.notification) {
        engine::Log::info("title: " + message.notification->title);
        engine::Log::info("body: " + message.notification->body);
        if (!message.notification->channelId.empty())
            engine::Log::info("android channel_id: " + message.notification->channelId);
    }
    if (!message.from.empty()) engine::Log::info("from: " + message.from);
    if (!message.link.empty()) engine::Log::info("link: " + message.link);
    if (!message.data.empty()) {
        engine::Log::info("data:");
        for (const auto& [key, value] : message.data) engine::Log::info("  " + key + ": " + value);
    }
    // Raised before the return below, so a message with data alone sets it too. Nothing in this
    // class lowers it again.
    isNotificationReceived = true;
    // Without a notification part there is no title or body to show, so such a message ends in the
    // log.
    if (!message.notification) return;
    engine::LocalNotification note;
    note.title = message.notification->title;
    note.body = message.notification->body;
    note.delaySeconds = kNotificationDelaySeconds;
    note.largeIcon = kAppIcon;
    note.smallIconColour = {0.0f, 0.6f, 1.0f, 1.0f};
    note.smallIconStyle = kMessageStyle;
    engine::LocalNotificationScheduler::main().schedule(note);
}

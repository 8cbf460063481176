#pragma once
// Push messages: subscribes to the push client when it starts (and never unsubscribes), logs every
// received message and shows its notification part again as a local notification one second later. The
// registration token and the data entries are not used. Each copy overwrites the instance.

#include "engine/core/Singleton.h"
#include "engine/device/PushMessage.h"

class FireBaseNotificationController
    : public engine::Singleton<FireBaseNotificationController, engine::SingletonRule::Overwrite> {
  public:
    static constexpr double kNotificationDelaySeconds = 1.0;
    static constexpr const char* kAppIcon = "app_icon";
    static constexpr const char* kMessageStyle = "message_style";

    /// Set by every received message.
    bool isNotificationReceived = false;

    void Start() override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);
};

#pragma once
// Asks the notification-channel plug-in, once when the scene starts and only on Android, to create the
// app's notification channels. Its three failures are logged and nothing else happens.

#include <string>

#include "engine/core/Component.h"

class CreateNotificationChannels : public engine::Component {
  public:
    static constexpr const char* kPluginClass = "com.lumeno.notificationchannel.NotificationChannelCreator";
    static constexpr const char* kGroup = "Marlo";
    /// The short channel label (a setting).
    static inline std::string ChannelLabel = "Games";

    void Start() override;
};

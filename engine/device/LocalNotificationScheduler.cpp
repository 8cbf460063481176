#include "engine/device/LocalNotificationScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

LocalNotificationScheduler& LocalNotificationScheduler::main() {
    static LocalNotificationScheduler scheduler;
    return scheduler;
}

int LocalNotificationScheduler::schedule(LocalNotification notification) {
    // A negative or NaN delay means now; an absurd one is held to about ten years.
    double& delay = notification.delaySeconds;
    delay = delay >= 0 ? std::min(delay, 3.2e8) : 0.0;
    ScheduledNotification entry;
    entry.id = nextId_++;
    entry.askedAt = Log::now();
    entry.showAt = entry.askedAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                       std::chrono::duration<double>(notification.delaySeconds));
    entry.notification = std::move(notification);
    scheduled_.push_back(std::move(entry));
    return scheduled_.back().id;
}

}  // namespace engine

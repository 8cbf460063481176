#pragma once
// Local notifications: what the app asked the system to show, and when. On this machine nothing is
// shown; the requests are kept for tests and the runner. Main thread only.

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    std::string title;
    std::string body;
    double delaySeconds = 0;                 ///< shown this long after it is scheduled
    std::string largeIcon;                   ///< e.g. the app's own icon
    std::array<float, 4> smallIconColour{};  ///< RGBA, 0..1
    std::string smallIconStyle;              ///< e.g. the message style
};

struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
    std::chrono::system_clock::time_point askedAt;  ///< wall-clock time of the request (the log's clock)
    std::chrono::system_clock::time_point showAt;   ///< askedAt + the delay
};

class LocalNotificationScheduler {
  public:
    /// The process's scheduler.
    static LocalNotificationScheduler& main();

    /// Records the request; returns its id (1, 2, ...). A negative or NaN delay counts as 0.
    int schedule(LocalNotification notification);
    /// Every request so far, oldest first.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    void clear() { scheduled_.clear(); }

  private:
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine

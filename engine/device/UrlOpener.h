#pragma once
// Opening a URL in the phone's browser or another app. Headless, nothing is opened: each URL is recorded
// and logged. Main thread only.

#include <string>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    /// Records the URL (never executed).
    static void open(std::string url);
    /// Every URL opened, in order.
    static const std::vector<std::string>& opened();
    static void reset();
};

}  // namespace engine

#pragma once
// Opening a URL in the phone's browser or another app. Only http and https URLs are opened; any other
// scheme (or none) is refused with a warning, so a value from the server cannot start another app or read
// a file. Headless, nothing is opened: each URL is recorded and logged. Main thread only.

#include <string>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    /// Records the URL (never executed); false, recording nothing, when its scheme is not http or https.
    static bool open(std::string url);
    /// Every URL opened, in order.
    static const std::vector<std::string>& opened();
    static void reset();
};

}  // namespace engine

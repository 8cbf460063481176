#pragma once
// The platform's share chooser. Headless, nothing is shown: each share is recorded (text and chooser
// title). Main thread only.

#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::string text;
    std::string title;
};

class ShareSheet {
  public:
    /// Records a share of plain text under the chooser title.
    static void share(std::string text, std::string title);
    /// Every share, in order.
    static const std::vector<ShareRequest>& shared();
    static void reset();
};

}  // namespace engine

#pragma once
// The system clipboard: the text last copied, and every copy in order. Main thread only.

#include <string>
#include <vector>

namespace engine {

class Clipboard {
  public:
    static const std::string& text();
    static void setText(std::string text);
    /// Every text copied, in order.
    static const std::vector<std::string>& history();
    static void reset();
};

}  // namespace engine

#pragma once
// The runner's deployment settings for the start-up road: which base server to ask, whether to make the
// server-choice call, a base-server address that replaces the server list's entry, a trusted CA file and
// plain http to loopback (for the stand-in server). Taken out of the command line before the runner's
// own options are read.

#include <string>
#include <vector>

namespace ventro {

class ServerSettings {
  public:
    /// Removes this class's options from `args` and applies them; false with `error` on a bad one.
    static bool take(std::vector<std::string>& args, std::string& error);
    /// The usage lines of these options.
    static std::string usage();
};

}  // namespace ventro

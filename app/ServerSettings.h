#pragma once
// The runner's deployment settings for the start-up road: which base server to ask, whether to make the
// server-choice call, the network at start, and from the runner's shared options the base-server address
// (--server, replacing the server list's entry), a trusted CA file (--ca-file) and plain http to loopback
// (--allow-plain). Read from the command line before the runner's own options; the shared ones stay in it.

#include <string>
#include <vector>

namespace ventro {

class ServerSettings {
  public:
    /// Applies this class's options and removes its own from `args`; false with `error` on a bad one.
    static bool take(std::vector<std::string>& args, std::string& error);
    /// The usage lines of these options.
    static std::string usage();
};

}  // namespace ventro

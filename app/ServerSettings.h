#pragma once
// The runner's deployment settings for the start-up road: which base server to ask (--base-url, else the
// --server the runner connects to; it replaces the server list's entry), whether to make the server-choice
// call, plain http to a loopback base server, and the network at start. --server, --ca-file and
// --allow-plain are shared with the runner's own options: they are read here and left in the command line.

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

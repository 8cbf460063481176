#pragma once
// Walks the runner's command-line arguments for the readers of its options: one argument at a time, and
// the value that follows an option.

#include <cstddef>
#include <string>
#include <vector>

namespace ventro {

class ArgReader {
  public:
    ArgReader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

    /// Moves to the next argument; false after the last.
    bool next() { return ++at_ < args_.size(); }
    const std::string& arg() const { return args_[at_]; }
    /// The argument after the current option, which it consumes; without one, false and the error
    /// "OPTION needs a value".
    bool value(std::string& out) {
        if (at_ + 1 >= args_.size()) {
            error_ = arg() + " needs a value";
            return false;
        }
        out = args_[++at_];
        return true;
    }

  private:
    const std::vector<std::string>& args_;
    std::string& error_;
    std::size_t at_ = static_cast<std::size_t>(-1);
};

}  // namespace ventro

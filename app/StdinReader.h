#pragma once
// Reads standard input on a thread of its own and hands each line to a callback (which should post it
// to the main thread). Stops and joins when destroyed.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace ventro {

class StdinReader {
  public:
    /// `onLine` for each line, `onEnd` once at end of input; both called on the reader thread.
    StdinReader(std::function<void(std::string)> onLine, std::function<void()> onEnd);
    ~StdinReader();
    StdinReader(const StdinReader&) = delete;
    StdinReader& operator=(const StdinReader&) = delete;

  private:
    void run();

    std::function<void(std::string)> onLine_;
    std::function<void()> onEnd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace ventro

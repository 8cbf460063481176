/*
 * Polls standard input on its own thread, cuts the bytes into lines and hands them to the
 * callbacks, until input ends or the destructor sets stop_.
 */
#include "StdinReader.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace ventro {

StdinReader::StdinReader(std::function<void(std::string)> onLine, std::function<void()> onEnd)
    : onLine_(std::move(onLine)), onEnd_(std::move(onEnd)), thread_([this] { run(); }) {}

StdinReader::~StdinReader() {
    stop_ = true;
    // The join can take about one poll time-out (100 ms), or longer if a callback is still
    // running.
    if (thread_.joinable()) thread_.join();
}

void StdinReader::run() {
    std::string pending;
    char buf[4096];
    while (!stop_) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&p, 1, 100);  // wake now and then to notice stop_
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) continue;
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        // One read may hold several lines or part of one; the unfinished rest waits in pending.
        while ((nl = pending.find('\n')) != std::string::npos) {
            onLine_(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
    }
    // A last line without a newline still counts.
    if (!pending.empty() && !stop_) onLine_(pending);
    if (!stop_) onEnd_();
}

}  // namespace ventro

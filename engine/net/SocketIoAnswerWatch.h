#pragma once
// Whether the Socket.IO client's I/O thread keeps polling for a while in place of sleeping in the reactor:
// from a send that the calling thread wrote until something is received (the answer, most often) or the
// window has passed. An I/O thread asleep when the answer comes costs it a thread wake-up on top of the
// main thread's; one that polls costs a core for at most the window after each such send, and nothing while
// no send waits for an answer. A window of 0 (or less) turns it off; one over an hour is an hour. Times are
// given by the caller.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

class SocketIoAnswerWatch {
  public:
    using Clock = std::chrono::steady_clock;

    /// The longest window: a longer one is taken as this, so that the window in the clock's units and its
    /// end after a send stay within range.
    static constexpr std::chrono::microseconds kMaxWindow = std::chrono::hours(1);

    explicit SocketIoAnswerWatch(std::chrono::microseconds window)
        : window_(std::chrono::duration_cast<Clock::duration>(
              window.count() <= 0 ? std::chrono::microseconds(0) : std::min(window, kMaxWindow))) {}

    bool enabled() const { return window_.count() > 0; }

    /// Sending thread, after a frame was written at `now`: true when the I/O thread sleeps and is to be woken
    /// to watch for the answer (true once per sleep).
    bool sent(Clock::time_point now) {
        if (!enabled()) return false;
        until_.store((now + window_).time_since_epoch().count(), std::memory_order_relaxed);
        sends_.fetch_add(1);  // publishes until_; ordered before the look at sleeping_
        return sleeping_.exchange(false);
    }

    /// Whether the I/O thread sleeps (or is about to), so that a send now would wake it.
    bool asleep() const { return enabled() && sleeping_.load(); }

    /// I/O thread: something was received; it answers the sends made so far.
    void received() { answered_ = sends_.load(std::memory_order_acquire); }

    /// I/O thread: whether to keep polling at `now`.
    bool watching(Clock::time_point now) const {
        if (!enabled() || sends_.load() == answered_) return false;
        return now.time_since_epoch().count() < until_.load(std::memory_order_relaxed);
    }

    /// I/O thread, about to sleep in the reactor at `now`: false when a send came meanwhile (poll on). A
    /// send after this wakes it (sent() is true).
    bool sleep(Clock::time_point now) {
        if (!enabled()) return true;
        sleeping_.store(true);  // ordered before the look at sends_, as sent() is the other way round
        if (!watching(now)) return true;
        sleeping_.store(false);
        return false;
    }

    /// I/O thread: back from the reactor.
    void woke() {
        if (enabled()) sleeping_.store(false, std::memory_order_relaxed);
    }

  private:
    const Clock::duration window_;
    std::atomic<std::uint64_t> sends_{0};  ///< sends made
    std::atomic<Clock::rep> until_{0};     ///< when watching for the last one's answer ends
    std::atomic<bool> sleeping_{false};    ///< the I/O thread sleeps, or is about to
    std::uint64_t answered_ = 0;           ///< I/O thread: sends that something received answers
};

}  // namespace engine

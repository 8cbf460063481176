#pragma once
// The main-thread inbox: other threads (socket I/O, web transfers, plug-in stand-ins, rooms) post work here;
// the frame loop drains it once per frame on the main thread. Thread-safe.

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// What posted an item. One drain runs the channels in this order, each in arrival order.
enum class InboxChannel { App, Plugin, Push, Web, Socket, Rooms, Count };

class Inbox {
  public:
    using Work = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    /// Queues work for the main thread. Callable from any thread.
    void post(InboxChannel channel, Work work);
    /// Runs everything pending at the call, channel by channel; returns how many items ran.
    /// Work posted while draining runs at the next drain.
    std::size_t drain();
    /// Number of items waiting (without taking the lock: a main thread that looks often does not hold up
    /// the threads that post).
    std::size_t pending() const;
    /// Blocks until something is pending or `timeout` has passed; true when something is. For a main thread
    /// with nothing else to do (tools, benchmarks), in place of looking again and again.
    /// While work is expected (expect()), it first looks for it without blocking until then, offering its
    /// core now and then to any other thread ready to run there.
    bool waitFor(std::chrono::microseconds timeout);
    /// Work is expected from another thread by `until` (the answer to a request just made, most often):
    /// until then waitFor() looks for it again and again in place of blocking, which spares the waiter a
    /// thread wake-up when it comes in time, at the cost of a spinning core while it waits. A later call
    /// replaces the time. Callable from any thread.
    void expect(Clock::time_point until);
    /// What was expected by `until` came: waitFor() blocks at once again, unless a later expect() has
    /// replaced that time. Callable from any thread.
    void expected(Clock::time_point until);
    /// Until when waitFor() looks without blocking; the clock's epoch when nothing is expected.
    Clock::time_point expectedBy() const {
        return Clock::time_point(Clock::duration(expectedBy_.load(std::memory_order_relaxed)));
    }
    /// Drops everything pending.
    void clear();

    /// The process's main-thread inbox.
    static Inbox& main();

  private:
    std::mutex mutex_;
    std::atomic<std::size_t> pending_{0};  ///< items in queues_, set under mutex_
    std::array<std::deque<Work>, static_cast<std::size_t>(InboxChannel::Count)> queues_;
    // What a drain runs, kept from drain to drain so that draining allocates nothing (a drain from
    // within a drain takes buffers of its own).
    std::array<std::deque<Work>, static_cast<std::size_t>(InboxChannel::Count)> taken_;
    bool draining_ = false;
    std::atomic<int> waiters_{0};            ///< threads blocked in waitFor(), counted under mutex_
    std::atomic<std::uint32_t> wakes_{0};    ///< raised by post() while someone waits (a futex word)
    std::atomic<Clock::rep> expectedBy_{0};  ///< until when waitFor() looks without blocking (expect())
};

}  // namespace engine

#pragma once
// The main-thread inbox: other threads (socket I/O, web transfers, plug-in stand-ins, rooms) post work here;
// the frame loop drains it once per frame on the main thread. Thread-safe.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// What posted an item. One drain runs the channels in this order, each in arrival order.
enum class InboxChannel { App, Plugin, Push, Web, Socket, Rooms, Count };

class Inbox {
  public:
    using Work = std::function<void()>;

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
    bool waitFor(std::chrono::microseconds timeout);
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
    std::condition_variable posted_;  ///< signalled by post() while someone waits
    std::atomic<int> waiters_{0};     ///< threads in waitFor(), changed under mutex_
};

}  // namespace engine

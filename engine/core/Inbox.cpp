#include "engine/core/Inbox.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/CpuRelax.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Waiting and waking on a 32-bit word: a post wakes a blocked waiter with one system call, and the waiter
// runs on without taking the inbox's lock again (as a condition variable's would).
void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t seen, Inbox::Clock::duration left) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, &ts, nullptr, 0);
}

void futexWakeAll(std::atomic<std::uint32_t>& word) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr,
            0);
}

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
              std::atomic<std::uint32_t>::is_always_lock_free);

}  // namespace

void Inbox::post(InboxChannel channel, Work work) {
    {
        std::lock_guard lock(mutex_);
        queues_[static_cast<std::size_t>(channel)].push_back(std::move(work));
        pending_.store(pending_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    // A waiter counts itself under the lock before it looks at pending_, so it is seen here or sees the
    // item; one that read wakes_ before this raise does not sleep on it.
    if (waiters_.load() > 0) {
        wakes_.fetch_add(1);
        futexWakeAll(wakes_);
    }
}

bool Inbox::waitFor(std::chrono::microseconds timeout) {
    if (pending() > 0) return true;
    if (timeout.count() <= 0) return false;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(timeout);
    // Looking without blocking while work is expected; expect() may move the time on meanwhile. Now and
    // then the core is offered to any other thread ready to run on it (the one that is to post the work,
    // as likely as not: on a busy machine it may wait for this core).
    SpinTurns turns;
    for (auto now = start; now < end; now = Clock::now()) {
        if (now >= expectedBy()) break;
        for (int i = 0; i < 4; ++i) {
            if (pending() > 0) return true;
            cpuRelax();
        }
        turns.next();
    }
    std::unique_lock lock(mutex_);
    if (pending_.load(std::memory_order_relaxed) > 0) return true;
    waiters_.fetch_add(1);
    std::uint32_t seen = wakes_.load();
    lock.unlock();
    bool got = false;
    for (;;) {
        if (pending() > 0) {
            got = true;
            break;
        }
        const auto now = Clock::now();
        if (now >= end) break;
        futexWait(wakes_, seen, end - now);
        seen = wakes_.load();
    }
    waiters_.fetch_sub(1);
    return got;
}

void Inbox::expect(Clock::time_point until) {
    expectedBy_.store(until.time_since_epoch().count(), std::memory_order_relaxed);
}

void Inbox::expected(Clock::time_point until) {
    auto by = until.time_since_epoch().count();
    expectedBy_.compare_exchange_strong(by, 0, std::memory_order_relaxed);
}

std::size_t Inbox::drain() {
    // A nested drain takes its items into queues of its own; the outer one reuses taken_, so a drain
    // allocates nothing (a default deque allocates its map).
    std::optional<decltype(queues_)> own;
    if (draining_) own.emplace();
    auto& taken = draining_ ? *own : taken_;
    const bool outer = !draining_;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < queues_.size(); ++i)
            if (!queues_[i].empty()) queues_[i].swap(taken[i]);
        pending_.store(0, std::memory_order_release);
    }
    std::size_t ran = 0;
    for (auto& queue : taken) {
        for (auto& work : queue) {
            try {
                work();
            } catch (const std::exception& e) {
                Log::error(std::string("main-thread work failed: ") + e.what());
            } catch (...) {
                Log::error("main-thread work failed");
            }
            ++ran;
        }
        queue.clear();
    }
    if (outer) draining_ = false;
    return ran;
}

std::size_t Inbox::pending() const {
    return pending_.load(std::memory_order_acquire);
}

void Inbox::clear() {
    std::lock_guard lock(mutex_);
    for (auto& q : queues_) q.clear();
    pending_.store(0, std::memory_order_release);
}

Inbox& Inbox::main() {
    static Inbox inbox;
    return inbox;
}

}  // namespace engine

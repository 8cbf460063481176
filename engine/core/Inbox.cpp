#include "engine/core/Inbox.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Inbox::post(InboxChannel channel, Work work) {
    {
        std::lock_guard lock(mutex_);
        queues_[static_cast<std::size_t>(channel)].push_back(std::move(work));
        pending_.store(pending_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    // A waiter counts itself under the lock before it looks at pending_, so it is seen here or sees the item.
    if (waiters_.load() > 0) posted_.notify_one();
}

bool Inbox::waitFor(std::chrono::microseconds timeout) {
    std::unique_lock lock(mutex_);
    if (pending_.load(std::memory_order_relaxed) > 0) return true;
    waiters_.fetch_add(1);
    const bool got =
        posted_.wait_for(lock, timeout, [this] { return pending_.load(std::memory_order_relaxed) > 0; });
    waiters_.fetch_sub(1);
    return got;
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

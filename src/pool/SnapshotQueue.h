#pragma once
// The viewer's queue of ball snapshots waiting to be replayed, first in first out. The snapshots' buffers
// are kept when they leave (taken, or cleared at a hand-over) and refilled by the next ones, so a running
// match queues and replays its snapshots without allocating.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Vec3.h"

class SnapshotQueue {
  public:
    using Snapshot = std::vector<engine::Vec3>;

    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const Snapshot& front() const { return items_.front(); }

    /// Queues a copy of `snapshot`.
    void push(const Snapshot& snapshot) {
        if (spare_.empty()) {
            items_.push_back(snapshot);
            return;
        }
        // Filled before it joins the queue, so a snapshot taken from the queue itself is read intact.
        Snapshot kept = std::move(spare_.back());
        spare_.pop_back();
        kept.assign(snapshot.begin(), snapshot.end());
        items_.push_back(std::move(kept));
    }
    /// Moves the oldest snapshot into `out` (whose old buffer is kept for a later one); false when empty.
    bool pop(Snapshot& out) {
        if (items_.empty()) return false;
        std::swap(out, items_.front());
        spare_.push_back(std::move(items_.front()));
        items_.erase(items_.begin());
        return true;
    }
    /// Drops every queued snapshot, keeping the buffers.
    void clear() {
        for (Snapshot& s : items_) spare_.push_back(std::move(s));
        items_.clear();
    }

  private:
    std::vector<Snapshot> items_;
    std::vector<Snapshot> spare_;
};

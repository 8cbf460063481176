#include "engine/core/TimerScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/KeptStates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-6;

// An ended call's state, emptied for its next use; its name keeps its room.
void emptyState(TimerState& t) noexcept {
    t.owner = nullptr;
    t.name.clear();
    t.call = nullptr;
    t.due = t.period = 0;
    t.repeating = false;
    t.pending = true;
    t.seq = 0;
}

constexpr std::size_t kNameRoom = 32;

TimerState* makeState() {
    auto* t = new TimerState();
    t->name.reserve(kNameRoom);
    return t;
}

std::shared_ptr<TimerState> newState() {
    return KeptStates<TimerState, emptyState>::take(makeState);
}

// Room for the calls of a busy scene, made with the first call (a scene's start schedules some), so that
// calls scheduled mid-game (cancelled ones linger in the heap until their turn) allocate nothing.
constexpr std::size_t kCallRoom = 32;

}  // namespace

std::shared_ptr<TimerState> TimerScheduler::schedule(Component* owner, std::string_view name, double now,
                                                     double delay, double period, bool repeating,
                                                     std::function<void()> call) {
    if (heap_.capacity() < kCallRoom) {
        heap_.reserve(kCallRoom);
        batch_.reserve(kCallRoom);
        KeptStates<TimerState, emptyState>::keep(kCallRoom, makeState);
    }
    auto t = newState();
    t->owner = owner;
    t->name.assign(name);
    t->call = std::move(call);
    t->due = now + (delay > 0 ? delay : 0);
    t->period = period > 0 ? period : 0;
    t->repeating = repeating;
    t->seq = nextSeq_++;
    ++pending_;
    push(t);
    return t;
}

void TimerScheduler::push(std::shared_ptr<TimerState> t) {
    // Cancelled calls stay in the heap until their turn; purge them once they outnumber the pending ones.
    if (heap_.size() >= 64 && heap_.size() > 2 * pending_ + 64) {
        std::erase_if(heap_, [](const Entry& e) {
            if (!e.timer->pending) e.timer->call = nullptr;
            return !e.timer->pending;
        });
        std::make_heap(heap_.begin(), heap_.end(), later);
    }
    const double due = t->due;
    const std::uint64_t seq = t->seq;
    heap_.push_back(Entry{due, seq, std::move(t)});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void TimerScheduler::cancel(TimerState& t) {
    if (!t.pending) return;
    t.pending = false;  // the closure is released when the call leaves the heap
    --pending_;
}

void TimerScheduler::runDue(double now) {
    if (heap_.empty() || heap_.front().due > now + kEpsilon) return;
    // Take every call due now before firing any: a call scheduled or re-armed while firing waits for the
    // next frame, so each call fires at most once per frame.
    batch_.clear();
    while (!heap_.empty() && heap_.front().due <= now + kEpsilon) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        if (heap_.back().timer->pending) {
            batch_.push_back(std::move(heap_.back()));
        } else {
            heap_.back().timer->call = nullptr;
        }
        heap_.pop_back();
    }
    auto batch = std::move(batch_);
    for (auto& e : batch) {
        TimerState& t = *e.timer;
        if (!t.pending) {  // cancelled by an earlier call of this batch
            t.call = nullptr;
            continue;
        }
        if (!t.repeating) cancel(t);
        try {
            if (t.call) t.call();
        } catch (const std::exception& ex) {
            Log::error("delayed call \"" + t.name + "\"" +
                       (t.owner ? " on \"" + t.owner->object().name() + "\"" : std::string()) +
                       " failed: " + ex.what());
        } catch (...) {
            Log::error("delayed call \"" + t.name + "\"" +
                       (t.owner ? " on \"" + t.owner->object().name() + "\"" : std::string()) + " failed");
        }
        if (t.repeating && t.pending) {
            t.due += t.period;
            push(e.timer);
        } else {
            t.call = nullptr;
        }
    }
    batch.clear();
    batch_ = std::move(batch);
}

}  // namespace engine

/*
 * Runs coroutine routines in steps, each from one wait to the next. A created routine runs when
 * begun until it calls one of the wait functions, which either files an entry in the list for that
 * kind of wait or, for a child, adds it to the child's waiters. The run functions later take
 * entries off those lists and resume their routines, and an ended routine wakes or stops its
 * waiters directly. Each wait gets a fresh number from one counter, and an entry counts only while
 * its number matches the one in the routine's state, so cancelled waits need not be searched for.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/KeptStates.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Tolerance on due times so that frames of 1/60 s add up to whole seconds.
constexpr double kEpsilon = 1e-6;

std::string describe(const RoutineState& st) {
    std::string s = "routine";
    if (!st.name.empty()) s += " \"" + st.name + "\"";
    if (st.owner) s += " on \"" + st.owner->object().name() + "\"";
    return s;
}

// An ended routine's state, emptied for its next use; its name and waiters keep their room.
void emptyState(RoutineState& st) noexcept {
    // Only the handle is dropped here; the coroutine's frame is freed by destroyFrame.
    st.coro = {};
    st.scheduler = nullptr;
    st.owner = nullptr;
    st.name.clear();
    st.status = RoutineState::Status::Running;
    st.resuming = false;
    st.waitSeq = 0;
    st.condition = nullptr;
    st.operation.reset();
    st.waiters.clear();
    st.self.reset();
}

constexpr std::size_t kNameRoom = 32;

RoutineState* makeState() {
    auto* st = new RoutineState();
    // Room that stays with the state through its reuses: a typical name and a parent waiting on it.
    st->name.reserve(kNameRoom);
    st->waiters.reserve(2);
    return st;
}

std::shared_ptr<RoutineState> newState() {
    return KeptStates<RoutineState, emptyState>::take(makeState);
}

// States made with the scheduler, for the routines of a busy scene started mid-game.
constexpr std::size_t kStatesKept = 64;

}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
    // Room for the waits of a busy scene, so that routines started mid-scene queue without allocating.
    for (auto* list :
         {&scaled_, &real_, &frame_, &condition_, &operation_, &endOfFrame_, &fixedStep_, &ready_, &scratch_})
        list->reserve(32);
    KeptStates<RoutineState, emptyState>::keep(kStatesKept, makeState);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto* list : {&scaled_, &real_, &frame_, &condition_, &operation_, &endOfFrame_, &fixedStep_}) {
        // Stopping destroys coroutine frames, and destructors in them may call back into the
        // scheduler, so the loop walks a local list and not the member.
        auto taken = std::move(*list);
        for (auto& e : taken) stop(*e.st);
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::create(Component& owner, Routine routine,
                                                       std::string_view name) {
    auto st = newState();
    st->coro = routine.release();
    st->scheduler = this;
    st->owner = &owner;
    st->name.assign(name);
    // The self link is weak, so the state does not keep itself alive, yet entry and stop can get
    // shared ownership from a plain reference.
    st->self = st;
    if (st->coro) st->coro.promise().state = st.get();
    // Counted from creation, before the first run. Finish and stop both lower it only while the
    // status is Running, so each routine is taken off once.
    ++live_;
    return st;
}

void RoutineScheduler::begin(const std::shared_ptr<RoutineState>& st) {
    // A routine without a coroutine ends at once, and still goes through finish so that the live
    // count and its waiters are handled.
    if (!st->coro) {
        finish(st);
        return;
    }
    resume(st);
}

// The pointer is taken by value so that the state outlives the coroutine step, even if that step
// drops the other references to it.
void RoutineScheduler::resume(std::shared_ptr<RoutineState> st) {
    if (st->status != RoutineState::Status::Running || !st->coro) return;
    // Numbers start at 1, so 0 matches no entry, and whatever was still queued for this routine is
    // stale from here on.
    st->waitSeq = 0;
    st->condition = nullptr;
    st->operation.reset();
    // Tells stop that the frame is executing, so a routine that stops itself is not destroyed
    // under its own feet.
    st->resuming = true;
    st->coro.resume();
    st->resuming = false;
    if (st->coro.done()) {
        finish(st);
    } else if (st->status == RoutineState::Status::Stopped) {
        // It was stopped during this step, and stop left the frame for this point, where the
        // coroutine is suspended again.
        destroyFrame(*st);
    }
}

void RoutineScheduler::finish(std::shared_ptr<RoutineState> st) {
    // The error lives in the promise, which goes with the frame, so it is copied out first.
    std::exception_ptr error = st->coro ? st->coro.promise().error : nullptr;
    destroyFrame(*st);
    // A routine stopped during its last step has already been counted off and its waiters stopped.
    if (st->status != RoutineState::Status::Running) return;
    // A routine that threw is Finished as well, so those waiting on it go on rather than stop.
    st->status = RoutineState::Status::Finished;
    --live_;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::error(describe(*st) + " failed: " + e.what());
        } catch (...) {
            Log::error(describe(*st) + " failed");
        }
    }
    // An ended routine gains no waiters, so its list's room is handed back once the waiters are woken.
    auto waiters = std::move(st->waiters);
    for (auto& [w, seq] : waiters) {
        // Parents resume right here, inside the child's finish, so a chain of nested routines can
        // unwind in one pass. The number check skips a parent that has since moved to another
        // wait.
        if (w->status == RoutineState::Status::Running && w->waitSeq == seq) resume(w);
    }
    waiters.clear();
    if (st->waiters.empty()) st->waiters = std::move(waiters);
}

void RoutineScheduler::stop(RoutineState& st) {
    if (st.status != RoutineState::Status::Running) return;
    // The frames destroyed below may hold the last reference to this state.
    const auto keep = st.self.lock();
    // The status changes before the frame goes, so destructors that call stop again return at
    // once.
    st.status = RoutineState::Status::Stopped;
    --live_;
    st.condition = nullptr;
    st.operation.reset();
    if (!st.resuming) destroyFrame(st);
    auto waiters = std::move(st.waiters);
    for (auto& [w, seq] : waiters) {
        // Stopping climbs the chain: if A waits on B and B waits on C, stopping C stops B, which
        // stops A.
        if (w->status == RoutineState::Status::Running && w->waitSeq == seq) stop(*w);
    }
    // As in finish: the list's room goes back to the state for its next use.
    waiters.clear();
    if (st.waiters.empty()) st.waiters = std::move(waiters);
}

void RoutineScheduler::destroyFrame(RoutineState& st) {
    if (!st.coro) return;
    // The handle is cleared before the destroy, so a nested call from a destructor finds nothing
    // left to destroy.
    auto coro = std::exchange(st.coro, {});
    coro.destroy();
}

// An entry with number 7 is stale once its routine's waitSeq is 0 or 9, and stale entries are
// dropped wherever they are met.
bool RoutineScheduler::current(const Entry& e) {
    return e.st->status == RoutineState::Status::Running && e.st->waitSeq == e.seq;
}

RoutineScheduler::Entry RoutineScheduler::entry(RoutineState& st, double due) {
    // The new number also cancels any earlier entry of the same routine, so a routine has at most
    // one current entry.
    st.waitSeq = nextSeq_++;
    return Entry{due, st.waitSeq, time_.frameCount(), st.self.lock()};
}

void RoutineScheduler::push(std::vector<Entry>& list, Entry e) {
    // Waits of stopped routines linger until their turn; purge them once they outnumber the live ones.
    if (list.size() >= 64 && list.size() > 2 * live_ + 64) {
        std::erase_if(list, [](const Entry& x) { return !current(x); });
        // Erasing breaks the heap order of the two timed lists; the others are plain lists in the
        // order they were filled.
        if (&list == &scaled_ || &list == &real_) std::make_heap(list.begin(), list.end(), later);
    }
    list.push_back(std::move(e));
    if (&list == &scaled_ || &list == &real_) std::push_heap(list.begin(), list.end(), later);
}

void RoutineScheduler::popDue(std::vector<Entry>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + kEpsilon) {
        // Moves the earliest entry to the back, where it can be taken out cheaply.
        std::pop_heap(heap.begin(), heap.end(), later);
        if (current(heap.back())) ready_.push_back(std::move(heap.back()));
        heap.pop_back();
    }
}

void RoutineScheduler::waitTimed(RoutineState& st, double seconds, bool realTime) {
    if (st.status != RoutineState::Status::Running) return;
    // A zero, negative or tiny wait still yields until a later frame, so a loop around it cannot
    // spin inside one pass.
    if (seconds <= kEpsilon) {
        waitFrame(st);
        return;
    }
    const double now = realTime ? time_.unscaledTime() : time_.time();
    push(realTime ? real_ : scaled_, entry(st, now + seconds));
}

void RoutineScheduler::waitFrame(RoutineState& st) {
    if (st.status != RoutineState::Status::Running) return;
    // The due time only sets the order within runDue; the frame number in the entry decides when
    // the wait may end.
    push(frame_, entry(st, time_.time()));
}

void RoutineScheduler::waitEndOfFrame(RoutineState& st) {
    if (st.status != RoutineState::Status::Running) return;
    push(endOfFrame_, entry(st, time_.time()));
}

void RoutineScheduler::waitFixedStep(RoutineState& st) {
    if (st.status != RoutineState::Status::Running) return;
    push(fixedStep_, entry(st, time_.time()));
}

void RoutineScheduler::waitCondition(RoutineState& st, std::function<bool()> condition) {
    if (st.status != RoutineState::Status::Running) return;
    // Condition and operation are kept in the state, not the entry, and runDue tells the kind of
    // wait by which of them is set.
    st.condition = std::move(condition);
    push(condition_, entry(st, time_.time()));
}

void RoutineScheduler::waitOperation(RoutineState& st, std::shared_ptr<const AsyncOperation> op) {
    if (st.status != RoutineState::Status::Running) return;
    st.operation = std::move(op);
    push(operation_, entry(st, time_.time()));
}

bool RoutineScheduler::waitChild(RoutineState& parent, RoutineState& child) {
    // True keeps the caller from going on, which is also right for a parent that is no longer
    // running.
    if (parent.status != RoutineState::Status::Running) return true;
    if (child.status == RoutineState::Status::Finished) return false;
    if (child.status == RoutineState::Status::Stopped) {
        stop(parent);
        return true;
    }
    parent.waitSeq = nextSeq_++;
    // The parent goes into no list of the scheduler; only the child's finish or stop finds it
    // again.
    child.waiters.emplace_back(parent.self.lock(), parent.waitSeq);
    return true;
}

void RoutineScheduler::runDue() {
    const std::int64_t frame = time_.frameCount();
    ready_.clear();
    popDue(scaled_, time_.time());
    popDue(real_, time_.unscaledTime());
    // Frame, condition and operation waits become candidates from the frame after they began.
    for (auto* list : {&frame_, &condition_, &operation_}) {
        std::size_t kept = 0;
        for (auto& e : *list) {
            if (!current(e)) continue;
            // A wait begun in frame 10 is kept during frame 10's pass and becomes a candidate in
            // frame 11.
            if (e.frame < frame) {
                ready_.push_back(std::move(e));
            } else {
                (*list)[kept++] = std::move(e);
            }
        }
        list->resize(kept);
    }
    // Arguments are swapped because the heaps need the opposite order. Entries (due 2.0, seq 5),
    // (2.0, 3) and (1.5, 9) run as 9, 3, 5.
    std::sort(ready_.begin(), ready_.end(), [](const Entry& a, const Entry& b) { return later(b, a); });
    // Resuming may start, stop or re-queue routines, but never touches ready_ itself.
    auto batch = std::move(ready_);
    for (auto& e : batch) {
        // Checked again because a routine resumed earlier in this batch may have stopped this one.
        if (!current(e)) continue;
        RoutineState& st = *e.st;
        if (st.condition) {
            // Held here while it runs: the condition may stop its own routine.
            auto condition = std::move(st.condition);
            bool holds = false;
            try {
                holds = condition();
            } catch (const std::exception& ex) {
                Log::error(describe(st) + " failed in its wait condition: " + ex.what());
                finish(e.st);
                continue;
            } catch (...) {
                Log::error(describe(st) + " failed in its wait condition");
                finish(e.st);
                continue;
            }
            if (!holds) {
                if (current(e)) {
                    st.condition = std::move(condition);
                    // Goes back with its old number, due time and frame, so it is tested again in
                    // the next pass and keeps its rank among the waits.
                    condition_.push_back(std::move(e));
                }
                continue;
            }
        } else if (st.operation && !st.operation->isDone()) {
            operation_.push_back(std::move(e));
            continue;
        }
        resume(e.st);
    }
    batch.clear();
    ready_ = std::move(batch);
}

void RoutineScheduler::runList(std::vector<Entry>& list, std::vector<Entry>& scratch) {
    // The swap leaves the member list empty, so a routine that waits for the same phase again is
    // resumed in the next run and not in this loop. Scratch must be empty on entry, which the
    // clear below ensures.
    scratch.swap(list);
    for (auto& e : scratch) {
        if (current(e)) resume(e.st);
    }
    scratch.clear();
}

void RoutineScheduler::runEndOfFrame() {
    runList(endOfFrame_, scratch_);
}

void RoutineScheduler::runFixedStep() {
    runList(fixedStep_, scratch_);
}

}  // namespace engine

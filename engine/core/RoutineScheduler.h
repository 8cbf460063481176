#pragma once
// Keeps the waiting routines and resumes them in their phases: P2 after each fixed step, P7 for time,
// frame, condition, operation and child waits, P13 for end-of-frame waits. Inside P7 routines resume by
// due time, ties by the order their waits began. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;
class Time;

struct RoutineState {
    enum class Status { Running, Finished, Stopped };

    Routine::Coro coro;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::string name;
    Status status = Status::Running;
    bool resuming = false;
    std::uint64_t waitSeq = 0;  ///< the current wait; 0 while not waiting
    std::function<bool()> condition;
    std::shared_ptr<const AsyncOperation> operation;
    /// Routines waiting for this one to end, with the wait they are in.
    std::vector<std::pair<std::shared_ptr<RoutineState>, std::uint64_t>> waiters;
    std::weak_ptr<RoutineState> self;
    /// Next on the list of states kept for reuse.
    RoutineState* nextFree = nullptr;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Makes a routine owned by `owner`, not yet run.
    std::shared_ptr<RoutineState> create(Component& owner, Routine routine, std::string_view name);
    /// Runs a created routine up to its first wait.
    void begin(const std::shared_ptr<RoutineState>& st);
    /// Stops a routine: it runs no further code; routines waiting on it are stopped too.
    void stop(RoutineState& st);

    /// P7: resumes every routine whose wait has ended.
    void runDue();
    /// P13: resumes the routines waiting for the end of the frame.
    void runEndOfFrame();
    /// P2: resumes the routines waiting for the fixed step that just ran.
    void runFixedStep();
    /// Routines started and not yet ended or stopped.
    std::size_t liveCount() const { return live_; }

    // Called by the waits.
    void waitTimed(RoutineState& st, double seconds, bool realTime);
    void waitFrame(RoutineState& st);
    void waitEndOfFrame(RoutineState& st);
    void waitFixedStep(RoutineState& st);
    void waitCondition(RoutineState& st, std::function<bool()> condition);
    void waitOperation(RoutineState& st, std::shared_ptr<const AsyncOperation> op);
    /// Parent waits for child; false when the parent goes on at once (the child has already finished).
    bool waitChild(RoutineState& parent, RoutineState& child);

  private:
    struct Entry {
        double due;
        std::uint64_t seq;
        std::int64_t frame;
        std::shared_ptr<RoutineState> st;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    static bool current(const Entry& e);

    Entry entry(RoutineState& st, double due);
    void push(std::vector<Entry>& heap, Entry e);
    void popDue(std::vector<Entry>& heap, double now);
    void resume(std::shared_ptr<RoutineState> st);
    void finish(std::shared_ptr<RoutineState> st);
    void destroyFrame(RoutineState& st);
    void runList(std::vector<Entry>& list, std::vector<Entry>& scratch);

    const Time& time_;
    std::uint64_t nextSeq_ = 1;
    std::size_t live_ = 0;
    std::vector<Entry> scaled_, real_;  // min-heaps on (due, seq)
    std::vector<Entry> frame_, condition_, operation_;
    std::vector<Entry> endOfFrame_, fixedStep_;
    std::vector<Entry> ready_, scratch_;
};

}  // namespace engine

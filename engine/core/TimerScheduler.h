#pragma once
// Delayed and repeating calls, keyed by a method name on a component. Due calls fire in P8 by due time,
// ties by scheduling order, each at most once per frame; a repeating call's next due time is its previous
// due time plus its period. Calls survive disabling; they die with their component. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

struct TimerState {
    Component* owner = nullptr;  ///< null for engine-internal calls
    std::string name;
    std::function<void()> call;
    double due = 0;
    double period = 0;
    bool repeating = false;
    bool pending = true;  ///< false once fired (for a single call) or cancelled
    std::uint64_t seq = 0;
    /// Next on the list of states kept for reuse.
    TimerState* nextFree = nullptr;
};

class TimerScheduler {
  public:
    /// Schedules a call; `delay` and `period` in seconds of scaled time from `now`.
    std::shared_ptr<TimerState> schedule(Component* owner, std::string_view name, double now, double delay,
                                         double period, bool repeating, std::function<void()> call);
    /// P8: fires the calls due at scaled time `now`.
    void runDue(double now);
    /// Calls still pending.
    std::size_t pendingCount() const { return pending_; }
    /// Marks a call cancelled; it never fires again.
    void cancel(TimerState& t);

  private:
    struct Entry {
        double due;
        std::uint64_t seq;
        std::shared_ptr<TimerState> timer;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void push(std::shared_ptr<TimerState> t);

    std::vector<Entry> heap_;
    std::vector<Entry> batch_;
    std::uint64_t nextSeq_ = 1;
    std::size_t pending_ = 0;
};

}  // namespace engine

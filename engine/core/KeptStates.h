#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

/// States kept for reuse, with the room their members have grown (per thread: an engine runs on one
/// thread), so that a call or routine started mid-game allocates nothing. A state taken here is owned by
/// a shared pointer whose last owner empties it with `Empty` and keeps it for the next take; at most
/// 256 are kept, and after the thread's list has gone, states are deleted. `State` has a `nextFree`.
template <class State, void (*Empty)(State&) noexcept>
class KeptStates {
  public:
    /// A kept state, or a new one from `make` (a `State*` made with new).
    template <class Make>
    static std::shared_ptr<State> take(Make&& make) {
        State* s = nullptr;
        if (!gone_ && list_.head) {
            s = std::exchange(list_.head, list_.head->nextFree);
            s->nextFree = nullptr;
            --list_.count;
        } else {
            s = make();
        }
        return std::shared_ptr<State>(s, Keep{}, blockpool::Allocator<State>{});
    }

    /// Makes states (and the blocks their owners take) until at least `n` are kept, so that the first
    /// `n` taken at once, mid-game, allocate nothing; `make` as for `take`.
    template <class Make>
    static void keep(std::size_t n, Make&& make) {
        if (gone_) return;
        n = n < kKept ? n : kKept;
        if (list_.count >= n) return;
        std::vector<std::shared_ptr<State>> taken;
        taken.reserve(n);
        while (taken.size() < n) taken.push_back(take(make));
    }

  private:
    static constexpr std::size_t kKept = 256;
    struct List {
        State* head = nullptr;
        std::size_t count = 0;
        ~List() {
            while (head) delete std::exchange(head, head->nextFree);
            gone_ = true;
        }
    };
    struct Keep {
        void operator()(State* s) const noexcept {
            Empty(*s);
            if (gone_ || list_.count >= kKept) {
                delete s;
                return;
            }
            s->nextFree = list_.head;
            list_.head = s;
            ++list_.count;
        }
    };
    static inline thread_local bool gone_ = false;
    static inline thread_local List list_;
};

}  // namespace engine

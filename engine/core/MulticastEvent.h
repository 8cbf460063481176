#pragma once
// Multicast events whose subscriber list raising takes as a snapshot:
//   StaticEvent<Args...>     add/remove from any thread (under a lock); with an owning component, from
//                            the main thread, where components live
//   MainThreadEvent<Args...> the same semantics without the lock, for main-thread-only events
// Raise calls a snapshot of the list in subscription order; a change during a raise affects the next one
// (a change while a snapshot is held copies the list; otherwise it is made in place).
// Remove takes out the most recently added entry of the same component and method. A subscriber whose
// component has been destroyed is skipped and dropped. Raising runs the subscribers on the caller's thread.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

/// A list that may be changed in place while nobody holds a snapshot of it, and is copied otherwise.
/// Held as non-const so that the in-place change is sound; handed out as const.
template <class List>
class ListCell {
  public:
    std::shared_ptr<const List> load() const { return ptr_; }
    /// Runs `change` on the list: in place when this cell holds the only reference, else on a copy that
    /// then replaces it. False when `change` declined (the list is then as it was).
    template <class F>
    bool update(F&& change) {
        if (ptr_ && ptr_.use_count() == 1) {
            // Every snapshot has been released; their reads happen before this change.
            std::atomic_thread_fence(std::memory_order_acquire);
            return change(*ptr_);
        }
        List next = ptr_ ? *ptr_ : List{};
        if (!change(next)) return false;
        ptr_ = std::make_shared<List>(std::move(next));
        return true;
    }

  private:
    std::shared_ptr<List> ptr_;
};

/// Any thread: snapshots and changes are taken under a lock, so a snapshot can never appear while a
/// change is made in place.
template <class List>
class AtomicList {
  public:
    AtomicList() = default;
    AtomicList(const AtomicList& other) : cell_(other.copy()) {}
    AtomicList& operator=(const AtomicList& other) {
        if (this == &other) return *this;
        ListCell<List> taken = other.copy();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            std::swap(cell_, taken);
        }
        return *this;  // the list replaced goes with `taken`, outside the lock
    }

    std::shared_ptr<const List> load() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return cell_.load();
    }
    template <class F>
    bool update(F&& change) {
        std::lock_guard<std::mutex> lock(mutex_);
        return cell_.update(std::forward<F>(change));
    }

  private:
    ListCell<List> copy() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return cell_;
    }

    mutable std::mutex mutex_;
    ListCell<List> cell_;
};

/// Main thread only.
template <class List>
class PlainList {
  public:
    std::shared_ptr<const List> load() const { return cell_.load(); }
    template <class F>
    bool update(F&& change) {
        return cell_.update(std::forward<F>(change));
    }

  private:
    ListCell<List> cell_;
};

/// Key of a member function: its bytes, so two subscriptions of one method compare equal.
template <class M>
std::string methodKey(M method) {
    std::string key(1, '\x01');
    key.append(reinterpret_cast<const char*>(&method), sizeof method);
    return key;
}

}  // namespace detail

template <template <class> class Storage, class... Args>
class MulticastEvent {
  public:
    using Callback = std::function<void(Args...)>;

    MulticastEvent() = default;
    // A copy has the same subscribers and a life of its own.
    MulticastEvent(const MulticastEvent& other) : list_(other.list_) {}
    MulticastEvent& operator=(const MulticastEvent& other) {
        list_ = other.list_;
        return *this;
    }

    /// Adds a subscriber owned by `owner` (null: never dropped) under a method name.
    void add(Component* owner, std::string method, Callback callback) {
        auto s = std::make_shared<const Subscriber>(
            Subscriber{Handle<Component>(owner), owner != nullptr, std::move(method), std::move(callback)});
        update([&](List& l) {
            l.entries.push_back(Entry{s->owner.identity(), s});
            return true;
        });
    }
    /// Adds a member function of a component.
    template <class T>
    void add(T* owner, void (T::*method)(Args...)) {
        add(owner, detail::methodKey(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    /// Removes the most recently added entry of that owner and method; false when there is none.
    bool remove(Component* owner, std::string_view method) {
        const LifeToken* id = owner ? owner->lifeToken().get() : nullptr;
        std::shared_ptr<const Subscriber> gone;  // released after the change, outside any lock
        return update([&](List& l) {
            // The entry is emptied where it stands rather than erased: taking out many subscribers one by
            // one (a list of rows going) would shift the rest each time. Emptied entries are squeezed out
            // in one pass once they are half of the list, and by the next raise.
            for (auto it = l.entries.rbegin(); it != l.entries.rend(); ++it) {
                if (it->owner == id && it->subscriber && it->subscriber->method == method) {
                    gone = std::move(it->subscriber);
                    it->owner = nullptr;
                    ++l.holes;
                    if (l.holes * 2 > l.entries.size()) l.squeeze();
                    return true;
                }
            }
            return false;
        });
    }
    template <class T>
    bool remove(T* owner, void (T::*method)(Args...)) {
        return remove(owner, detail::methodKey(method));
    }
    /// Calls every subscriber of the list as it is now, in subscription order. A subscriber may destroy the
    /// event itself (with the object holding it): the subscribers after it are then not called.
    void raise(Args... args) {
        auto snapshot = list_.load();
        if (!snapshot) return;
        const std::weak_ptr<const char> alive = alive_;
        bool dead = false;
        for (const auto& entry : snapshot->entries) {
            if (!entry.subscriber) continue;  // removed
            const Subscriber& s = *entry.subscriber;
            if (alive.expired()) return;
            if (s.owned && !s.owner) {
                dead = true;
                continue;
            }
            try {
                s.callback(args...);
            } catch (const std::exception& e) {
                Log::error("event subscriber \"" + printable(s.method) + "\" failed: " + e.what());
            } catch (...) {
                Log::error("event subscriber \"" + printable(s.method) + "\" failed");
            }
        }
        if ((dead || snapshot->holes) && !alive.expired()) {
            snapshot.reset();
            std::vector<Entry> gone;  // released after the change, outside any lock
            update([&gone](List& l) {
                const auto keep =
                    std::stable_partition(l.entries.begin(), l.entries.end(), [](const Entry& e) {
                        return e.subscriber && (!e.subscriber->owned || e.subscriber->owner);
                    });
                l.holes = 0;
                if (keep == l.entries.end()) return false;
                gone.assign(std::make_move_iterator(keep), std::make_move_iterator(l.entries.end()));
                l.entries.erase(keep, l.entries.end());
                return true;
            });
        }
    }
    /// Subscribers in the list now (destroyed ones included until the next raise).
    std::size_t size() const {
        const auto l = list_.load();
        return l ? l->entries.size() - l->holes : 0;
    }
    void clear() {
        List gone;  // released after the change, outside any lock
        update([&gone](List& l) {
            std::swap(gone, l);
            return true;
        });
    }

  private:
    struct Subscriber {
        Handle<Component> owner;
        bool owned;
        std::string method;
        Callback callback;
    };
    /// Shared subscribers: copying the list copies pointers, not subscribers. The owner's identity sits
    /// in the list itself, so a removal's search stays within it. A removed entry has no subscriber.
    struct Entry {
        const LifeToken* owner;
        std::shared_ptr<const Subscriber> subscriber;
    };
    /// The entries in subscription order; `holes` of them were removed and await squeezing out.
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;

        void squeeze() {
            std::erase_if(entries, [](const Entry& e) { return !e.subscriber; });
            holes = 0;
        }
    };

    static std::string printable(const std::string& method) {
        return !method.empty() && method[0] == '\x01' ? std::string("(member function)") : method;
    }

    /// Changes the list (see ListCell); false when `change` declined.
    template <class F>
    bool update(F&& change) {
        return list_.update(std::forward<F>(change));
    }

    Storage<List> list_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');  ///< expires with this event
};

template <class... Args>
using StaticEvent = MulticastEvent<detail::AtomicList, Args...>;
template <class... Args>
using MainThreadEvent = MulticastEvent<detail::PlainList, Args...>;

}  // namespace engine

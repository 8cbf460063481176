#pragma once
// Multicast events with an immutable subscriber list that add and remove replace whole:
//   StaticEvent<Args...>     the list is swapped by compare-and-swap (add/remove from any thread)
//   MainThreadEvent<Args...> the same semantics on a plain list, for main-thread-only events
// Raise calls a snapshot of the list in subscription order; a change during a raise affects the next one.
// Remove takes out the most recently added entry of the same component and method. A subscriber whose
// component has been destroyed is skipped and dropped. Raising runs the subscribers on the caller's thread.

#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

template <class List>
class AtomicList {
  public:
    std::shared_ptr<const List> load() const { return ptr_.load(std::memory_order_acquire); }
    bool replace(std::shared_ptr<const List>& expected, std::shared_ptr<const List> desired) {
        return ptr_.compare_exchange_weak(expected, std::move(desired), std::memory_order_acq_rel);
    }

  private:
    std::atomic<std::shared_ptr<const List>> ptr_;
};

template <class List>
class PlainList {
  public:
    std::shared_ptr<const List> load() const { return ptr_; }
    bool replace(std::shared_ptr<const List>& expected, std::shared_ptr<const List> desired) {
        if (ptr_ != expected) {
            expected = ptr_;
            return false;
        }
        ptr_ = std::move(desired);
        return true;
    }

  private:
    std::shared_ptr<const List> ptr_;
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
            l.push_back(s);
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
        return update([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it) {
                if ((*it)->owner.identity() == id && (*it)->method == method) {
                    l.erase(std::next(it).base());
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
        const auto snapshot = list_.load();
        if (!snapshot) return;
        const std::weak_ptr<const char> alive = alive_;
        bool dead = false;
        for (const auto& entry : *snapshot) {
            const Subscriber& s = *entry;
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
        if (dead && !alive.expired()) {
            update([](List& l) {
                return std::erase_if(l, [](const auto& s) { return s->owned && !s->owner; }) > 0;
            });
        }
    }
    /// Subscribers in the list now (destroyed ones included until the next raise).
    std::size_t size() const {
        const auto l = list_.load();
        return l ? l->size() : 0;
    }
    void clear() {
        update([](List& l) {
            l.clear();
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
    /// Shared entries: replacing the list copies pointers, not subscribers.
    using List = std::vector<std::shared_ptr<const Subscriber>>;

    static std::string printable(const std::string& method) {
        return !method.empty() && method[0] == '\x01' ? std::string("(member function)") : method;
    }

    /// Read, copy, change, swap in if nobody else swapped first; else retry. False when `change` declined.
    template <class F>
    bool update(F&& change) {
        auto expected = list_.load();
        for (;;) {
            List next = expected ? *expected : List{};
            if (!change(next)) return false;
            if (list_.replace(expected, std::make_shared<const List>(std::move(next)))) return true;
        }
    }

    Storage<List> list_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');  ///< expires with this event
};

template <class... Args>
using StaticEvent = MulticastEvent<detail::AtomicList, Args...>;
template <class... Args>
using MainThreadEvent = MulticastEvent<detail::PlainList, Args...>;

}  // namespace engine

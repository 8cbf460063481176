#pragma once
// Non-owning handles to scene objects and components. A handle reads as absent from the moment its
// target is destroyed (doomed), even though the target's memory lives on until the end of the frame.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Shared liveness flag of one scene object or component.
struct LifeToken {
    bool alive = true;
};

/// Base of everything a Handle can point at. The flag lives in the object itself; the shared token that
/// outlives it is made the first time a handle asks for it (most objects never get one), and follows it.
class Tracked {
  public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() {
        if (token_) token_->alive = false;
    }

    /// False once destroyed (doomed), even before its memory is released.
    bool alive() const { return alive_; }
    /// The token handles share; made on first use. Main thread only, as the scene is.
    const std::shared_ptr<LifeToken>& lifeToken() const {
        if (!token_) token_ = std::make_shared<LifeToken>(LifeToken{alive_});
        return token_;
    }

  protected:
    void markDead() {
        alive_ = false;
        if (token_) token_->alive = false;
    }

  private:
    bool alive_ = true;
    mutable std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.rawPointer()), token_(other.token()) {}

    /// The target, or nullptr once it is destroyed.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    /// The target; throws std::logic_error when it is absent (a hook that does this is logged and ends).
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) absent();
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    /// Same target (both absent counts as the same).
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    /// Identity of the target that survives its death (for comparing subscribers).
    const LifeToken* identity() const { return token_.get(); }
    T* rawPointer() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

  private:
    [[noreturn]] static void absent() {
        throw std::logic_error("use of a destroyed object through a handle");
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine

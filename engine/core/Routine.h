#pragma once
// Waiting routines: C++20 coroutines owned by a component. A routine runs synchronously up to its first
// wait when started (Component::startCoroutine) and is resumed by the frame loop when its wait ends:
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds(0.5);   // scaled time
//       co_await engine::WaitNextFrame();
//       co_await Fade();                     // starts Fade on the same component and waits for it
//   }
//
// Waits: WaitSeconds, WaitRealSeconds, WaitNextFrame, WaitEndOfFrame, WaitFixedStep, WaitUntil,
// WaitOperation, a RoutineHandle (until that routine ends), or a Routine (child started and waited for).

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/BlockPool.h"

namespace engine {

struct RoutineState;

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        // Frames come from recycled blocks: a routine started every frame allocates nothing.
        static void* operator new(std::size_t bytes) { return blockpool::take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            blockpool::give(frame, bytes);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Coro = std::coroutine_handle<promise_type>;

    /// Awaiting a Routine starts it as a child on the awaiting routine's owner and waits until it ends;
    /// a child that ends inside its start lets the parent go on without yielding.
    struct ChildAwaiter {
        Coro child;
        ~ChildAwaiter();
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Coro parent);
        void await_resume() const noexcept {}
    };

    Routine(Routine&& other) noexcept : coro_(std::exchange(other.coro_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine never started is discarded without running.
    ~Routine();

    ChildAwaiter operator co_await() && { return ChildAwaiter{std::exchange(coro_, {})}; }
    /// Hands the coroutine over to the scheduler.
    Coro release() { return std::exchange(coro_, {}); }

  private:
    explicit Routine(Coro c) : coro_(c) {}
    Coro coro_;
};

/// A started routine, to query or stop. Empty when the start was refused.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    /// True until the routine ends, is stopped or its owner goes away.
    bool running() const;
    /// Stops it; routines waiting on it are stopped too.
    void stop() const;
    /// The name it was started under.
    const std::string& name() const;
    bool empty() const { return !state_; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    // Awaiting a handle waits until that routine ends; a stopped routine stops its waiter as well.
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Coro parent) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<RoutineState> state_;
};

/// Seconds of scaled time; zero or less means the next frame.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h) const;
    void await_resume() const noexcept {}
};

/// Seconds of unscaled (real) time; zero or less means the next frame.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the routines phase of the next frame, never the frame it waited in.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the frame, after layout.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next fixed (physics) step.
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h) const;
    void await_resume() const noexcept {}
};

/// Resumes when the condition holds; checked once per frame, first in the frame after the wait began.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h);
    void await_resume() const noexcept {}
};

/// Resumes once the operation is done; checked once per frame, first in the frame after the wait began.
struct WaitOperation {
    explicit WaitOperation(std::shared_ptr<const AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<const AsyncOperation> op;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coro h);
    void await_resume() const noexcept {}
};

}  // namespace engine

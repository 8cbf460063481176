/*
 * Connects co_await to the scheduler: a wait finds the awaiting routine's state through its
 * promise and registers there, to be resumed later. A Routine owns its coroutine frame until the
 * handle is moved out, which leaves the source empty and prevents a double destroy.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

// The promise starts with a null state, so it must be set before the coroutine reaches its first
// wait.
RoutineState& stateOf(Routine::Coro h) {
    return *h.promise().state;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (coro_) coro_.destroy();
        coro_ = std::exchange(other.coro_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (coro_) coro_.destroy();
}

Routine::ChildAwaiter::~ChildAwaiter() {
    // Still set only when the child was never handed over for starting.
    if (child) child.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Coro parent) {
    RoutineState& p = stateOf(parent);
    // Returning true keeps a parent that is no longer running suspended, without starting the
    // child.
    if (p.status != RoutineState::Status::Running) return true;
    const RoutineHandle h = p.owner->startCoroutine(Routine(std::exchange(child, {})));
    // A refused start has nothing to wait for, so false resumes the parent at once.
    if (h.empty()) return false;
    return h.await_suspend(parent);
}

bool RoutineHandle::running() const {
    return state_ && state_->status == RoutineState::Status::Running;
}

void RoutineHandle::stop() const {
    // Only a running routine can still have a live scheduler to ask.
    if (running() && state_->scheduler) state_->scheduler->stop(*state_);
}

const std::string& RoutineHandle::name() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

bool RoutineHandle::await_ready() const noexcept {
    // A stopped routine is not ready, so its waiter still goes through waitChild.
    return !state_ || state_->status == RoutineState::Status::Finished;
}

bool RoutineHandle::await_suspend(Routine::Coro parent) const {
    RoutineState& p = stateOf(parent);
    return p.scheduler->waitChild(p, *state_);
}

void WaitSeconds::await_suspend(Routine::Coro h) const {
    auto& st = stateOf(h);
    // The last argument picks the clock: false for scaled time, true for real time.
    st.scheduler->waitTimed(st, seconds, false);
}

void WaitRealSeconds::await_suspend(Routine::Coro h) const {
    auto& st = stateOf(h);
    st.scheduler->waitTimed(st, seconds, true);
}

void WaitNextFrame::await_suspend(Routine::Coro h) const {
    auto& st = stateOf(h);
    st.scheduler->waitFrame(st);
}

void WaitEndOfFrame::await_suspend(Routine::Coro h) const {
    auto& st = stateOf(h);
    st.scheduler->waitEndOfFrame(st);
}

void WaitFixedStep::await_suspend(Routine::Coro h) const {
    auto& st = stateOf(h);
    st.scheduler->waitFixedStep(st);
}

void WaitUntil::await_suspend(Routine::Coro h) {
    auto& st = stateOf(h);
    st.scheduler->waitCondition(st, std::move(condition));
}

void WaitOperation::await_suspend(Routine::Coro h) {
    auto& st = stateOf(h);
    st.scheduler->waitOperation(st, std::move(op));
}

}  // namespace engine

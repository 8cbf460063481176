/*
 * Runs a component's routines and delayed calls through the engine's schedulers, while the
 * component keeps shared state records of them in two lists. The lists let it stop or cancel by
 * name and drop everything when it dies. Finished records are swept out only now and then as new
 * ones are added, so a listed record need not be running or pending. Starting either kind needs a
 * live component in a scene graph, and a routine also needs its object active.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/TimerScheduler.h"

namespace engine {

Component::~Component() {
    // Marked dead first: frames run down by dropRoutines() may call startCoroutine() or invoke(),
    // which refuse once alive() is false.
    markDead();
    dropRoutines();
    dropTimers();
}

Transform& Component::transform() const {
    return object_->transform();
}

Engine& Component::engine() const {
    return *object_->engine();
}

const std::string& Component::name() const {
    return object_->name();
}

std::string_view Component::typeName() const {
    if (const ComponentType* t = ComponentRegistry::global().find(typeid(*this))) return t->name;
    return typeid(*this).name();
}

void Component::setEnabled(bool on) {
    if (object_ && object_->graph_ && alive()) {
        // In a scene the graph makes the change, since hooks may have to follow; elsewhere only
        // the flag is set.
        object_->graph_->setEnabled(*this, on);
    } else {
        enabled_ = on;
    }
}

RoutineHandle Component::startCoroutine(Routine routine, std::string_view name) {
    if (!alive() || !object_ || !object_->graph_ || !object_->activeInHierarchy()) {
        Log::warning("routine" + (name.empty() ? std::string() : " \"" + std::string(name) + "\"") +
                     " not started: \"" + (object_ ? object_->name() : std::string("?")) + "\" is inactive");
        return {};
    }
    RoutineScheduler& scheduler = engine().routines();
    // Ended and stopped routines are dropped as new ones come, so the list stays the size of the live set.
    if (routines_.size() >= 8 && (routines_.size() & (routines_.size() - 1)) == 0) {
        std::erase_if(routines_, [](const auto& st) { return st->status != RoutineState::Status::Running; });
    }
    auto st = scheduler.create(*this, std::move(routine), name);
    // Listed before it begins, because begin() runs the routine's code, which may already stop it
    // by name.
    routines_.push_back(st);
    scheduler.begin(st);
    return RoutineHandle(std::move(st));
}

void Component::reserveWaits(std::size_t routines, std::size_t timers) {
    routines_.reserve(routines);
    timers_.reserve(timers);
}

void Component::stopCoroutine(const RoutineHandle& handle) {
    // A handle to another component's routine is ignored.
    if (handle.state() && handle.state()->owner == this) handle.stop();
}

void Component::stopCoroutine(std::string_view name) {
    // Stopping runs a routine's frames down, which may start or stop routines here: the matches are
    // taken out of the list first. A stop by name mostly matches one routine or none, which needs no list.
    std::shared_ptr<RoutineState> first;
    std::vector<std::shared_ptr<RoutineState>> more;
    for (const auto& st : routines_) {
        if (st->name != name || !st->scheduler) continue;
        if (!first) {
            first = st;
        } else {
            more.push_back(st);
        }
    }
    if (first && first->scheduler) first->scheduler->stop(*first);
    // Stopping one match may have ended another, so the scheduler pointer is tested again just
    // before each stop.
    for (const auto& st : more) {
        if (st->scheduler) st->scheduler->stop(*st);
    }
}

void Component::stopAllCoroutines() {
    dropRoutines();
}

void Component::dropRoutines() {
    // The list is moved out because stopping can start new routines here; those land in the
    // emptied member and are not stopped by this loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& st : list) {
        if (st->scheduler) st->scheduler->stop(*st);
    }
}

void Component::invoke(std::string_view name, double delay, std::function<void()> call) {
    if (!alive() || !object_ || !object_->graph_) return;
    Engine& e = engine();
    // Sweeps when the count is a power of two from 8 up: 8 & 7 is 0, so it runs; 9 & 8 is 8, so it
    // does not. This spares most calls the scan.
    if (timers_.size() >= 8 && (timers_.size() & (timers_.size() - 1)) == 0)
        std::erase_if(timers_, [](const auto& t) { return !t->pending; });
    timers_.push_back(e.timers().schedule(this, name, e.time().time(), delay, 0, false, std::move(call)));
}

void Component::invokeRepeating(std::string_view name, double delay, double period,
                                std::function<void()> call) {
    if (!alive() || !object_ || !object_->graph_) return;
    Engine& e = engine();
    if (timers_.size() >= 8 && (timers_.size() & (timers_.size() - 1)) == 0)
        std::erase_if(timers_, [](const auto& t) { return !t->pending; });
    timers_.push_back(e.timers().schedule(this, name, e.time().time(), delay, period, true, std::move(call)));
}

void Component::reinvoke(std::string_view name, double delay, std::function<void()> call) {
    // Cancelling must come first; the other way round it would cancel the call just scheduled.
    cancelInvoke(name);
    invoke(name, delay, std::move(call));
}

void Component::reinvokeRepeating(std::string_view name, double delay, double period,
                                  std::function<void()> call) {
    cancelInvoke(name);
    invokeRepeating(name, delay, period, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    if (!object_ || !object_->graph_) return;
    TimerScheduler& timers = engine().timers();
    for (auto& t : timers_) {
        if (t->name == name) timers.cancel(*t);
    }
}

void Component::cancelInvoke() {
    dropTimers();
}

void Component::dropTimers() {
    if (timers_.empty()) return;
    auto list = std::move(timers_);
    timers_.clear();
    // engine() is only valid in a scene, so outside one the records are let go without a cancel.
    if (!object_ || !object_->graph_) return;
    TimerScheduler& timers = engine().timers();
    for (auto& t : list) timers.cancel(*t);
}

bool Component::isInvoking(std::string_view name) const {
    // Timers that are no longer pending may still be listed, so being in the list is not enough.
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->pending && t->name == name; });
}

bool Component::isInvoking() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const auto& t) { return t->pending; });
}

}  // namespace engine

/*
 * Animates scene objects and plain values over time, driven by a hook on the engine's Tweens
 * phase. A new tween goes into waiting_, even without a delay; step moves it to running_ when its
 * wait is over, applies its eased value and drops it when done. Cancelling only marks a tween
 * dead, and step erases the dead after each of its two loops, so callbacks may make or cancel
 * tweens while step goes through them. Each tween is held by a unique_ptr, which keeps references
 * to it valid as the lists grow.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Vec3 lerp(Vec3 a, Vec3 b, float f) {
    return a + (b - a) * f;
}

// Keeps an exception from a callback inside its own tween; otherwise it would leave step early and
// skip the remaining tweens and the clean-up.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string("tween ") + what + " failed: " + e.what());
    } catch (...) {
        Log::error(std::string("tween ") + what + " failed");
    }
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : PerEngine(engine) {
    hook_ = engine.addPhaseHook(Phase::Tweens, [this] { step(this->engine().time().delta()); });
}

TweenSystem::~TweenSystem() {
    // The hook captures this, so it must be removed before the system is gone.
    engine().removePhaseHook(hook_);
}

Tween& TweenSystem::make(TweenKind kind, SceneObject& object, double seconds, Vec3 to) {
    auto t = std::make_unique<Tween>();
    t->id_ = nextId_++;
    t->kind_ = kind;
    t->target_ = &object;
    t->duration_ = seconds > 0 ? seconds : 0;
    t->to_ = to;
    waiting_.push_back(std::move(t));
    return *waiting_.back();
}

Tween& TweenSystem::scale(SceneObject& o, Vec3 to, double s) {
    return make(TweenKind::Scale, o, s, to);
}
Tween& TweenSystem::move(SceneObject& o, Vec3 to, double s) {
    return make(TweenKind::Move, o, s, to);
}
Tween& TweenSystem::moveLocal(SceneObject& o, Vec3 to, double s) {
    return make(TweenKind::MoveLocal, o, s, to);
}
Tween& TweenSystem::moveAnchored(SceneObject& o, Vec2 to, double s) {
    // The z of 0 is only filler: with anchored3D_ unset, apply writes x and y alone.
    return make(TweenKind::MoveAnchored, o, s, {to.x, to.y, 0});
}
Tween& TweenSystem::moveAnchored(SceneObject& o, Vec3 to, double s) {
    Tween& t = make(TweenKind::MoveAnchored, o, s, to);
    t.anchored3D_ = true;
    return t;
}
Tween& TweenSystem::rotate(SceneObject& o, Vec3 toEuler, double s) {
    return make(TweenKind::Rotate, o, s, toEuler);
}
Tween& TweenSystem::rotateBy(SceneObject& o, float turns, double s) {
    // The number of turns travels in the x of the end value; apply reads it from there.
    return make(TweenKind::RotateBy, o, s, {turns, 0, 0});
}

// The float and Vec2 forms wrap their callback and go through the Vec3 form, so the stepping code
// handles one type.
Tween& TweenSystem::value(SceneObject& o, float from, float to, double s, std::function<void(float)> step) {
    return value(o, Vec3{from, 0, 0}, Vec3{to, 0, 0}, s, [step = std::move(step)](Vec3 v) { step(v.x); });
}

Tween& TweenSystem::value(SceneObject& o, Vec2 from, Vec2 to, double s, std::function<void(Vec2)> step) {
    return value(o, Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0}, s, [step = std::move(step)](Vec3 v) {
        step({v.x, v.y});
    });
}

Tween& TweenSystem::value(SceneObject& o, Vec3 from, Vec3 to, double s, std::function<void(Vec3)> step) {
    Tween& t = make(TweenKind::Value, o, s, to);
    t.from_ = from;
    t.fromGiven_ = true;
    t.onValue_ = std::move(step);
    return t;
}

void TweenSystem::cancel(const SceneObject& object) {
    for (auto* list : {&waiting_, &running_}) {
        for (auto& t : *list) {
            if (t->target_.rawPointer() == &object) t->dead_ = true;
        }
    }
}

bool TweenSystem::cancel(Tween::Id id) {
    for (auto* list : {&waiting_, &running_}) {
        for (auto& t : *list) {
            if (t->id_ == id && !t->dead_) {
                t->dead_ = true;
                return true;
            }
        }
    }
    return false;
}

void TweenSystem::cancelAll() {
    for (auto* list : {&waiting_, &running_}) {
        for (auto& t : *list) t->dead_ = true;
    }
}

bool TweenSystem::running(Tween::Id id) const {
    for (const auto* list : {&waiting_, &running_}) {
        for (const auto& t : *list) {
            if (t->id_ == id) return !t->dead_ && t->target_;
        }
    }
    return false;
}

bool TweenSystem::isTweening(const SceneObject& object) const {
    for (const auto* list : {&waiting_, &running_}) {
        for (const auto& t : *list) {
            if (!t->dead_ && t->target_.get() == &object) return true;
        }
    }
    return false;
}

std::size_t TweenSystem::count() const {
    std::size_t n = 0;
    for (const auto* list : {&waiting_, &running_}) {
        for (const auto& t : *list) n += !t->dead_ && t->target_ ? 1 : 0;
    }
    return n;
}

// Reads the starting value now rather than when the tween was made, so changes during the delay
// count. The target must be alive; step checks that first.
void TweenSystem::start(Tween& t) {
    SceneObject& o = *t.target_;
    Transform& tr = o.transform();
    t.started_ = true;
    switch (t.kind_) {
        case TweenKind::Scale:
            t.from_ = tr.localScale();
            // A scale tween that starts ends the running one on the same object.
            for (auto& other : running_) {
                // Of two scale tweens that start in the same step, the later one wins, since the
                // earlier is already in running_.
                if (other.get() != &t && other->kind_ == TweenKind::Scale && other->target_.get() == &o) {
                    other->dead_ = true;
                }
            }
            break;
        case TweenKind::Move:
            t.from_ = tr.position();
            break;
        case TweenKind::MoveLocal:
            t.from_ = tr.localPosition();
            break;
        case TweenKind::MoveAnchored:
            if (auto* rt = o.getComponent<RectTransform>()) {
                t.from_ = rt->anchoredPosition3D();
            } else {
                Log::warning("anchored move of \"" + o.path() + "\", which has no rect");
                t.dead_ = true;
            }
            break;
        case TweenKind::Rotate:
            t.from_ = tr.localEulerAngles();
            break;
        case TweenKind::RotateBy:
            t.fromRotation_ = tr.localRotation();
            break;
        case TweenKind::Value:
            break;
    }
}

void TweenSystem::apply(Tween& t, double eased) {
    SceneObject& o = *t.target_;
    Transform& tr = o.transform();
    const auto f = static_cast<float>(eased);
    const Vec3 v = lerp(t.from_, t.to_, f);
    switch (t.kind_) {
        case TweenKind::Scale:
            tr.setLocalScale(v);
            break;
        case TweenKind::Move:
            tr.setPosition(v);
            break;
        case TweenKind::MoveLocal:
            tr.setLocalPosition(v);
            break;
        case TweenKind::MoveAnchored:
            if (auto* rt = o.getComponent<RectTransform>()) {
                if (t.anchored3D_) {
                    rt->setAnchoredPosition3D(v);
                } else {
                    rt->setAnchoredPosition({v.x, v.y});
                }
            }
            break;
        case TweenKind::Rotate:
            // Angles are blended one by one: from 350 to 10 the halfway point is 180, not 0.
            tr.setLocalEulerAngles(v);
            break;
        case TweenKind::RotateBy:
            // Measured from the rotation at the start on each step, so rounding errors do not add
            // up. Half a turn at f = 0.5 is 0.5 * 360 * 0.5 = 90 degrees.
            tr.setLocalRotation(t.fromRotation_ * Quaternion::angleAxis(t.to_.x * 360.0f * f, Vec3::up()));
            break;
        case TweenKind::Value:
            if (t.onValue_) guarded("step", [&] { t.onValue_(v); });
            break;
    }
}

void TweenSystem::finish(Tween& t) {
    // Marked before the callback runs, so inside it the tween already counts as ended.
    t.dead_ = true;
    if (t.onComplete_) guarded("completion", [&] { t.onComplete_(); });
}

void TweenSystem::step(double delta) {
    // Delays: tweens whose wait ends start now, in the order they were made.
    const std::size_t waitingNow = waiting_.size();
    for (std::size_t i = 0; i < waitingNow; ++i) {
        Tween& t = *waiting_[i];
        if (t.dead_ || !t.target_) {
            t.dead_ = true;
            continue;
        }
        t.waited_ += delta;
        // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and
        // still end a delay of 1.
        if (t.waited_ + 1e-9 < t.delay_) continue;
        // Time beyond the delay is kept: with a delay of 0.05 and steps of 0.02, the third step
        // reaches 0.06 and the tween starts 0.01 in.
        t.elapsed_ = std::max(0.0, t.waited_ - t.delay_);
        start(t);
        running_.push_back(std::move(waiting_[i]));
    }
    // Slots moved to running_ are null now, so null is tested before dead_.
    std::erase_if(waiting_, [](const std::unique_ptr<Tween>& t) { return !t || t->dead_; });

    const std::size_t runningNow = running_.size();
    for (std::size_t i = 0; i < runningNow; ++i) {
        Tween& t = *running_[i];
        if (t.dead_) continue;
        if (!t.target_) {
            t.dead_ = true;  // its object is gone: no further step, no callback
            continue;
        }
        // On a tween's first step elapsed_ already holds the time past the delay; adding delta
        // would count it twice.
        if (!t.fresh_) t.elapsed_ += delta;
        t.fresh_ = false;
        // A zero duration finishes on its first step without a division.
        const double progress = t.duration_ <= 0 ? 1.0 : std::min(1.0, t.elapsed_ / t.duration_);
        apply(t, progress >= 1 ? 1.0 : easeValue(t.ease_, progress));
        if (progress >= 1) finish(t);
    }
    std::erase_if(running_, [](const std::unique_ptr<Tween>& t) { return t->dead_; });
}

}  // namespace engine

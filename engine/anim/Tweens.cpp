/*
 * Passes each tween request on to the TweenSystem registered for the object's engine. The makers
 * share one path: each packs its arguments in a lambda, and `with` finds the system and runs the
 * lambda, or returns the idle tween. The caller therefore gets a Tween to chain settings on in
 * both cases. cancel and isTweening look the system up themselves, so without one they do nothing
 * or answer false, and nothing is logged.
 */
#include "engine/anim/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

TweenSystem* Tweens::systemOf(const SceneObject& o) {
    TweenSystem* s = TweenSystem::of(o.engine());
    if (!s) Log::error("no tween system for \"" + o.path() + "\"; the tween does nothing");
    return s;
}

Tween& Tweens::idle() {
    // A function-local static, so the reference stays valid after the call; requests without a
    // system share this one object.
    static Tween t;
    return t;
}

template <class F>
Tween& Tweens::with(SceneObject& o, F&& make) {
    // The lambda runs at most once and before this returns, so the makers can capture by reference
    // and move `step` out of their own parameter.
    TweenSystem* t = systemOf(o);
    return t ? make(*t) : idle();
}

Tween& Tweens::scale(SceneObject& o, Vec3 to, double s) {
    // The explicit return type matters: a lambda without it would return a Tween by value, not the
    // system's own.
    return with(o, [&](TweenSystem& t) -> Tween& { return t.scale(o, to, s); });
}
Tween& Tweens::move(SceneObject& o, Vec3 to, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.move(o, to, s); });
}
Tween& Tweens::moveLocal(SceneObject& o, Vec3 to, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.moveLocal(o, to, s); });
}
Tween& Tweens::moveAnchored(SceneObject& o, Vec2 to, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.moveAnchored(o, to, s); });
}
Tween& Tweens::moveAnchored(SceneObject& o, Vec3 to, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.moveAnchored(o, to, s); });
}
Tween& Tweens::rotate(SceneObject& o, Vec3 toEuler, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.rotate(o, toEuler, s); });
}
Tween& Tweens::rotateBy(SceneObject& o, float turns, double s) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.rotateBy(o, turns, s); });
}
Tween& Tweens::value(SceneObject& o, float from, float to, double s, std::function<void(float)> step) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.value(o, from, to, s, std::move(step)); });
}
Tween& Tweens::value(SceneObject& o, Vec2 from, Vec2 to, double s, std::function<void(Vec2)> step) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.value(o, from, to, s, std::move(step)); });
}
Tween& Tweens::value(SceneObject& o, Vec3 from, Vec3 to, double s, std::function<void(Vec3)> step) {
    return with(o, [&](TweenSystem& t) -> Tween& { return t.value(o, from, to, s, std::move(step)); });
}

void Tweens::cancel(const SceneObject& o) {
    if (TweenSystem* t = TweenSystem::of(o.engine())) t->cancel(o);
}

bool Tweens::isTweening(const SceneObject& o) {
    TweenSystem* t = TweenSystem::of(o.engine());
    return t && t->isTweening(o);
}

}  // namespace engine

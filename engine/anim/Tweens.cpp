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
    static Tween t;
    return t;
}

Tween& Tweens::scale(SceneObject& o, Vec3 to, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->scale(o, to, s) : idle();
}
Tween& Tweens::move(SceneObject& o, Vec3 to, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->move(o, to, s) : idle();
}
Tween& Tweens::moveLocal(SceneObject& o, Vec3 to, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->moveLocal(o, to, s) : idle();
}
Tween& Tweens::moveAnchored(SceneObject& o, Vec2 to, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->moveAnchored(o, to, s) : idle();
}
Tween& Tweens::moveAnchored(SceneObject& o, Vec3 to, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->moveAnchored(o, to, s) : idle();
}
Tween& Tweens::rotate(SceneObject& o, Vec3 toEuler, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->rotate(o, toEuler, s) : idle();
}
Tween& Tweens::rotateBy(SceneObject& o, float turns, double s) {
    TweenSystem* t = systemOf(o);
    return t ? t->rotateBy(o, turns, s) : idle();
}
Tween& Tweens::value(SceneObject& o, float from, float to, double s, std::function<void(float)> step) {
    TweenSystem* t = systemOf(o);
    return t ? t->value(o, from, to, s, std::move(step)) : idle();
}
Tween& Tweens::value(SceneObject& o, Vec2 from, Vec2 to, double s, std::function<void(Vec2)> step) {
    TweenSystem* t = systemOf(o);
    return t ? t->value(o, from, to, s, std::move(step)) : idle();
}
Tween& Tweens::value(SceneObject& o, Vec3 from, Vec3 to, double s, std::function<void(Vec3)> step) {
    TweenSystem* t = systemOf(o);
    return t ? t->value(o, from, to, s, std::move(step)) : idle();
}

void Tweens::cancel(const SceneObject& o) {
    if (TweenSystem* t = TweenSystem::of(o.engine())) t->cancel(o);
}

bool Tweens::isTweening(const SceneObject& o) {
    TweenSystem* t = TweenSystem::of(o.engine());
    return t && t->isTweening(o);
}

}  // namespace engine

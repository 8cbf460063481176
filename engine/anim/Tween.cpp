/*
 * Chainable setters for a tween's options; a negative or NaN delay is stored as 0.
 */
#include "engine/anim/Tween.h"

namespace engine {

Tween& Tween::setDelay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> done) {
    onComplete_ = std::move(done);
    return *this;
}

}  // namespace engine

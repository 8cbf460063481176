/*
 * Keeps the element's share in the UI's hit-target count in step with its raycast flag and enabled
 * state.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem* Graphic::ui() const {
    return UiSystem::of(object().engine());
}

void Graphic::setRaycastTarget(bool on) {
    raycastTarget_ = on;
    // While disabled, only the flag changes; OnEnable counts it later.
    hits_.set(*this, on && isActiveAndEnabled());
}

void Graphic::readFields(FieldReader& f) {
    readColor(f, "color", color_);
    f.read("raycastTarget", raycastTarget_);
}

void Graphic::OnEnable() {
    hits_.set(*this, raycastTarget_);
}

void Graphic::OnDisable() {
    hits_.set(*this, false);
}

}  // namespace engine

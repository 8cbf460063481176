/*
 * Turns a pointer click, or a direct click() call, into the scene's bound actions followed by the
 * listeners added in code, and leaves other pointer events to Selectable.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"

namespace engine {

bool Button::click() {
    if (!isInteractable()) return false;
    for (const auto& b : onClick_) b.invoke();
    // Iterates over a copy, so a listener may add or remove listeners while this click is
    // delivered.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) callHook(*this, "onClick", fn);
    return true;
}

bool Button::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::handlesPointer(kind);
}

void Button::onPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind == PointerEventKind::Click) {
        click();
        return;
    }
    Selectable::onPointer(kind, event);
}

void Button::readFields(FieldReader& f) {
    Selectable::readFields(f);
    f.read("onClick", onClick_);
}

}  // namespace engine

/*
 * Keeps the hover and press state that widgets share and ties them to the event system's
 * selection. Pointer events set the flags, a press on an interactable widget also selects it, and
 * disabling clears both flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem* Selectable::ui() const {
    return UiSystem::of(object().engine());
}

void Selectable::select() {
    if (UiSystem* u = ui()) u->events().setSelected(&object());
}

bool Selectable::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Enter || kind == PointerEventKind::Exit ||
           kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void Selectable::onPointer(PointerEventKind kind, const PointerEvent&) {
    switch (kind) {
        case PointerEventKind::Enter:
            inside_ = true;
            break;
        case PointerEventKind::Exit:
            inside_ = false;
            break;
        case PointerEventKind::Down:
            down_ = true;
            // The press is recorded even when the widget is not interactable; only the selection
            // depends on it.
            if (isInteractable()) select();
            break;
        case PointerEventKind::Up:
            down_ = false;
            break;
        default:
            break;
    }
}

void Selectable::readFields(FieldReader& f) {
    f.read("interactable", interactable_);
}

void Selectable::OnEnable() {
    hits_.set(*this, true);
}

void Selectable::OnDisable() {
    inside_ = down_ = false;
    hits_.set(*this, false);
    // Clears the selection only if this object holds it, so disabling one widget leaves another's
    // focus alone.
    if (UiSystem* u = ui(); u && u->events().selected() == &object()) u->events().setSelected(nullptr);
}

}  // namespace engine

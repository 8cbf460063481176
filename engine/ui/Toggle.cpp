#include "engine/ui/Toggle.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    show();
    for (const auto& b : onValueChanged_) b.invoke();
    const auto listeners = listeners_;
    for (const auto& fn : listeners) callHook(*this, "onValueChanged", [&] { fn(on); });
}

bool Toggle::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::handlesPointer(kind);
}

void Toggle::onPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind == PointerEventKind::Click) {
        if (isInteractable()) setIsOn(!on_);
        return;
    }
    Selectable::onPointer(kind, event);
}

void Toggle::show() {
    if (graphicPath_.empty()) return;
    if (SceneObject* g = object().find(graphicPath_)) g->setActive(on_);
}

void Toggle::readFields(FieldReader& f) {
    Selectable::readFields(f);
    f.read("isOn", on_);
    f.read("graphic", graphicPath_);
    f.read("onValueChanged", onValueChanged_);
}

void Toggle::Awake() {
    show();
}

}  // namespace engine

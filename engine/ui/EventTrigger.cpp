/*
 * Keeps one slot of method bindings and code listeners per pointer event kind. Scene fields fill
 * the same binding lists that addBinding appends to, and handlesPointer looks at the slot's
 * current contents, so a kind starts being handled as soon as its first entry arrives.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"

namespace engine {

void EventTrigger::addListener(PointerEventKind kind, Listener listener) {
    slot(kind).listeners.push_back(std::move(listener));
}

void EventTrigger::addBinding(PointerEventKind kind, MethodBinding binding) {
    slot(kind).bindings.push_back(std::move(binding));
}

bool EventTrigger::handlesPointer(PointerEventKind kind) const {
    const Entries& e = slot(kind);
    return !e.bindings.empty() || !e.listeners.empty();
}

void EventTrigger::onPointer(PointerEventKind kind, const PointerEvent& event) {
    const Entries& e = slot(kind);
    // Both lists are copied before anything runs, so a handler that adds entries to this trigger
    // cannot invalidate the loops; its additions first run at the next event. Bindings go first.
    const auto bindings = e.bindings;
    const auto listeners = e.listeners;
    for (const auto& b : bindings) b.invoke();
    for (const auto& fn : listeners) callHook(*this, pointerEventName(kind), [&] { fn(event); });
}

void EventTrigger::readFields(FieldReader& f) {
    static constexpr std::pair<const char*, PointerEventKind> kFields[] = {
        {"pointerEnter", PointerEventKind::Enter}, {"pointerExit", PointerEventKind::Exit},
        {"pointerDown", PointerEventKind::Down},   {"pointerUp", PointerEventKind::Up},
        {"pointerClick", PointerEventKind::Click}, {"beginDrag", PointerEventKind::BeginDrag},
        {"drag", PointerEventKind::Drag},          {"endDrag", PointerEventKind::EndDrag}};
    for (const auto& [key, kind] : kFields) f.read(key, slot(kind).bindings);
}

}  // namespace engine

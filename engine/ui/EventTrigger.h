#pragma once
// Event-trigger bindings on any object: methods (with constant arguments) and code listeners per pointer
// event kind. It takes only the kinds it has entries for, so other events pass on to the object's
// ancestors (a scroll view above still gets the drags). It fires whether or not a widget on the same
// object is interactable.
//
// Scene fields (each a list of method bindings): "pointerEnter", "pointerExit", "pointerDown",
// "pointerUp", "pointerClick", "beginDrag", "drag", "endDrag".

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodBinding.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
  public:
    using Listener = std::function<void(const PointerEvent&)>;

    void addListener(PointerEventKind kind, Listener listener);
    void addBinding(PointerEventKind kind, MethodBinding binding);
    const std::vector<MethodBinding>& bindings(PointerEventKind kind) const { return slot(kind).bindings; }

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    void readFields(FieldReader& fields) override;

  private:
    struct Entries {
        std::vector<MethodBinding> bindings;
        std::vector<Listener> listeners;
    };
    const Entries& slot(PointerEventKind k) const { return entries_[static_cast<std::size_t>(k)]; }
    Entries& slot(PointerEventKind k) { return entries_[static_cast<std::size_t>(k)]; }

    std::array<Entries, static_cast<std::size_t>(PointerEventKind::Count)> entries_;
};

}  // namespace engine

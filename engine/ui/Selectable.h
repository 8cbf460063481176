#pragma once
// Base of the interactive widgets (button, input field, toggle, slider, drop-down). A widget takes
// pointer hits while enabled; `interactable` gates only what the widget itself does (its click, value
// changes), never event triggers on the same object. A press on an interactable widget selects it; a
// press elsewhere deselects it.
//
// Scene fields: "interactable".

#include "engine/core/Component.h"
#include "engine/ui/HitTargetCount.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiSystem;

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Enabled, on an active object, and interactable.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
    /// A pointer is over it / pressed on it (its pressed and highlighted looks).
    bool pointerInside() const { return inside_; }
    bool pointerDown() const { return down_; }
    bool isSelected() const { return selected_; }
    /// Selects this widget in its engine's event system (a field gains focus).
    void select();

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    /// Called by the event system as the selection moves to or from this widget.
    virtual void onSelect() { selected_ = true; }
    virtual void onDeselect() { selected_ = false; }

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    UiSystem* ui() const;

  private:
    bool interactable_ = true;
    bool inside_ = false, down_ = false, selected_ = false;
    HitTargetCount hits_;
};

}  // namespace engine

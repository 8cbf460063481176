#pragma once
// A toggle: a click flips it while interactable; each change fires value-changed and shows or hides its
// check mark (the child named in "graphic", enabled while on).
//
// Scene fields: "isOn", "interactable", "graphic" (child path), "onValueChanged" (method bindings).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    bool isOn() const { return on_; }
    /// Sets the state; fires value-changed when it changed.
    void setIsOn(bool on);
    void addValueChangedListener(std::function<void(bool)> l) { listeners_.push_back(std::move(l)); }

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    void show();

    bool on_ = false;
    std::string graphicPath_;
    std::vector<MethodBinding> onValueChanged_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine

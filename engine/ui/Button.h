#pragma once
// A button: a click (press and release on it with no drag) calls its bound methods, each with its
// constant argument, then its code listeners, while it is interactable.
//
// Scene fields: "interactable", "onClick" (a list of method bindings).

#include <functional>
#include <vector>

#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    static constexpr const char* kWidgetName = "button";

    /// Adds a method called on each click, after the scene's bindings.
    void addClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    const std::vector<MethodBinding>& onClick() const { return onClick_; }
    void addBinding(MethodBinding binding) { onClick_.push_back(std::move(binding)); }
    /// Fires the click as a pointer click would; false when not interactable.
    bool click();

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    void readFields(FieldReader& fields) override;

  private:
    std::vector<MethodBinding> onClick_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine

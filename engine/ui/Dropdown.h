#pragma once
// A drop-down: a list of option texts (the scene's, then any added), the selected index and a caption
// showing the selected option's text. A change of the index fires value-changed; the player picks an
// option through the driver (headless there is no list to open).
//
// Scene fields: "options" (texts), "value", "interactable", "captionText" (child path of a text),
// "onValueChanged" (method bindings).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
  public:
    static constexpr const char* kWidgetName = "drop-down";

    const std::vector<std::string>& options() const { return options_; }
    int optionCount() const { return static_cast<int>(options_.size()); }
    /// Appends options after those there.
    void addOptions(const std::vector<std::string>& options);
    void clearOptions();
    int value() const { return value_; }
    /// Selects an index (clamped to the options); fires value-changed when it changed.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    /// The caption's text ("" without a caption).
    std::string captionText() const;
    /// Shows the selected option in the caption.
    void refreshShownValue();
    void addValueChangedListener(std::function<void(int)> l) { listeners_.push_back(std::move(l)); }

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    /// True between a click that opens the list and a pick.
    bool expanded() const { return expanded_; }

    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    void store(int index, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
    std::string captionPath_;
    Handle<Text> caption_;
    std::vector<MethodBinding> onValueChanged_;
    std::vector<std::function<void(int)>> listeners_;
};

}  // namespace engine

#pragma once
// A slider: a value between min and max (whole numbers when asked), clamped; with max below min the value
// is min. Each change of the stored value, by the player's press and drag or by code, fires value-changed.
// The handle and the fill follow the value at once (their anchors move along the slider's axis), so the
// handle's rect reads back right after a set. Press and release on the slider reach event triggers on
// the same object as usual.
//
// Scene fields: "minValue", "maxValue", "value", "wholeNumbers", "direction" ("leftToRight",
// "rightToLeft", "bottomToTop", "topToBottom"), "interactable", "handleRect" and "fillRect" (child paths),
// "onValueChanged" (method bindings).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/MethodBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    static constexpr const char* kWidgetName = "slider";

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    float value() const { return value_; }
    /// Stores the clamped (and rounded) value; fires value-changed when the stored value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// Where the value lies between min and max, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float n);
    RectTransform* handleRect() const { return handle_.get(); }
    RectTransform* fillRect() const { return fill_.get(); }
    void addValueChangedListener(std::function<void(float)> l) { listeners_.push_back(std::move(l)); }

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    float clampValue(float v) const;
    void store(float v, bool notify);
    void show();
    void followPointer(const PointerEvent& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::string handlePath_, fillPath_;
    Handle<RectTransform> handle_, fill_;
    std::vector<MethodBinding> onValueChanged_;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine

/*
 * Keeps a number within limits and shows it by moving the anchors of a handle and a fill. Pointer
 * positions become a share of the track, then a value, and pass through store, as the setters do;
 * store clamps, redraws and notifies. Direction matters only between that share and the screen, so
 * the stored value never depends on it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {
namespace {

bool vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

float Slider::clampValue(float v) const {
    // NaN compares false with both limits and would slip through the clamp below, then count as a
    // change each time. An inverted range also falls back to the minimum.
    if (max_ < min_ || std::isnan(v)) return min_;
    v = v < min_ ? min_ : (v > max_ ? max_ : v);
    return whole_ ? std::round(v) : v;
}

void Slider::store(float v, bool notify) {
    const float next = clampValue(v);
    const bool changed = next != value_;
    value_ = next;
    // Redrawn even when the value is unchanged, since a new limit moves the handle: 5 sits halfway
    // in 0 to 10 but a quarter along 0 to 20.
    show();
    if (!changed || !notify) return;
    for (const auto& b : onValueChanged_) b.invoke();
    // A copy, so that a listener may add others during the calls. value_ is already updated, so
    // listeners that read the slider see the new number.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) callHook(*this, "onValueChanged", [&] { fn(next); });
}

void Slider::setValue(float v) {
    store(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    store(v, false);
}

void Slider::setMinValue(float v) {
    min_ = v;
    store(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    store(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    store(value_, true);
}

float Slider::normalizedValue() const {
    // An empty or inverted range would divide by zero or flip the sign.
    if (max_ <= min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float n) {
    setValue(min_ + (max_ - min_) * n);
}

void Slider::show() {
    const int axis = vertical(direction_) ? 1 : 0;
    const float n = reversed(direction_) ? 1 - normalizedValue() : normalizedValue();
    auto along = [axis](Vec2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* h = handle_.get()) h->setAnchors(along(h->anchorMin(), n), along(h->anchorMax(), n));
    if (RectTransform* f = fill_.get()) {
        // A reversed fill grows from the far end: at a quarter of the range n is 0.75 and the fill
        // spans 0.75 to 1. The anchors across the slider's axis keep their values.
        if (reversed(direction_)) {
            f->setAnchors(along(f->anchorMin(), n), along(f->anchorMax(), 1));
        } else {
            f->setAnchors(along(f->anchorMin(), 0), along(f->anchorMax(), n));
        }
    }
}

void Slider::followPointer(const PointerEvent& e) {
    // The handle travels along its parent's rect (the fill's, or the slider's own when there is none).
    const RectTransform* track = handle_ ? handle_->parentRect() : (fill_ ? fill_->parentRect() : nullptr);
    if (!track) track = object().getComponent<RectTransform>();
    Vec2 local;
    if (!track || !Canvas::screenPointToLocal(*track, e.position, local)) return;
    const Rect r = track->rect();
    const bool v = vertical(direction_);
    const float span = v ? r.height : r.width;
    if (span <= 0) return;
    // On a track 200 wide starting at -100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed. The clamp holds the slider at its end while the pointer is dragged beyond it.
    float n = ((v ? local.y : local.x) - (v ? r.yMin() : r.xMin())) / span;
    n = n < 0 ? 0 : (n > 1 ? 1 : n);
    setNormalizedValue(reversed(direction_) ? 1 - n : n);
}

bool Slider::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
           Selectable::handlesPointer(kind);
}

void Slider::onPointer(PointerEventKind kind, const PointerEvent& event) {
    // Runs before the check below, so hover and press flags stay right even while the slider
    // ignores input.
    Selectable::onPointer(kind, event);
    if (!isInteractable() || event.synthetic) return;
    if (kind == PointerEventKind::Down || kind == PointerEventKind::Drag) followPointer(event);
}

void Slider::readFields(FieldReader& f) {
    Selectable::readFields(f);
    f.read("minValue", min_);
    f.read("maxValue", max_);
    f.read("wholeNumbers", whole_);
    f.read("value", value_);
    readChoice(f, "direction", direction_,
               {{"leftToRight", SliderDirection::LeftToRight},
                {"rightToLeft", SliderDirection::RightToLeft},
                {"bottomToTop", SliderDirection::BottomToTop},
                {"topToBottom", SliderDirection::TopToBottom}});
    f.read("handleRect", handlePath_);
    f.read("fillRect", fillPath_);
    f.read("onValueChanged", onValueChanged_);
    // Done last, because it needs the limits and the whole-number flag already read; it notifies
    // nobody.
    value_ = clampValue(value_);
}

void Slider::Awake() {
    handle_ = childComponent<RectTransform>(*this, handlePath_, "slider");
    fill_ = childComponent<RectTransform>(*this, fillPath_, "slider");
    // Needs both handles resolved first, or the initial value would not appear.
    show();
}

}  // namespace engine

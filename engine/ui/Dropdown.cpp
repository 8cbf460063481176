/*
 * Keeps the selected index, the caption and the open state in step. Both setters go through store,
 * which clamps the index, refreshes the caption and then notifies if the index really changed. A
 * click only toggles the open state and leaves the index alone. The caption is found in Awake, so
 * refreshes before that have no text to write to.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace engine {

void Dropdown::addOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    // The index returns to 0 without firing value-changed.
    value_ = 0;
    refreshShownValue();
}

void Dropdown::store(int index, bool notify) {
    expanded_ = false;
    const int last = optionCount() - 1;
    index = index > last ? last : index;
    // Must follow the upper clamp: with no options, last is -1 and this brings the index back to
    // 0. With three options, 7 becomes 2 and -4 becomes 0.
    index = index < 0 ? 0 : index;
    const bool changed = index != value_;
    value_ = index;
    refreshShownValue();
    if (!changed || !notify) return;
    for (const auto& b : onValueChanged_) b.invoke();
    // Calls go through a copy, since a listener that adds another could reallocate the vector
    // during the loop.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) callHook(*this, "onValueChanged", [&] { fn(index); });
}

void Dropdown::setValue(int index) {
    store(index, true);
}
void Dropdown::setValueWithoutNotify(int index) {
    store(index, false);
}

std::string Dropdown::captionText() const {
    const Text* t = caption_.get();
    return t ? t->text() : std::string();
}

void Dropdown::refreshShownValue() {
    Text* t = caption_.get();
    // With no options there is nothing to index, and the caption keeps its last text.
    if (!t || options_.empty()) return;
    t->setText(options_[static_cast<std::size_t>(value_)]);
}

bool Dropdown::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Click || Selectable::handlesPointer(kind);
}

void Dropdown::onPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind == PointerEventKind::Click) {
        if (isInteractable()) expanded_ = !expanded_;
        return;
    }
    Selectable::onPointer(kind, event);
}

void Dropdown::readFields(FieldReader& f) {
    Selectable::readFields(f);
    f.read("options", options_);
    f.read("value", value_);
    f.read("captionText", captionPath_);
    f.read("onValueChanged", onValueChanged_);
    // Index 0 is accepted with an empty list, because that is what a drop-down without options
    // holds.
    if (value_ < 0 || (value_ > 0 && value_ >= optionCount())) f.fail("value", "is not an option's index");
}

void Dropdown::Awake() {
    if (!captionPath_.empty()) {
        SceneObject* o = object().find(captionPath_);
        caption_ = o ? o->getComponent<Text>() : nullptr;
        if (!caption_)
            Log::warning("drop-down \"" + object().path() + "\": no text at \"" + captionPath_ + "\"");
    }
    refreshShownValue();
}

}  // namespace engine

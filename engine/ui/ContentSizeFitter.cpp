/*
 * Resizes the object's rect along each axis to the minimum or preferred size that LayoutSystem
 * gives for it. Changing a mode only marks the layout dirty; the rect itself changes when fit is
 * called. Enabling and disabling set and clear the fitter in the object's UI index entry.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::setHorizontalFit(FitMode m) {
    horizontal_ = m;
    changed();
}

void ContentSizeFitter::setVerticalFit(FitMode m) {
    vertical_ = m;
    changed();
}

void ContentSizeFitter::changed() {
    // Without a UI system the new mode is just stored.
    if (UiSystem* u = UiSystem::of(object().engine())) u->layout().markDirty(object());
}

void ContentSizeFitter::fit(int axis, const UiIndexEntry* self) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    // The entry's rect saves a component lookup; the lookup covers a null entry or one without a
    // rect.
    auto* rt = self && self->rect ? self->rect : object().getComponent<RectTransform>();
    if (!rt) return;
    const LayoutSizes s = LayoutSystem::sizesOf(self, axis);
    const float want = mode == FitMode::MinSize ? s.min : s.preferred;
    if (axis == 0) {
        rt->setWidth(want);
    } else {
        rt->setHeight(want);
    }
}

void ContentSizeFitter::readFields(FieldReader& f) {
    const std::initializer_list<std::pair<std::string_view, FitMode>> modes = {
        {"unconstrained", FitMode::Unconstrained},
        {"minSize", FitMode::MinSize},
        {"preferredSize", FitMode::PreferredSize}};
    readChoice(f, "horizontalFit", horizontal_, modes);
    readChoice(f, "verticalFit", vertical_, modes);
}

void ContentSizeFitter::OnEnable() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->track(object(), &UiIndexEntry::fitter, this);
}

void ContentSizeFitter::OnDisable() {
    if (UiSystem* u = UiSystem::of(object().engine())) {
        u->track<ContentSizeFitter>(object(), &UiIndexEntry::fitter, nullptr);
    }
}

}  // namespace engine

/*
 * Lets an object override the sizes a layout pass works out for it. While enabled, the element
 * sits in the object's UI index entry, where LayoutSystem::sizesOf finds it and calls apply last,
 * over the group, text or image size. Enabling, disabling and changed() only mark the layout due.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::apply(int axis, LayoutSizes& s) const {
    const float mn = axis == 0 ? minWidth : minHeight;
    const float pr = axis == 0 ? preferredWidth : preferredHeight;
    const float fl = axis == 0 ? flexibleWidth : flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
    // Keeps preferred at or above min: a text preferring 60 with minWidth 100 ends up preferring
    // 100.
    if (s.preferred < s.min) s.preferred = s.min;
}

void LayoutElement::changed() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->layout().markDirty(object());
}

void LayoutElement::readFields(FieldReader& f) {
    f.read("minWidth", minWidth);
    f.read("minHeight", minHeight);
    f.read("preferredWidth", preferredWidth);
    f.read("preferredHeight", preferredHeight);
    f.read("flexibleWidth", flexibleWidth);
    f.read("flexibleHeight", flexibleHeight);
    f.read("ignoreLayout", ignoreLayout);
}

void LayoutElement::OnEnable() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->track(object(), &UiIndexEntry::element, this);
    changed();
}

void LayoutElement::OnDisable() {
    if (UiSystem* u = UiSystem::of(object().engine()))
        u->track<LayoutElement>(object(), &UiIndexEntry::element, nullptr);
    changed();
}

}  // namespace engine

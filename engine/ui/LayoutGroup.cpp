/*
 * Stacks children along one main axis and aligns them on the other. For each axis a layout pass
 * first calls calculate, children's groups before their parents', so that nested requests are
 * ready to be summed; it then calls arrange from parents down, since a group's own size must be
 * settled before it divides it. The two share computed_, so arrange needs a preceding calculate
 * with the same children. Setters store a value and mark the layout due.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Fraction of the free room placed before the children: 0 at the left or top, 1 at the right or bottom.
float alignmentOn(ChildAlignment a, int axis) {
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, giving column 2
    // (1.0) on x and row 1 (0.5) on y.
    const int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

}  // namespace

void LayoutGroup::changed() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->layout().markDirty(object());
}

void LayoutGroup::setPadding(Padding p) {
    padding_ = p;
    changed();
}
void LayoutGroup::setSpacing(float s) {
    spacing_ = s;
    changed();
}
void LayoutGroup::setChildAlignment(ChildAlignment a) {
    alignment_ = a;
    changed();
}
void LayoutGroup::setChildControl(int axis, bool on) {
    // The mask keeps the index within the two-element array.
    control_[axis & 1] = on;
    changed();
}
void LayoutGroup::setChildForceExpand(int axis, bool on) {
    expand_[axis & 1] = on;
    changed();
}

LayoutSizes LayoutGroup::childSizes(const LayoutChild& child, int axis) const {
    LayoutSizes s;
    if (control_[axis]) {
        s = LayoutSystem::sizesOf(child.entry, axis);
    } else {
        // An uncontrolled child asks for exactly the size it has now, so it is neither shrunk nor
        // grown.
        s.min = s.preferred = axis == 0 ? child.rect->size().x : child.rect->size().y;
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LayoutGroup::calculate(int axis, std::span<const LayoutChild> children) {
    // True on y for a vertical group and on x for a horizontal one; sizes add up along this axis,
    // while across it the largest child decides.
    const bool main = (axis == 1) == vertical_;
    const float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    LayoutSizes total;
    for (const LayoutChild& c : children) {
        const LayoutSizes s = childSizes(c, axis);
        if (main) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The size check also keeps the unsigned subtraction from wrapping when there are no children.
    if (main && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    // Two children of heights 20 and 30 with spacing 5 and 10 of vertical padding prefer 65 in a
    // vertical group.
    total.preferred = std::max(total.preferred + pad, total.min);
    computed_[axis] = total;
}

void LayoutGroup::arrange(int axis, const UiIndexEntry* entry, std::span<const LayoutChild> children) {
    const RectTransform* self = entry && entry->rect ? entry->rect : object().getComponent<RectTransform>();
    if (!self) return;
    const bool main = (axis == 1) == vertical_;
    const float size = axis == 0 ? self->size().x : self->size().y;
    const float start = axis == 0 ? padding_.left : padding_.top;
    const float inner = size - (axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom);
    const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    const float align = alignmentOn(alignment_, axis);

    if (!main) {
        for (const LayoutChild& lc : children) {
            RectTransform* c = lc.rect;
            const LayoutSizes s = childSizes(lc, axis);
            const float current = axis == 0 ? c->size().x : c->size().y;
            float childSize = current;
            // With inner 100, min 20 and preferred 60, a rigid child gets 60 and a flexible one
            // 100. If inner is only 10, both get 20 and overflow the padding. The inner max keeps
            // the upper bound from falling below the lower, which std::clamp requires.
            if (control_[axis])
                childSize = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? inner : s.preferred));
            c->setInsetAndSizeFromParentEdge(edge, start + (inner - childSize) * align, childSize);
        }
        return;
    }
    // Main axis: preferred sizes, then the room left shared by flexibility, else placed by alignment.
    const LayoutSizes total = computed_[axis];
    // The total already includes padding and gaps, so it is compared with the full size, not
    // inner. When it is negative, children keep their preferred sizes and run past the far edge.
    const float surplus = size - total.preferred;
    const bool share = surplus > 0 && total.flexible > 0;
    // Alignment moves the row only if no child is flexible, since sharing uses up the surplus. A
    // surplus of 35 with centre alignment starts the row 17.5 further in.
    float pos = start + (surplus > 0 && !share ? surplus * align : 0);
    for (const LayoutChild& lc : children) {
        RectTransform* c = lc.rect;
        const LayoutSizes s = childSizes(lc, axis);
        // A surplus of 40 over flexibilities 1 and 3 gives 10 and 30; share guarantees a divisor
        // above zero.
        const float extra = share ? surplus * s.flexible / total.flexible : 0;
        const float current = axis == 0 ? c->size().x : c->size().y;
        const float childSize = control_[axis] ? s.preferred + extra : current;
        // A child that keeps its size sits in the middle of the room given to it.
        const float slot = control_[axis] ? childSize : s.preferred + extra;
        c->setInsetAndSizeFromParentEdge(edge, pos + (slot - childSize) * 0.5f, childSize);
        // Advances by the slot rather than the child's size, so room left around an uncontrolled
        // child stays its own.
        pos += slot + spacing_;
    }
}

void LayoutGroup::readFields(FieldReader& f) {
    if (const auto* p = f.raw("padding")) {
        float v[4];
        if (readFloats(*p, v, 4)) {
            // The order matches Padding's members: left, right, top, bottom.
            padding_ = {v[0], v[1], v[2], v[3]};
        } else {
            f.fail("padding", "must be [left, right, top, bottom]");
        }
    }
    f.read("spacing", spacing_);
    readChoice(f, "childAlignment", alignment_,
               {{"UpperLeft", ChildAlignment::UpperLeft},
                {"UpperCenter", ChildAlignment::UpperCenter},
                {"UpperRight", ChildAlignment::UpperRight},
                {"MiddleLeft", ChildAlignment::MiddleLeft},
                {"MiddleCenter", ChildAlignment::MiddleCenter},
                {"MiddleRight", ChildAlignment::MiddleRight},
                {"LowerLeft", ChildAlignment::LowerLeft},
                {"LowerCenter", ChildAlignment::LowerCenter},
                {"LowerRight", ChildAlignment::LowerRight}});
    f.read("childControlWidth", control_[0]);
    f.read("childControlHeight", control_[1]);
    f.read("childForceExpandWidth", expand_[0]);
    f.read("childForceExpandHeight", expand_[1]);
}

void LayoutGroup::OnEnable() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->track(object(), &UiIndexEntry::group, this);
}

void LayoutGroup::OnDisable() {
    // With the pointer cleared, sizesOf falls back to the object's text or image for its size.
    if (UiSystem* u = UiSystem::of(object().engine()))
        u->track<LayoutGroup>(object(), &UiIndexEntry::group, nullptr);
}

}  // namespace engine

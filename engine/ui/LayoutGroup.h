#pragma once
// Base of the vertical and horizontal layout groups: places the active children with a rect (in child
// order, those ignoring layout left out) one after another along the main axis, inside the padding and
// with spacing between them, aligned by the child alignment. Along an axis it controls, a child gets its
// preferred size (more when it is flexible or force-expanded and room is left over); along one it does
// not control, a child keeps its size. Children are anchored to the group's top-left edges.
//
// Scene fields: "padding" ([left, right, top, bottom]), "spacing", "childAlignment" ("UpperLeft",
// "MiddleCenter", ...), "childControlWidth", "childControlHeight", "childForceExpandWidth",
// "childForceExpandHeight". Defaults: no padding or spacing, upper left, nothing controlled or expanded.

#include <span>

#include "engine/core/Component.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
  public:
    const Padding& padding() const { return padding_; }
    void setPadding(Padding p);
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    ChildAlignment childAlignment() const { return alignment_; }
    void setChildAlignment(ChildAlignment a);
    /// Control and force-expand per axis (0 = width, 1 = height).
    bool childControl(int axis) const { return control_[axis]; }
    bool childForceExpand(int axis) const { return expand_[axis]; }
    void setChildControl(int axis, bool on);
    void setChildForceExpand(int axis, bool on);
    bool isVertical() const { return vertical_; }

    /// What the group asks for along an axis, from the last layout pass.
    LayoutSizes computed(int axis) const { return computed_[axis]; }
    /// Layout pass: what the group asks for along `axis`, from its children (those it places, in order).
    void calculate(int axis, std::span<const LayoutChild> children);
    /// Layout pass: sizes and places the children along `axis`; `self` is the group's own index entry.
    void arrange(int axis, const UiIndexEntry* self, std::span<const LayoutChild> children);

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    LayoutSizes childSizes(const LayoutChild& child, int axis) const;
    void changed();

    bool vertical_;
    Padding padding_;
    float spacing_ = 0;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
    LayoutSizes computed_[2];
};

}  // namespace engine

#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent's rect),
// a pivot (fraction of its own rect), the anchored position (the pivot's offset from the anchor point,
// plus the local z) and the size delta (the size beyond the anchors' span). The object's transform holds
// the resulting local position, so tweens and moves of the transform and anchored moves agree. Every
// change applies at once: the rect, world corners and children read back right after a set.
//
// Scene fields: "anchorMin", "anchorMax", "pivot", "sizeDelta" ([x, y]), "anchoredPosition" ([x, y] or
// [x, y, z]); defaults: anchors and pivot at the centre, size 100 x 100, and the object's "position" as the
// anchored position.

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
  public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);

    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    /// Anchored x and y with the local z.
    Vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vec3 p);
    void setAnchoredX(float x);
    void setAnchoredY(float y);

    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s);
    /// Width and height of the rect.
    Vec2 size() const;
    /// Sets the size keeping the anchors (and the other axis when one is set).
    void setSize(Vec2 size);
    void setWidth(float w);
    void setHeight(float h);
    /// Anchors to one edge of the parent, `inset` from it, with `size` along that axis (the layout's move).
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// The rect in its own local space (the pivot at the origin).
    Rect rect() const;
    /// World corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    /// The world rect for overlap tests: centred on the world position, size times the world scale.
    Rect worldRect() const;
    /// Strict overlap of the two world rects.
    bool overlaps(const RectTransform& other) const { return worldRect().overlaps(other.worldRect()); }

    /// The parent object's rect transform, or null.
    RectTransform* parentRect() const;

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 anchorReference() const;
    /// The anchor reference point within a parent rect `pr`.
    Vec2 referenceIn(const Rect& pr) const;
    /// The rect within a parent of that size.
    Rect rectIn(Vec2 parentSize) const;
    /// A rect of size `s` placed around this one's pivot.
    Rect aroundPivot(Vec2 s) const;
    /// Puts back the children of `o` (and below) whose anchor points moved when o's rect went from
    /// `before` to `after`.
    static void keepChildren(const SceneObject& o, const Rect& before, const Rect& after);
    void applyScenePosition() const;
    void setLocalXY(Vec2 xy);
    /// Runs `change` on this rect keeping its anchored position and its children's.
    template <class F>
    void changeRect(F&& change);
    void sizeMayHaveChanged(Vec2 oldSize);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable std::optional<Vec3> sceneAnchored_;
    mutable const SceneObject* parentObject_ = nullptr;
    mutable Handle<RectTransform> parentRect_;  // from the scene file, applied once in the scene
};

}  // namespace engine

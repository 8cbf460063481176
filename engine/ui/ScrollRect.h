#pragma once
// A scroll view: the player drags its content inside the viewport along the enabled axes; after a
// release the content glides on (inertia) and, when elastic, springs back inside the viewport.
// Scrolling off is this component disabled: it then takes no drags and leaves the content where code puts
// it. All of its own moves go through the two overridable hooks, so a subclass sees every one.
//
// Scene fields: "content", "viewport" (child paths; the viewport defaults to the scroll view's own rect),
// "horizontal", "vertical", "movementType" ("unrestricted", "elastic", "clamped"), "inertia",
// "decelerationRate", "elasticity", "verticalScrollbar" (child path).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/ui/HitTargetCount.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
  public:
    /// True while the app runs (never in an editor here).
    static constexpr bool appRunning() { return true; }

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    RectTransform* viewport() const;
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    /// The scrollbar object named in the scene, or null.
    SceneObject* verticalScrollbar() const { return scrollbar_.get(); }

    /// 0 at the left/bottom end of the content, 1 at the right/top end (per axis; 0 when it fits).
    Vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setNormalizedPosition(Vec2 value);
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void stopMovement() { velocity_ = {}; }
    void addValueChangedListener(std::function<void(Vec2)> l) { listeners_.push_back(std::move(l)); }

    // ---- Overridable hooks: every move of the content by the scroll view goes through these ----
    /// Puts the content at an anchored position.
    virtual void SetContentAnchoredPosition(Vec2 position);
    /// Scrolls one axis (0 x, 1 y) to a normalised position.
    virtual void SetNormalizedPosition(float value, int axis);

    bool handlesPointer(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerEvent& event) override;
    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    /// The content's rect in the viewport's local space, and the viewport's own rect.
    bool bounds(Rect& content, Rect& view) const;
    /// How far the content lies outside the viewport along each axis (0 when inside).
    Vec2 overshoot(Vec2 delta = {}) const;
    bool pointerLocal(const PointerEvent& e, Vec2& local) const;
    void notify();

    Handle<RectTransform> content_, viewport_;
    Handle<SceneObject> scrollbar_;
    std::string contentPath_, viewportPath_, scrollbarPath_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;
    bool dragging_ = false;
    HitTargetCount hits_;
    Vec2 velocity_, pointerStart_, contentStart_, lastPosition_;
    std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace engine

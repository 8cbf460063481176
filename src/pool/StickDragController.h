#pragma once
// The power slider beside the table. Dragging its knob down selects one of 21 powers from 0 to 1 by the
// knob's local y, the stick slides back with it, and releasing the knob after a drag strikes the shot with
// that power. A press and release without a drag puts the knob back at rest and strikes nothing. The
// knob's press, drag start and release are bound to the handlers below in the table scene.

#include <string>

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"

namespace engine {
class SceneObject;
}

class StickDragController : public engine::Singleton<StickDragController> {
  public:
    /// The knob's travel in its local y, and its rest.
    static constexpr float kTop = -103;
    static constexpr float kBottom = -313;
    static constexpr float kRest = -104;

    float deltaZ = 0;
    /// The knob ("stick" in the scene names it).
    engine::SceneObject* stick = nullptr;
    bool moving = false;
    float stickValue = 0;
    float dragStarFrom = 0;
    bool IsTimeOutReceiveAndResetStick = false;
    /// Shots struck through the slider (for the match's own log).
    int Releases = 0;

    void readFields(engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;

    void OnMouseDownStick();
    void OnMouseDragStick();
    void OnMouseUpStick();
    /// The power of a knob at local y `stickY`, from the power table.
    static float PowerAt(float stickY);
    /// Stores the power of `stickY` and pulls the stick back by it.
    void DragStick(float stickY);
    void ResetStick();
    void StickPullForOpponent(engine::Vec3 stickLocalPos, float stickYVal);
    void OnMouseDownOnStickForOponent();
    void StickUpForOpponent();
    /// The knob's local y (rest when there is no knob).
    float KnobY() const;

  private:
    void SetKnobY(float y);
    /// The touch's world point (main camera, depth 0), or the origin without a camera or touch.
    engine::Vec3 TouchWorldPoint() const;
    std::string stickName_ = "StickKnob";
};

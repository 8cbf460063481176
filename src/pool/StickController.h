#pragma once
// The cue stick. Dragging a finger across the table turns the aim (the referee's "DummyCueBall": its
// rotation is the aim, its forward the shot's direction) about the vertical axis, one step per frame at most;
// the visible stick "StickTrans" (the first child of this object) points the same way. The power slider
// slides the stick back along its axis, at most 5 units behind its rest position. `StickController1` is
// the reduced variant of the alternative drag handler: it only turns itself and pulls back.

#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"

namespace engine {
class SceneObject;
}

class StickController : public engine::Singleton<StickController, engine::SingletonRule::Overwrite> {
  public:
    /// Distance of the full pull-back behind the rest position.
    static constexpr float kPullLength = 5;

    engine::Vec3 stickStartPos;
    engine::Vec3 stickEndPos;
    engine::SceneObject* StickTrans = nullptr;
    bool IsStickPulling = false;
    float CueSenstivity = 1;
    bool canCheckAnotherCueRotation = true;
    bool isFirstTouch = false;
    bool displayTouched = false;
    /// The world point of the touch at the previous aiming step.
    engine::Vec3 touchMousePos;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    /// The stick's current position is the rest; the full pull-back lies 5 units behind it.
    void SetStickPositionValue();
    /// Places the stick between rest and full pull-back, `value` clamped to 0..1.
    void PullStickBasedOnUserInput(float value);
    /// The viewer's copy of the shooter's aim.
    void RotateOponentStick(engine::Quaternion rot);
    void TableStickPullForOpponent(engine::Vec3 start, engine::Vec3 end, float value);
    /// The alternative drag handler's call: no effect on this stick.
    void RotateStick(float) {}

    /// The aim's speed factor for a touch that moved `d` (300 x world distance in the x-y plane).
    static float SpeedFactor(float d);

  private:
    engine::Routine rotateCue();
    /// The touch's world point (main camera, depth 0), or the previous one when there is no camera.
    engine::Vec3 TouchWorldPoint() const;
};

class StickController1 : public engine::Singleton<StickController1, engine::SingletonRule::Overwrite> {
  public:
    engine::Vec3 stickStartPos;
    engine::Vec3 stickEndPos;
    engine::SceneObject* StickTrans = nullptr;
    bool IsStickPulling = false;
    engine::SceneObject* DummyCueBall = nullptr;

    void Start() override;
    /// Adds `dragvector` degrees to the angle about the vertical axis.
    void RotateStick(float dragvector);
    void SetStickPositionValue();
    void PullStickBasedOnUserInput(float value);
};

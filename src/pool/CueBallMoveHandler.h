#pragma once
// Ball in hand: a touch target (a sphere collider with three sprites) that sits on the cue ball. Pressing
// it and dragging moves the cue ball above the table within the allowed area (behind the head string on
// the break); on release a drop test straight down decides whether the ball lands on the table (anything
// but a ball below) or stays in hand for another drag.

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"

namespace engine {
class SceneObject;
class SphereCollider;
}  // namespace engine

class CueBallMoveHandler : public engine::Singleton<CueBallMoveHandler, engine::SingletonRule::Overwrite> {
  public:
    /// Placement limits in world x (the break, later shots) and z.
    static constexpr float kMinX = -8.43f;
    static constexpr float kBreakMaxX = -4.15f;
    static constexpr float kMaxX = 9.1f;
    static constexpr float kMinZ = -5.3f;
    static constexpr float kMaxZ = 3.3f;
    /// Depth in front of the main camera of the plane the dragged ball moves on.
    static constexpr float kDragDepth = 5;

    bool dragging = false;
    engine::Vec3 OffSet;
    engine::SceneObject* BallMoveSprite = nullptr;
    engine::SceneObject* UserHandSprite = nullptr;
    engine::SceneObject* MovementHighlightSprite = nullptr;
    bool IsBallDragging = false;
    engine::Vec3 initPos;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void DragBegin();
    void DragEnd();
    void SetCueBallOnTable();
    void SetBallForMove(bool isEnable);
    void SetBallForMovement();
    void EnableObjectForTouch(bool isEnable);
    bool TouchEnabled() const;
    void ShowHandOnCueBall(bool isEnable);
    void ShowMoveAria(bool isEnable);
    void ResetMovementObjs(bool isEnable);
    void DragBeginForOpponent();
    void BallDragForOpponent(engine::Vec3 pos);
    void DragEndForOpponent();
    /// The drop test: the first thing straight below the cue ball within 100 units is not a ball.
    bool DropTest() const;
    /// Moves the handler onto the cue ball.
    void FollowCueBall();

  private:
    bool PressedOnCollider(engine::Vec3& screen) const;
    engine::SphereCollider* collider_ = nullptr;
    bool pressed_ = false;  ///< the current touch went down on the handler
};

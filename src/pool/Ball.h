#pragma once
// One numbered ball of the pool table, beside its rigid body and sphere collider. The physics moves it; this
// component corrects the physics where the table wants to be predictable: slow balls stop dead, cushion
// rebounds are replaced, a struck ball gets an extra push, and a ball that drops into a pocket follows the
// pocket's path of points, is counted as potted and handed to the ball-return rail (`PotedBall`).
//
// Scene conventions: the ball's name is its number; tags "ball" (object balls) and "cueball"; cushions'
// tags contain "border", the rail's turn and end "grillturn" and "grillend"; pocket triggers are named
// "...Goal..." with children "pt1".."pt9" and "Target1"; the rail's counter trigger is "GrillCounter".
// Audio sources on the ball, in order: ball click, pocket drop, cushion hit.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/physics/PhysicsEvents.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine

class Ball : public engine::Singleton<Ball, engine::SingletonRule::Overwrite>, public engine::PhysicsHandler {
  public:
    /// Below this speed a ball stops dead.
    static constexpr float kStopSpeed = 0.5f;
    /// Contacts above this relative speed push the struck ball; touching balls below it are eased apart.
    static constexpr float kPushSpeed = 2.0f;
    /// The pocket path ends after this many seconds whatever its progress.
    static constexpr double kPotFallbackSeconds = 2.0;
    /// The spot of the 8 and the 9.
    static constexpr engine::Vec3 kSpot{5.9f, 6.0f, -1.0f};

    engine::Rigidbody* rigidbody = nullptr;
    engine::Vec3 preVelocity;  ///< unit direction of the velocity, refreshed every physics step
    bool IsBallPoted = false;
    bool IsBallOnGrill = false;
    bool IsBallTouch_Turn = false;
    bool IsBallTouch_End = false;
    engine::SceneObject* AfterPotTarget1Obj = nullptr;  ///< first child of the pocket trigger entered
    engine::SceneObject* AfterPotTarget2Obj = nullptr;  ///< its child "Target1"
    bool IsBallMoveToBottom = false;
    bool IsBallTouch_Bottom = false;
    engine::Vec3 EightballInitialPos;
    engine::Vec3 NineballIntialPos;
    std::vector<engine::SceneObject*> GoalMovementPos;  ///< the pocket path
    bool isInvokeForPot = false;
    bool canBallMoveForGoal = false;
    bool IsBallSendForMovement = false;
    bool IsPotAnimationRunning = false;
    std::vector<engine::AudioSource*> audioSources;
    bool IsBallTrigerStart = false;
    float speed = 4;
    engine::Vec3 nextPoint;
    int index = 0;

    /// The ball's number from its name; 0 when the name is not a number.
    int Number() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The pocket path's fallback: ends the path as its last point would.
    void InvokeGoalAnimation();
    /// End of the pocket path: the potted-ball bookkeeping the referee reads.
    void OnBallPotAnimationDone();
    /// Clears the pocket path's state (the re-spot routines).
    void ResetPotedAnimationVariables();
    /// Hides the ball and starts its rail routine.
    void HideBallAndMoveToGrill();

  private:
    void PlaySound(std::size_t source, float volume) const;
    /// The push of the ball rule on `other`, struck by this ball.
    void PushStruckBall(const engine::Collision& collision);
    void BuildPotPath(engine::SceneObject& pocket);
    void StartPotPath();
    void EndPotPath();
};

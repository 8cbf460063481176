#pragma once
// The cue ball, beside its rigid body, sphere collider and a first child used as an orientation frame. It
// records what it touches in a shot, replaces the physics' result when it strikes a ball (the struck ball
// leaves along the aimed direction at a share of the contact speed, the cue ball along the tangent or the
// spin direction), raises the fouls that depend on the first ball touched, and on a scratch drops into the
// pocket and rides the ball-return rail until it parks there.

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

class CueBall : public engine::Singleton<CueBall, engine::SingletonRule::Overwrite>,
                public engine::PhysicsHandler {
  public:
    /// The first ball contact counts as complete this long after the latest one.
    static constexpr double kFirstHitSeconds = 0.1;
    /// A cue ball entering a pocket at this speed or less is pulled in.
    static constexpr float kPocketPullSpeed = 2.5f;
    /// A cue ball not reported inside a pocket trigger for this long has left the pocket's mouth.
    static constexpr double kLeftPocketSeconds = 0.25;
    /// The cue ball's speed after a contact with spin.
    static constexpr float kSpinSpeed = 2.0f;
    /// Speed of the drop into the pocket, units per second.
    static constexpr float kDropSpeed = 8.5f;
    /// Room made in the contact lists when the component is created: the contacts that begin in a shot, and
    /// the steps of continuing contacts (a ball resting on a cushion adds one each step, 1500 in 30 s).
    static constexpr std::size_t kContactListRoom = 64;
    static constexpr std::size_t kStayListRoom = 1600;

    engine::Vec3 preVelocity;
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* cueball_child = nullptr;
    /// Every object whose contact began since the list was cleared (the bed excluded), in order, with
    /// repeats. The table's objects live as long as the cue ball, so plain pointers do.
    std::vector<engine::SceneObject*> CueBallColliderObjs;
    /// The same for every physics step of a continuing contact.
    std::vector<engine::SceneObject*> CueBallCollisionStayObjs;
    bool IsCueBallOnGrill = false;
    bool IsCueBallTouch_Turn = false;
    bool IsCueBallTouch_End = false;
    bool IsCueBallPotAnimationRunning = false;
    engine::Vec3 IntialCueBallPos;
    bool IsFirstTargetHited = false;
    bool canCreateNewBall = false;
    bool IsCueBallPoted = false;
    bool IsCueBallTriggerGoal = false;
    bool IsCueBallMoveToBottom = false;
    bool IsCueBallTouch_Bottom = false;
    bool IsBallCollisionChecked = false;
    bool IsCueBallTrigerStart = false;
    engine::SceneObject* AfterPotTarget1Obj = nullptr;
    engine::SceneObject* AfterPotTarget2Obj = nullptr;
    engine::Vec3 otherballdir;
    engine::Vec3 cueballdir;
    bool canBallMoveForGoal = false;
    std::vector<engine::SceneObject*> GoalMovementPos;
    engine::Vec3 nextPoint;
    int index = 0;
    float speed = 4;
    std::vector<engine::AudioSource*> audioSources;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// `IsFirstTargetHited` = true (a timed call, 0.1 s after the latest first-contact report).
    void CompleteFirstHit();
    /// Both bodies' new velocities after a ball contact: the struck ball along `OtherBallDir` at 0.7 of the
    /// relative speed; the cue ball along the tangent `left` or `right` (chosen by the sign of `Dir`) at a
    /// share of its speed, or along the spin direction at speed 2.
    void DecideBallVelocityBasedOnCollisionAngleAndCollisionVelocity(
        float Dir, engine::Vec3 left, engine::Vec3 right, engine::Vec3 relativeVelocity,
        engine::Vec3 collisionPoint, engine::Vec3 atCollisonCueBallPos, engine::Rigidbody* otherBody,
        engine::Vec3 OtherBallDir);
    /// 8-ball with groups assigned: the foul of a first ball of the wrong group.
    void CheckIfUserHitWrongBall();
    /// The first object touched in this shot whose tag contains "ball", or null.
    engine::SceneObject* CheckFirstBallHitWithCueBall() const;
    void HideCueBallAndMoveToGrill();
    /// The drop into the pocket, moved once per physics step until the pocket's floor is touched.
    engine::Routine CueBallMoveToBottom();
    /// The scratch return: back on the table at its parent's origin after the break, at the break position
    /// before it.
    void SetCueBallOnTableAfterPoted();
    void ResetCueBall();
    void EnableCueBall(bool val);
    void ResetCueBallVariables();
    void ClearColliderListOfCue();
    void ResetPotAnimationVector();

  private:
    void PlaySound(std::size_t source, float volume) const;
    void Park();
    bool InsidePocket() const;
    void StartDrop();
    void OnBallContact(const engine::Collision& collision, engine::Vec3 n);

    double pocketSeenAt_ = -1;  ///< physics time of the latest report inside a pocket trigger
};

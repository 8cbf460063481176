#pragma once
// The aiming guide, drawn on every frame at rest: one sweep of the aim object ("DummyCueBall") along the
// aim finds what the cue ball meets first. On a ball it draws the cue ball's line to the ghost ball (where
// the cue ball's centre is at the contact) and, for a ball that may be hit first, the struck ball's
// one-unit line and the cue ball's deflection (2 units on a thin cut, none on a full hit); the ring is
// white for a legal target and red for another. On a cushion it also predicts the first ball reached after
// one bounce. It leaves the struck ball's predicted direction and name in the referee, which the cue ball
// uses at its first contact. Frame convention, shared with the cue ball's contact: left L = f x u, right
// R = u x f, cut sign s = (a x d) . u, with the cue ball leaving along L when s > 0.

#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"

namespace engine {
class Image;
class LineRenderer;
class Rigidbody;
class SceneObject;
class SphereCollider;
struct Sprite;
}  // namespace engine

class DrawLineHandler : public engine::Singleton<DrawLineHandler, engine::SingletonRule::Overwrite> {
  public:
    static inline const std::string kWhiteRing = "sprites/playing_eightballpool/white_ring";
    static inline const std::string kRedRing = "sprites/playing_eightballpool/red_ring";

    engine::SceneObject* dummyCueBallObj = nullptr;
    engine::LineRenderer* LRDummyCueBall = nullptr;
    engine::LineRenderer* LRCueBallTargetObject = nullptr;
    engine::Vec3 dummyCueHitNormalPoint;
    /// The last aim sweep met something (the guide below describes it).
    bool hasHit = false;
    std::string hitTag;

    void Start() override;

    /// Draws the guide from the aim (no result).
    void DrawLine();
    /// The ring's sprite for a target: `colliderName` "ball" with the ball's number, or "border"/"goal".
    void ShowBallIndicatorBasedOnUserBall(int ballNum, const std::string& colliderName);
    /// The ring's current sprite name ("" when none).
    std::string RingSprite() const;

  private:
    void DetectAfterBorderBallHitDir(engine::Vec3 aim, engine::Vec3 normal);
    bool LegalTarget(int k) const;
    void Find();
    engine::SceneObject* target1_ = nullptr;
    engine::SceneObject* target2_ = nullptr;
    engine::SceneObject* dirObj_ = nullptr;
    engine::Rigidbody* dummyBody_ = nullptr;
    engine::Rigidbody* target1Body_ = nullptr;
    engine::SphereCollider* target1Collider_ = nullptr;
    engine::Image* ring_ = nullptr;
    std::shared_ptr<const engine::Sprite> white_, red_;
};

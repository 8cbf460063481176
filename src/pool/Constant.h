#pragma once
// The pool table's tuning values, one per table scene. The referee rewrites `ballToBallForceFactor` while
// the balls rest (0.55 once the rack is broken, one draw between 0.55 and 0.65 before that); its first
// value comes from the scene ("ballToBallForceFactor").

#include "engine/core/Singleton.h"

class Constant : public engine::Singleton<Constant, engine::SingletonRule::Overwrite> {
  public:
    float _ballRedius = 0.25f;
    /// Cue ball after a near-full hit at relative speed up to 10.
    float min_CueForceFactor = 0.3f;
    /// Cue ball after a near-full hit above relative speed 10.
    float avg_CueForceFactor = 0.5f;
    /// Cue ball after any other hit.
    float max_CueForceFactor = 0.7f;
    /// Object ball speed at the cue ball's contact, as a share of the relative speed.
    float otherBallForceFactor = 0.7f;
    /// Extra push between object balls.
    float ballToBallForceFactor = 0.55f;
    /// Strike force per unit of power when the aim meets a cushion or a pocket.
    float StickForceFactor_Border = 40;
    /// Strike force per unit of power when the aim meets a ball.
    float StickForceFactor_Ball = 40;

    void readFields(engine::FieldReader& fields) override;
};

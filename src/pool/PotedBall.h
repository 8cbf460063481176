#pragma once
// The ball-return rail beside the table. A potted ball reappears at "GrillStartPoint", runs to
// "GrillTurnPoint" and then rolls toward "GrillEndPoint" until it stops against the rail's end or against
// the balls already lying there; the cue ball takes the same road and parks. The routines only move the
// balls, once per physics step; the balls' own contact handling notices the rail's pieces and stops them.
// Balls potted in quick succession are spaced out by a counted wait.

#include "engine/core/MulticastEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

class PotedBall : public engine::Singleton<PotedBall, engine::SingletonRule::Overwrite> {
  public:
    /// Speeds along the rail, units per second of physics time.
    static constexpr float kTurnLegSpeed = 10.0f;
    static constexpr float kEndLegSpeed = 8.5f;

    engine::SceneObject* GrillStartPoint = nullptr;
    engine::SceneObject* GrillTurnPoint = nullptr;
    engine::SceneObject* GrillEndPoint = nullptr;
    /// Object balls sent to the rail and not yet past "GrillCounter".
    int PotedBallCounter = 0;

    void Awake() override;

    /// The rail routine of an object ball (the ball's own component runs it).
    engine::Routine ShowBallOnGrill(engine::SceneObject* b);
    /// The rail routine of the cue ball after a scratch (the cue ball's component runs it).
    engine::Routine ShowCueBAllOnGrill(engine::SceneObject* b);
    /// First leg: toward the turn until the ball touches the rail's turn.
    engine::Routine BallMovementToGrillTurn(engine::SceneObject* obj);
    /// Second leg: toward the end until the ball rests there.
    engine::Routine BallMovementToGrillEnd(engine::SceneObject* obj);
    /// The cue ball's second leg: toward the end while the referee has it on the rail.
    engine::Routine CueballMovementToGrillEnd(engine::SceneObject* obj);
    /// Stops the cue ball's rail routines run by this component (a new cue ball is on the table).
    void StopMovementCoroutine();

    /// Raised with a ball by `MoveToGrillTurn` / `MoveToGrillEnd`.
    static inline engine::StaticEvent<engine::SceneObject*> OnMoveToGrillTurn;
    static inline engine::StaticEvent<engine::SceneObject*> OnMoveToGrillEnd;
    void MoveToGrillTurn(engine::SceneObject* obj);
    void MoveToGrillEnd(engine::SceneObject* obj);

    /// Every rail routine running now (object balls and cue ball), for the rest test.
    int RunningRoutines() const { return running_; }

  private:
    /// Counts a running rail routine for as long as it lives.
    struct Running {
        explicit Running(PotedBall& rail) : rail_(rail) { ++rail_.running_; }
        ~Running() { --rail_.running_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        PotedBall& rail_;
    };
    int running_ = 0;
};

#pragma once
// The practice tutorial: animated hands with a footer text that teach the controls, each started once at
// its moment and stopped when the player does the gesture. Every start, stop and reschedule is a keyed,
// cancellable timed call of this component. Order in a practice frame: the stick-drag hand at the start;
// the first touch of the table ends it 1.5 s later and starts the stick-pull hand 2 s later; pressing the
// stick ends both (and cancels what is pending); after the first shot the cue-adjuster tap; opening the
// adjuster brings the spin-point hand 0.2 s later and the game's description 4 s after that; the first ball
// in hand after the break the ball-in-hand hand. Nothing starts outside practice.
//
// Hands: "StickRotateIndicatorHand" ("drag"), "StickPullIndicatorHand" ("pull"), "CueAdjusterTapIndicator"
// ("tap"), "CueAdujsterHandIndicator" ("adjust"), "CueBalInHandIndicator" ("move"): the animator flag in
// brackets.

#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

class PracticeGameHandler : public engine::Singleton<PracticeGameHandler> {
  public:
    static constexpr double kDragStopAfter = 1.5;
    static constexpr double kPullStartAfter = 2;
    static constexpr double kPullStopAfter = 0.1;
    static constexpr double kCueAdjustAfter = 0.2;
    static constexpr double kDescriptionAfter = 4;
    static constexpr double kCueBallMoveAfter = 0.1;

    bool IsDragIndicatorRunning = false;
    bool IsPullIndicatorRunning = false;
    bool IsTapIndicatorRunning = false;
    bool IsCueAdjusterTapIndicationDone = false;
    bool IsCueAdjusterDone = false;
    bool IsCueBallMoveAnimationStart = false;
    bool IsCueBallMoveIndicatorRunning = false;
    bool IsCueAdjusterRunning = false;

    void Start() override;
    void OnDestroy() override;

    void StartStickDragIndicator();
    void StopStickDragIndicator();
    void StartStickPullIndicator();
    void StopStickPullIndicator();
    void StartCueAdjusterTapIndicator();
    void StopCueAdjusterTapIndicator();
    void StartCueAdjusterIndicator();
    void StopCueAdjusterIndicator();
    void StartCueBallInHandIndicator();
    void StopCueBallInHandIndicator();
    void GameDiscription8ball();
    void GameDiscription9ball();

    /// The first touch on the table.
    void StopDragIndicator();
    /// The stick pressed or dragged.
    void StopPullIndicator();
    void StopAllAnimation();
    void ShowTapIndicator();
    void StopTapIndicator();
    /// The cue adjuster opened or closed the first time.
    void CueAdjustIndicate();
    /// The spin marker dragged beyond 30 from its centre.
    void StopCueAdjust();
    void StartCueBallMoveAnimation();
    void StopCueBallMoveAnimation();

  private:
    void Hint(const char* object, const char* flag, bool on, bool& running, const char* footer);
};

#pragma once
// The 9-ball rules on the table: the balls still to pot, the lowest of them, the first-ball foul. The strip
// of balls and the highlight rings come with the match UI; until then those calls only note themselves in
// the log.

#include <string>
#include <vector>

#include "engine/core/Singleton.h"

class Ball;

class NineBallPoolGameController : public engine::Singleton<NineBallPoolGameController> {
  public:
    /// The balls still on the table (filled by the referee when the table starts).
    std::vector<Ball*> AvailableBalls;
    int CurrentLowestBall = 1;

    /// The smallest ball number still on the table; 10 when none is left.
    int GetLowestBall() const;
    /// Hides the potted ball in the 9-ball strip.
    void UpdateBallListToShow(const std::string& ballName);
    /// Takes the ball off the list of balls still on the table.
    void RemovePotedBallFormList(const std::string& ballName);
    /// The foul of a first ball other than the lowest: the hint, `IsHitedWrongBall` and ball in hand.
    void CheckIfUserHitLowestBallOrNot();
};

#pragma once
// The 9-ball rules on the table: the balls still in play, the lowest of them (the ball to hit first) with
// its ring on the table and its light in the strip of nine balls, the diamond rack, the first-contact
// foul, the test of a shot's pots, the 9 potted (a win, or the 9 goes back on its spot) and the rebuilding
// of the list from a turn report or a rejoin.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}
class Ball;

class NineBallPoolGameController : public engine::Singleton<NineBallPoolGameController> {
  public:
    /// The table's height of a racked ball.
    static constexpr float kRackY = 6.04f;
    /// Local height of a ring under its ball.
    static constexpr float kRingHeight = 0.3800049f;

    int CurrentLowestBall = 1;
    /// The balls still in play (the 9 stays until the match ends).
    std::vector<Ball*> AvailableBalls;
    /// The strip's entries, the children of "NineBallToShow" in order, each named by its ball.
    std::vector<engine::SceneObject*> NineBallToShow;
    /// Name of the ring template under "HighlightBallParent"'s templates (set in the scene).
    std::string HighLightRing = "HighLightRing";

    void readFields(engine::FieldReader& fields) override;
    void Start() override;

    /// The smallest ball number still in play; 10 when none is left.
    int GetLowestBall() const;
    void HighLightCurrentLowestBall(const std::string& ballName);
    void ResetIndicatorAnimation();
    /// Removes every ring from the table.
    void ResetBallHighlightOnTable();
    /// The rings on the table now.
    std::size_t RingCount() const;
    void CheckIfUserHitLowestBallOrNot();
    /// The shot potted the lowest ball, or any but the 9 after a legal first contact.
    bool IsLowestBallPoted(int currentTurnIndex) const;
    /// The 9 went down with the cue ball still on the table.
    void CheckUserWinning();
    void RePose9BallOnTable();
    void SetNineOnTable();
    /// The diamond rack: ball `ballNum` (1-9) to its place; any other number leaves it.
    static void SetBallPos(engine::SceneObject& ball, int ballNum);
    void RemovePotedBallFormList(const std::string& ballName);
    void UpdateBallListToShow(const std::string& ballName);
    void UpdateBallToShowOnReconnection();
    void UpdateAvailableBallList(const engine::Json& availbaleBallList);
    /// The strip entry's ball picture is shown.
    bool StripShows(const std::string& ballName) const;
    /// The strip entry's "highlight" flag.
    bool StripHighlighted(const std::string& ballName) const;

  private:
    engine::Routine RePose9Ball();
    void ShowStripBall(engine::SceneObject* entry, bool on);
};

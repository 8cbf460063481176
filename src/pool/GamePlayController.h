#pragma once
// The pool referee and shot loop; exists only in scene "Pool". It holds the table's shared shot state that
// the balls, the cue ball and the rail write (contacts, pots, the groups, the aim), and the ball tests and
// list operations they call. Its per-frame shot loop, the rules' decisions and the turn hand-over come with
// the match controller; the server link calls the handlers at the end through `Inst`, and until they are
// built each only notes the call in the log.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

namespace engine {
class SceneObject;
}
class Ball;

class GamePlayController : public engine::Singleton<GamePlayController> {
  public:
    /// Height of the balls' centres on the table, set when the table scene starts.
    static inline float constantY = 6.08f;
    /// A ball counts as moved from its rack position when its squared distance exceeds this.
    static constexpr float kBreakTolerance = 1e-10f;
    /// A ball at this speed or below is at rest.
    static constexpr float kStableSpeed = 0.2f;

    // --- The balls, found when the table starts ---
    /// The object balls: the children of "Balls" in order (the first 9 in 9-ball, all 15 in 8-ball).
    std::vector<Ball*> BallList;
    /// Rack position of each `BallList` entry.
    std::vector<engine::Vec3> IntialPosBalls;
    /// 8-ball: solids 1-7 and stripes 9-15 still on the table.
    std::vector<Ball*> SolidBall_List;
    std::vector<Ball*> StripesBall_List;

    // --- Contacts and pots of the shot and the match ---
    bool isAnyBallHitBorder = false;
    std::vector<engine::SceneObject*> LastCollectedBall_List;  ///< potted by this shot
    std::vector<engine::SceneObject*> AllPotedBall_List;       ///< potted in the match, in order
    std::vector<engine::SceneObject*> BallDecideList;          ///< non-8 pots while `CanDecideBall`
    std::vector<engine::SceneObject*> CueBall_List;            ///< the potted cue ball
    bool CanDecideBall = false;
    bool IsBallDecided = false;
    int solid = -1;    ///< seat owning the solids
    int stripes = -1;  ///< seat owning the stripes
    bool CanRePos8BallOnTable = false;
    bool CanRePos9BallOnTable = false;
    bool IsFinalBallPoted = false;
    int BallCollectedCounter = 0;
    bool IsHitedWrongBall = false;
    bool IsCueBallMovable = false;
    bool IsCueBallOnGrill = false;
    bool IsNewBallCreated = false;
    bool IsAfterNewBall = false;
    bool startMovement = false;
    bool canRun = false;
    bool IsTurnTaken = false;
    bool IsWinnerDecided = false;

    // --- Aim and spin ---
    std::string OnHitCueCollisionName;                 ///< the collider the aim meets
    engine::Vec3 onSickSliderUpCueBallToOtherBallDir;  ///< the struck ball's predicted direction
    bool IsCueAdjusterActive = false;                  ///< a spin is set
    bool CanGiveAngularVelocity = false;
    engine::Vec3 AfterCueAdjustCueDir;  ///< the cue ball's direction after a contact with spin

    void Awake() override;
    void Start() override;

    /// True: every ball not named `OnHitCueCollisionName` passes through (trigger); false: every ball on the
    /// table and every potted ball on the rail is solid again.
    void SetBallsToIsTrigger(bool val);
    /// True when any ball stands away from its rack position.
    bool IsBallBreaked() const;
    /// True when every ball and the cue ball move at speed 0.2 or less.
    bool IsAllBallStable() const;
    /// Any ball on its pocket path, or the cue ball dropping.
    bool IsAnyBallOnPotAnimation() const;
    /// Any ball, or the cue ball, between a pocket trigger and its rest on the rail.
    bool IsAnyBallTriggerStart() const;
    /// Every ball at rest, no pocket path or drop running, nothing between a pocket and the rail, no rail
    /// routine moving a ball.
    bool IsTableAtRest() const;
    void RemoveSolidPotedBall(const std::string& ballName);
    void RemoveStripesPotedBall(const std::string& ballName);
    /// Redraw the owner's strip of balls still to pot (the HUD comes with the match UI).
    void UpdateSolidBallListToShow();
    void UpdateStripesBallListToShow();
    /// True when the first ball potted in the match is the 8.
    bool CheckIsEightBallPotedFirst() const;
    /// Takes a leading 8 off `AllPotedBall_List`.
    void ClearBallFromAllPotedBallList();
    /// Per turn: empties the shot's lists and the cue ball's contact lists, clears the shot's contact and
    /// foul flags and sets the rail's counter to 0.
    void ResetVariables();

    // --- Called by the server link ---
    void OnUserExitGame(const engine::Json& data) {
        engine::Log::info("GamePlayController.OnUserExitGame " + engine::writeJson(data));
    }
    /// The shooter's keep-or-pass decision; `label` is a log text.
    void TurnManagement(const std::string& label) {
        engine::Log::info("GamePlayController.TurnManagement " + label);
    }
    /// Reports the table with turn id `turnId` ("TURNPASS"); `label` is a log text.
    void ShareTableDataToOurServer(const std::string& turnId, const std::string& label) {
        engine::Log::info("GamePlayController.ShareTableDataToOurServer " + turnId + " " + label);
    }

  private:
    void FindBalls();
};

#pragma once
// The pool referee and shot loop; exists only in scene "Pool". Every frame it sees the table either
// ROLLING (a ball or the cue ball faster than 0.2, the cue ball on the rail, or a pot animation running) or
// AT REST, and at rest applies the rules of the game in order: the deciding ball, the groups, the scratch
// return, the re-spots, the aiming guide, the end of a practice shot and ball in hand. It takes the shot
// when the power slider is released, holds the table's shared shot state that the balls, the cue ball and
// the rail write, and streams ball snapshots in a cash match (the viewer replays them).
//
// Seats: 0 is this device's player, 1 the opponent; `solid` and `stripes` hold the owning seat (2 and 3,
// no seat, until the groups are decided).

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "pool/SnapshotQueue.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine
class Ball;

/// What decides whether the shooter keeps the table after a shot.
struct ShotFacts {
    bool nineBall = false;
    bool wrongFirstContact = false;  ///< `IsHitedWrongBall`
    bool cueBallPotted = false;      ///< a scratch
    bool anyPotted = false;          ///< something went down in this shot
    /// 8-ball: a ball of the shooter's group (any but the 8 on an open table); 9-ball: the lowest ball, or
    /// any but the 9 after a legal first contact.
    bool validPotted = false;
    int turnCount = 0;
};

/// True when the shooter keeps the table. The pass comes first for a wrong first contact, a scratch or
/// nothing potted; a shot without a valid pot passes except on the exempt turn (8-ball: turn 0, 9-ball:
/// the break, turn 1).
bool KeepsTurn(const ShotFacts& f);

/// The result the rules reached, for the log and the console (the result screens come with the match UI).
struct PoolResult {
    int winner = -1;        ///< seat; -1 none yet
    std::string how;        ///< "8 potted", "8 early", "8 with cue ball", "9 potted"
    bool reported = false;  ///< the cash report ("WD") or the practice result call was made
};

class GamePlayController : public engine::Singleton<GamePlayController> {
  public:
    /// Height of the balls' centres on the table, set when the table scene starts.
    static inline float constantY = 6.08f;
    /// A ball counts as moved from its rack position when its squared distance exceeds this.
    static constexpr float kBreakTolerance = 1e-10f;
    /// A ball at this speed or below is at rest.
    static constexpr float kStableSpeed = 0.2f;
    /// The aim sweep's reach.
    static constexpr float kAimReach = 100;
    /// No seat owns a group yet.
    static constexpr int kNoSolidSeat = 2;
    static constexpr int kNoStripesSeat = 3;
    /// The 8's and the 9's re-spot search (Part of the table scene: the probe "NewEightBall").
    static constexpr float kSpotParkHeight = 15;
    static constexpr float kSpotSearchStep = 0.61f;
    static constexpr float kSpotSearchLimit = 3.3f;
    static constexpr float kSpotSearchLimitLow = -5.3f;
    static constexpr double kSpotSearchInterval = 0.1;

    // --- The balls, found when the table starts ---
    std::vector<Ball*> BallList;
    /// Cue ball first, then the object balls in child order: the order of every snapshot and report.
    std::vector<engine::SceneObject*> AllBallList;
    engine::SceneObject* DummyCueBall = nullptr;
    engine::SceneObject* cueBallTargetObj1 = nullptr;
    engine::SceneObject* CueBallTargetObj2 = nullptr;
    engine::SceneObject* AfterCueBallHitTarget1DirObj = nullptr;
    std::vector<engine::Vec3> IntialPosBalls;
    std::vector<Ball*> SolidBall_List;
    std::vector<Ball*> StripesBall_List;

    // --- The aim, written by the aiming guide ---
    engine::Vec3 cueBallToOtherBallDir;
    engine::Vec3 ballToCueBallDir;
    engine::Vec3 onSickSliderUpCueBallToOtherBallDir;
    engine::Vec3 onStickSliderUpBallToCueBallDir;
    std::string afterBorderHitObjName;
    engine::Vec3 afterBorderCueBallToOtherBallDir;
    engine::Vec3 afterBorderOtherBallToCueBallDir;
    std::string OnHitCueCollisionName;

    // --- Contacts and pots of the shot and the match ---
    bool isAnyBallHitBorder = false;
    std::vector<engine::SceneObject*> LastCollectedBall_List;
    std::vector<engine::SceneObject*> AllPotedBall_List;
    std::vector<engine::SceneObject*> BallDecideList;
    std::vector<engine::SceneObject*> CueBall_List;
    bool CanDecideBall = false;
    bool IsBallDecided = false;
    int solid = kNoSolidSeat;
    int stripes = kNoStripesSeat;
    engine::SceneObject* userBallToShow = nullptr;
    engine::SceneObject* opponentBallToShow = nullptr;
    bool IsStripesUserInstructed = false;
    bool IsSolidUserInstructed = false;
    bool IsAnyBallNotHitedInstructionShow = false;
    bool CanRePos8BallOnTable = false;
    bool CanRePos9BallOnTable = false;
    bool IsFinalBallPoted = false;
    bool SetFinalBallOnTable = false;
    int BallCollectedCounter = 0;
    bool IsHitedWrongBall = false;
    bool IsCueBallMovable = false;
    bool IsCueBallOnGrill = false;
    bool IsNewBallCreated = false;
    bool IsAfterNewBall = false;
    bool IsStickPosUpdated = false;
    bool IsBallPotedCheck = false;
    bool PlayingResume = false;
    bool ballToBallValueDefined = false;
    bool IsTurnTaken = false;
    bool IsWinnerDecided = false;

    // --- Spin ---
    bool IsPointerOnCueClose = false;
    bool IsCueAdjusterActive = false;
    bool CanGiveAngularVelocity = false;
    engine::Vec3 AfterCueAdjustCueDir;

    // --- Snapshots (cash) ---
    SnapshotQueue multiplayerDataArray;
    int counterFixPositionMulti = 0;
    bool startMovement = false;
    bool opponentShotStart = false;
    int fixedCounter = 0;
    bool ballsInMovement = false;
    bool canRun = false;
    int a = 1;
    /// The viewer's replay has applied the shooter's final snapshot of the shot (room event 23).
    bool OpponentFinalApplied = false;
    /// The most snapshots the viewer's replay queue held (the console and the benchmark read it).
    std::size_t ReplayQueuePeak = 0;
    /// Snapshots sent by this device (room event 5).
    int SnapshotsSent = 0;

    std::vector<engine::AudioSource*> audioSources;
    /// The result the rules reached (none until the frame is decided).
    PoolResult Result;
    /// Shots struck in this match, and the keep-or-pass decision of the last one taken at rest.
    int ShotsStruck = 0;
    std::string LastDecision = "-";

    /// The grill event: raised at every shot start. Handlers are added and removed lock-free.
    static void AddOnCheckAndSetBallOnGrill(std::function<void()> handler, const void* owner);
    static void RemoveOnCheckAndSetBallOnGrill(const void* owner);
    static void CheckAndSetBallOnGrill();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- The table's tests ---
    bool IsAllBallStable() const;
    bool IsAnyBallOnPotAnimation() const;
    bool IsBallBreaked() const;
    bool IsAnyBallTriggerStart() const;
    /// Every ball at rest, no pocket path or drop running, nothing between a pocket and the rail, no rail
    /// routine moving a ball, no re-spot or scratch return searching.
    bool IsTableAtRest() const;
    /// The per-frame test: ROLLING when false.
    bool IsRolling() const;

    // --- The shot ---
    /// The slider's release: the aim sweep, then the strike with `stickSliderValue` (0..1) of the force.
    void OnStickSliderUp(float stickSliderValue);
    /// Strikes the cue ball along the stick; nothing unless the table rests, `force` > 0 and the cue
    /// ball is still. True when struck.
    bool HitCueBallInDirection(float force);
    void SetBallsToIsTrigger(bool val);

    // --- Aim objects ---
    void UpdateStickPos();
    void CheckAndUpdateStickPosOnDragStart();
    /// Shows or hides the stick, the aim object and the guide's markers (nothing when already so).
    void EnableObjects(bool show);
    /// The same without the once-only test and the resets (ball in hand).
    void ShowAimObjects(bool show);
    void CheckCueBallPoted();
    void CanResumePlayingOnBallStableWithDelay() { BallCollectedCounter = 0; }
    /// The seat ring ran out: the slider and stick reset.
    void OnUserTimerAnimationDone();
    void PlayTableSound(std::size_t source) const;

    // --- 8-ball rules ---
    bool IsWhiteBallPoted() const { return !CueBall_List.empty(); }
    bool IsAnyValidBallPoted(int currentTurnIndex) const;
    bool IsCueBallHitedWithAnyBall() const;
    bool IsAllSolidBallPoted() const { return SolidBall_List.empty(); }
    bool IsAllStripesBallPoted() const { return StripesBall_List.empty(); }
    bool CheckIsEightBallPotedFirst() const;
    void ClearBallFromAllPotedBallList();
    void DecideBall();
    void DecideBallForOpponent(int ballNumForOpponent);
    void RemoveSolidPotedBall(const std::string& ballName);
    void RemoveStripesPotedBall(const std::string& ballName);
    void UpdateSolidBallListToShow();
    void UpdateStripesBallListToShow();
    void RemovePotedBallFromUsersBallList(const std::string& ballName);
    void CheckIfUserOn8ball();
    void ManageWrongBallInstruction();
    void SetEightOnTableAfterPotedOnFirstTurn();
    void DecideWinner();
    void DecideWinnerToOpenent();
    /// The facts of the shot just ended, for the keep-or-pass rule.
    ShotFacts CurrentShotFacts() const;
    /// The shooter's keep-or-pass decision (cash); `isFromwhere` labels the caller in the log.
    void TurnManagement(const std::string& isFromwhere);

    // --- Waiting routines ---
    engine::Routine RePose8BallOnTable();
    engine::Routine NewBall();
    engine::Routine ManageBallInHandInstruction(double waitTime);
    engine::Routine ShowEarlyPotedMsgAndDecideWinner(int wonUserIndex);
    /// A re-spot search step: sweeps the probe down; a ball below moves it on along z. Returns what it
    /// found: 0 nothing, 1 a ball (moved on, or stuck at the end of both ways), 2 the table.
    int ProbeSpot(engine::SceneObject& probe, float& direction);
    /// Re-spot and scratch-return searches running.
    int SearchesRunning() const { return searches_; }

    /// Per turn: empties the shot's lists and the cue ball's contact lists, clears the shot's contact and
    /// foul flags and sets the rail's counter to 0.
    void ResetVariables();

    // --- Viewer side (cash) ---
    void BallSyncronizationForOpponent(const std::vector<engine::Vec3>& snapshot);
    void BallStablePositionForOpponent(const std::vector<engine::Vec3>& snapshot);
    void SetBallOnHandForOpponent();
    void SetCueBallMovableForOpponent() { IsCueBallMovable = true; }
    /// The shooter's table at rest: queued last, and the replay starts on it however few came before.
    void FinalSnapshotForOpponent(const std::vector<engine::Vec3>& snapshot);

    // --- Called by the server link ---
    /// "BL": the player's own exit ends the match and goes back to the pool dashboard.
    void OnUserExitGame(const engine::Json& data);
    /// Reports the table with turn id `turnId` ("TURNPASS"); `label` is a log text.
    void ShareTableDataToOurServer(const std::string& turnId, const std::string& label);
    /// With the opponent gone, the shooter settles its turn alone (no stop report is awaited).
    void TurnManagementWhenOpponentLeft();
    void ClearAndLeaveCurrentRoom();
    /// The match's lists and flags back to their start, the seats' timers reset.
    void ResetAllPlayingData();

    /// Counts a running search for as long as it lives.
    struct Searching {
        explicit Searching(GamePlayController& g) : gp(g) { ++gp.searches_; }
        ~Searching() { --gp.searches_; }
        Searching(const Searching&) = delete;
        Searching& operator=(const Searching&) = delete;
        GamePlayController& gp;
    };

  private:
    void FindBalls();
    void FirstFrame();
    void RollingFrame();
    void RestFrame();
    void ShotEndInPractice();
    void PracticeBallInHand();
    void AssignGroups(int n);
    void ShowGroupPanels(int ownFirst, int opponentFirst);
    void ShowSeatWin(int seat);
    /// Room event 5, or with `final` the table at rest after the shot (room event 23).
    void SendSnapshot(bool final = false);
    void ApplySnapshot(const std::vector<engine::Vec3>& s);
    bool started_ = false;
    int searches_ = 0;
    bool finalQueued_ = false;
    std::vector<engine::Vec3> snapshot_;
    std::vector<engine::Vec3> replaying_;
    bool sawMotion_ = false;

    struct GrillHandler {
        const void* owner;
        std::function<void()> call;
    };
    using GrillList = std::vector<GrillHandler>;
    static inline std::atomic<std::shared_ptr<const GrillList>> grill_{std::make_shared<const GrillList>()};
};

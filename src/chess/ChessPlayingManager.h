#pragma once
// The chess table's match controller; exists only in scene "Chess". On its first frame it seats the
// players, lays the board out for the local colour, places the start position and replays the chess
// events held while the scene loaded. It handles the server's turn start ("UTS"), move broadcast ("MOVE"),
// tap echo ("CTCB") and leave notice ("CBL"). The server referees: the client only shows each move
// (glides, captured pieces to their slots, promotion), the check glow and the turn state taps obey.
//
// Broadcasts replay one after another in arrival order (castling's king and rook halves together); each
// replay keeps the squares it started with. Every glide, trip, replay and check test is a waiting routine
// of this component, so stopAllCoroutines ends them all.

#include <cstdint>
#include <string>
#include <vector>

#include "chess/ChessMoveBroadcast.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"

class ChessBox;
class ChessPlayer;
class ChessUser;
namespace engine {
class SceneObject;
}

enum class ChessPlayingUserState : int { None = 0, TurnStart = 1, TokenMoving = 2, TurnPass = 3 };

class ChessPlayingManager : public engine::Singleton<ChessPlayingManager> {
  public:
    static constexpr double kGlowWaitSeconds = 0.5;

    std::vector<engine::SceneObject*> UserDeadPlayersPositionList;
    std::vector<engine::SceneObject*> OpponentDeadPlayersPositionList;
    /// The two seat views: the local player's first.
    std::vector<ChessUser*> ChessUserList;
    int OpponentDeadPlayerCount = 0;
    int UserDeadPlayerCount = 0;
    float SpeedFactorOfPlayerMovement = 10;
    /// 0 White, 1 Black, -1 not set.
    int MyPlayerID = -1;
    /// The "turn" of the latest "UTS"; read, not used by the glow.
    int CurrentTurn = 0;
    bool IsMyturn = false;
    std::vector<ChessBox*> KingValidMoveBoxList;
    ChessPlayingUserState _userState = ChessPlayingUserState::None;
    /// Every free neighbour of the last tested king was attacked; recomputed by every test.
    bool IsCheckAndMet = false;
    /// The latest legal-move reply promotes.
    bool IsPromotion = false;
    engine::Vec3 start;

    void Start() override;
    void OnDestroy() override;

    void AddChessUserList();
    void SetUpIntialPlaying();

    // ---- Server events ----
    void OnReceiveUserTurnStart(const engine::Json& data);
    void OnReceiveChessTokenMove(const engine::Json& data);
    void OnReceiveCurrentTap(const engine::Json& data);
    void OnReceiveChessUserLeave(const engine::Json& data);

    // ---- Pieces on screen ----
    void AddDeadPlayerPositions();
    /// Glide of `obj` to the world point `goal`; a trip to a slot (`isDeadAeria`) drops the piece by its
    /// image's local height at the end.
    engine::Routine MoveChessPlayer(engine::SceneObject* obj, engine::Vec3 goal, float rateOfMovement,
                                    bool isDeadAeria);
    /// A captured piece starts its glide to the next free slot of its side; hands back after one frame.
    engine::Routine MovePlayerToDeadAria(ChessPlayer* _PlayerToDead);
    /// The square at [row][column], or null (the blank square) off the board.
    ChessBox* GetChessBox(int row, int coloumn) const;
    engine::Routine ManagePassantMove(ChessBox* source, ChessBox* _targetBox, ChessBox* _tgtDestBox);
    /// Starts king and rook together; the returned routine ends when both have.
    engine::Routine ManageCastlingMove(ChessBox* tgtSrcBox, ChessBox* tgtDestBox, ChessBox* source,
                                       ChessBox* targetBox);
    engine::Routine ManagePromotionMove(ChessBox* source, int promotedToken, ChessBox* targetBox);
    /// The piece on the square becomes `promotedToken` (2..5, signed); any other code changes nothing.
    void UpdatePromotedToken(int promotedToken, ChessBox* targetBox);

    // ---- Check glow ----
    /// Starts the check test for the piece now standing on `PlayerToCheck`.
    void CheckAndMate(ChessBox* PlayerToCheck);
    engine::Routine CheckKingsValidMove(ChessBox* PlayerToCheckKingKilledBy);
    engine::Routine GetKingsValidMovePositions(ChessBox* currentKingChessBox);
    engine::Routine CheckIfAnyPlayerHitedKing(ChessBox* kingForCheck, int kingId);
    void ShowKingCheck(ChessBox* playerBox, ChessBox* kingBox);
    /// Removes every "KingGlow" and "PlayerGlow".
    void ResetCheckGlow();
    /// Ends a running check test (a new replay begins).
    void StopCheckTests();

    /// Broadcasts waiting for their turn or replaying now.
    int PendingReplays() const { return static_cast<int>(nextReplay_ - servingReplay_); }

  private:
    engine::Routine ReplayBroadcast(ChessMoveBroadcast move);
    /// Stops every routine and forgets the replays waiting their turn.
    void StopEverything();

    std::uint64_t nextReplay_ = 0;
    std::uint64_t servingReplay_ = 0;
};

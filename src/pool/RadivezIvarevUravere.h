#pragma once
// The realtime-room manager of a cash pool match; run-wide (it lives on the persistent root of "Splash"). It
// connects the device to the rooms service after sign-in, finds or creates the two-player room of the chosen
// pool type, stake and level, announces the table with "PLAYPOOL", runs the ready step before the table scene
// loads, mirrors the match between the two devices with room events 0-23, rejoins a running match and ties
// the rooms connection and the socket link together.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "shell/SharedEnums.h"

namespace engine {
class RoomsClient;
struct RoomEvent;
struct RoomPlayer;
class RoomValue;
}  // namespace engine

/// The room event codes of a cash match.
namespace roomevent {
constexpr std::uint8_t kIds = 0;
constexpr std::uint8_t kReady = 1;
constexpr std::uint8_t kSetMyTurn = 2;    ///< the sender keeps or takes the turn
constexpr std::uint8_t kSetYourTurn = 3;  ///< the sender passes the turn
constexpr std::uint8_t kStickRotation = 4;
constexpr std::uint8_t kBallValues = 5;
constexpr std::uint8_t kUnused6 = 6;
constexpr std::uint8_t kBallDrag = 7;
constexpr std::uint8_t kPullStick = 8;
constexpr std::uint8_t kPullTableStick = 9;
constexpr std::uint8_t kReplayAtRest = 10;
constexpr std::uint8_t kShotStruck = 11;
constexpr std::uint8_t kBallDragEnd = 12;
constexpr std::uint8_t kBallDragBegin = 13;
constexpr std::uint8_t kMouseDownOnStick = 14;
constexpr std::uint8_t kDecideBall = 15;
constexpr std::uint8_t kStickMouseUp = 16;
constexpr std::uint8_t kBallOnHand = 17;
constexpr std::uint8_t kCueBallMovable = 18;
constexpr std::uint8_t kInPlaying = 19;
constexpr std::uint8_t kTimerAnim = 20;
constexpr std::uint8_t kResumedAfterRejoin = 21;
constexpr std::uint8_t kCheckStickPos = 22;
/// The shooter's table at rest after its shot: the last snapshot, which starts the viewer's replay however
/// few snapshots came before it.
constexpr std::uint8_t kFinalBallValues = 23;
}  // namespace roomevent

class RadivezIvarevUravere : public engine::Singleton<RadivezIvarevUravere> {
  public:
    static constexpr const char* kGameVersion = "0.1";
    static constexpr std::int32_t kTableIdLow = 100000000;   ///< inclusive
    static constexpr std::int32_t kTableIdHigh = 999999999;  ///< exclusive
    static constexpr int kPlayerTtlMs = 120000;

    /// The opponent's user id and name, from room event 0.
    std::string receivedUserId;
    std::string receivedUserName;
    bool isMyIdSharedWithOtherUser = false;
    /// This device created the current room; the creator breaks.
    bool IsRoomOwner = false;
    /// Connected to the service and able to match; every room event is ignored while false.
    bool inMaster = false;
    bool startedGame = false;
    bool imReady = false;
    bool isOpponentReady = false;
    bool IsfoundPlayer = false;
    /// This device is the shooter.
    bool isServer = false;
    /// The shooter's shot is out and its snapshots stream.
    bool dataSent = false;
    bool IamInPlaying = false;
    /// The opponent has reported being on the table (room event 19).
    bool OpponentInPlaying = false;
    bool WhenOpponentLeft = false;
    /// "WUL" went out for the current absence.
    bool UserLeftSend = false;
    /// The pool match is being rebuilt by a rejoin ("RJT_GTI"): turns come through the reconnection.
    bool IsFromRJT = false;
    /// The opponent's report that its balls stopped has arrived (the shooter decides then).
    bool opponentBallsStoped = false;
    /// The table id of the rejoin under way.
    std::string rejoinTableId;
    /// Room events dropped for a bad content, for the console.
    int EventsDropped = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- Connection and room ---
    /// Connects once with the signed-in player's name as the rooms user id; `userId` is not used.
    void ConectPhotonServerUsingUserData(const std::string& userId, const std::string& userName);
    void DisconnectFormPhotonServer();
    /// Joins (or creates) a room of the chosen pool type, stake and level.
    void StartRandomGame();
    void JoinRoomAndStartGame();
    /// Waits until both devices are ready (one frame at most), then loads scene "Pool".
    engine::Routine WaitAndStartGame();
    void startGameScene();
    /// Keeps `tableId` as the room to rejoin and starts the repeating room-rejoin check.
    void ReConnectPlaying(const std::string& tableId);
    void CheckAndReconnectPhotonRoom();
    /// Player time-to-live 0, then leaves as an inactive player.
    void LeaveCurrentRoom();
    /// A decided cash match: leaves the room and resets the match state.
    void ClearCurrentRoomData();
    /// Leaves the room of a pool search (`game` a pool type) and gives up its ownership; the lobby empties
    /// the search's seats and flags.
    void ClearCurrentCreatedRoom(VentroSelectionType game);
    /// Every field back to its start value but `inMaster` and `UserLeftSend`.
    void ResetVariables();

    // --- Senders, one per code ---
    void TellOponentSetMyTurn(bool cueBallMovable);
    void TellOponentSetYourTurn(bool cueBallMovable);
    void TellOpponentForStickRotation(engine::Quaternion rot);
    /// Room event 5: a snapshot of the balls (3 vectors per ball, cue ball first).
    void TellOpponentUpdatedBallValues(const std::vector<engine::Vec3>& snapshot);
    void TellOpponentFinalBallValues(const std::vector<engine::Vec3>& snapshot);
    void TellOpponentForBallDrag(engine::Vec3 pos);
    void TellOpponentForPullStick(engine::Vec3 stickLocalPos, float val);
    void TellOpponentForPullTableStick(engine::Vec3 start, engine::Vec3 end, float value);
    void TellOpponentReplayAtRest();
    void TellOpponentShotStruck();
    void TellOpponentForBallDragEnd();
    void TellOpponentForBallDragBegin();
    void TellOpponentForMouseDownOnStick();
    void TellOpponentForDecideBall(int ballNum);
    void TellOpponentForUpdatedStickPositionOnMouseUp();
    void TellOpponentToSetBallOnHand();
    void TellOpponentForCueBallMoveble();
    void TellOpponentThatIamInPlaying();
    void TellOpponentForTimerAnim(float timer);
    void TellOpponentThatResumePlayingAfterReconnecting();
    void CheckOpponetStickPosAndUpdate();

    // --- The receiver and the hand-over ---
    /// Applies the receiver's rules to an event of the room.
    void OnEvent(const engine::RoomEvent& e);
    void SetMyTurn(bool isBallMovableForMeOnTurnPass);
    void SetOpponentTurn(bool isBallMovableOnTurnPass);
    void SetBallMovable(bool isballmovable);
    /// The server's "BALLSTABLE": counts only when its "uid" is the opponent's and this device shoots.
    void OnOpponentBallStopedEventRecieved(const engine::Json& data);
    void OnOpponentBallStoped();

    /// The rooms client this component listens to.
    static engine::RoomsClient& Client();

  private:
    void Subscribe();
    void Raise(std::uint8_t code, const engine::RoomValue& content);
    void Drop(const engine::RoomEvent& e, const std::string& why);
    void TakeTurn(bool mine, bool ballInHand, bool missedCheck);
    void OnConnected();
    void OnDisconnected(const std::string& reason);
    void OnRandomJoinFailed();
    void OnRoomCreated();
    void OnRoomJoined();
    void OnPlayerLeft(const engine::RoomPlayer& p);
    void OnPlayerEntered(const engine::RoomPlayer& p);

    const engine::RoomsClient* subscribedTo_ = nullptr;
    /// A pool search or rejoin is under way: the next room joined is the match's.
    bool searching_ = false;
    /// The current room is the match's (rooms joined from the console are not).
    bool matchRoom_ = false;
};

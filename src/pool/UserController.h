#pragma once
// The two pool seats and the turn. A seat (`User`, on "User" and "Opponent") carries a timer ring that
// empties over 30 s of frame time while it holds the turn; `UserController` knows the seat with the turn,
// counts the hand-overs (1 during the break) and passes the turn with the rings. An empty ring only resets
// the power slider and the stick: the turn itself passes on the server's time-out (or, in practice, stays).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class User : public engine::Singleton<User, engine::SingletonRule::Overwrite> {
  public:
    static constexpr float kTurnSeconds = 30;

    /// Seat index: 0 this device's player, 1 the opponent.
    int userId = 0;
    /// The ring: child "UserTimer" of the seat's first child (an image whose fill shows the time left).
    engine::SceneObject* Timer = nullptr;
    bool can8BallStrike = false;
    /// The name label: the first child of "Username_Bg" under the seat's first child.
    engine::Text* UserName_Text = nullptr;
    int UserSeatIndex = 0;
    bool isTimerRunning = false;
    /// Runs of the ring that reached their end (each resets the slider once).
    int TimerRunsDone = 0;

    void Awake() override;

    /// The ring fills and a new 30-s run replaces the seat's previous one.
    void StartTurnAnimation(float time);
    /// The run stops and the ring is emptied.
    void StopTurnAnimation();
    /// The ring's fill, 0 when the seat has no ring.
    float Fill() const;

  private:
    engine::Routine ActiveTimer(float startsec, float totalTime);
    void SetFill(float fill);
    engine::Image* ring_ = nullptr;
    engine::RoutineHandle run_;
};

class UserController : public engine::Singleton<UserController> {
  public:
    /// Hand-overs so far in this match; 1 is the break.
    int turnCount = 0;
    bool IsHitCue = false;
    bool IsTimeOut = false;
    bool IsTurnTaken = false;
    /// The seat with the turn: 0 this device's player, 1 the opponent.
    int current_Turn = 0;
    /// "User" first, "Opponent" second (either may be missing from a scene).
    std::vector<User*> UserList;

    void Start() override;

    /// Turn sound, `current_Turn` = seat, one more hand-over, the other ring stopped, this one restarted.
    void PassTurn(int turnIndex);
    /// 1 for seat 0, else 0.
    static int NextTurn(int turnIndex) { return turnIndex == 0 ? 1 : 0; }
    void StartTimer(int turnIndex);
    void StopTimer(int turnIndex);
    /// Every seat's ring stops.
    void ResetTimer();
    /// A shot was struck ("TAKESHORT" and the first rolling frame).
    void OnUserTurnTaken();
    /// The seat's flag that only the 8 is left of its group (false for an unknown seat).
    bool Can8BallStrike(int seat) const;
    void SetCan8BallStrike(int seat, bool on);

  private:
    void SetUserId(int own, int opponent);
    std::array<bool, 2> can8_{};  ///< kept when a scene has no seats
};

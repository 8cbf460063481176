#pragma once
// The pool result screen (this component's object, shown by scale one) and this device's side of the cash
// result exchange. The referee reports a winner with "WD" (at most once per table); the answer to "WUL"
// reports the player when no winner is decided and the opponent is not back. The server's "WD" answer opens
// the screen: on the winner's device after the win banner (2 s, the routine runs on the banner's
// component), on the loser's after 0.2 s (on this one); 1.5 s later the crown on the winner's side, 1.5 s
// later the chips turn toward the winner with the coin sound, stopped by a keyed timed call 1.2 s on.
// A decided practice frame opens the screen too, its panels from the seat records.
//
// Once an answer has settled the table, or its room has been left, a late "WUL" answer sends nothing; the
// mark lives here, so the referee's reset leaves it.
//
// Objects below this one or elsewhere in the scene, by name: "UserProfile_Winning",
// "OpponentProfile_Winning", "Txt_TotalWinningChips", "Txt_WinReson", "Txt_WinningUserName",
// "Txt_WinningUserChips", "Txt_WinningOpponentName", "Txt_WinningOpponentChips", "Winning_User" and
// "Winning_Opponent" (each with "WinnigCrownAnim"), "WinningChipsAnim", "WinningAnimationScreen",
// "YouLoss". The coin sound is this object's audio source.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}

class Winning : public engine::Singleton<Winning> {
  public:
    static constexpr double kLoserWaitSeconds = 0.2;
    static constexpr double kCrownAfterSeconds = 1.5;
    static constexpr double kChipsAfterSeconds = 1.5;
    static constexpr double kCoinSoundSeconds = 1.2;

    engine::Handle<engine::SceneObject> UserProfile;
    engine::Handle<engine::SceneObject> OpponentProfile;
    /// "WD" has gone out from this device for this table.
    bool WinnerReported = false;
    /// A "WD" answer has settled this table.
    bool Settled = false;
    /// The table's realtime room has been left.
    bool RoomLeft = false;
    /// The side the screen last opened for (-1 none yet).
    int ScreenOpenedFor = -1;

    void Awake() override;
    void OnDestroy() override;

    /// Cash: reports seat `seat` (0 the player, any other the opponent) as the winner, once per table.
    void ShareWinningData(int seat);
    /// The "WUL" answer: the player is reported when nothing has been decided or settled, the room is
    /// still held and the opponent is not back.
    void CheckOpponentAndDecideWinner(const engine::Json& data);
    /// The "WD" answer.
    void OnReceiveWinningData(const engine::Json& data);
    /// Fills and opens the screen for side `UserIndex` after `startWaiting` seconds.
    engine::Routine SetAndOpenWinningScreen(int UserIndex, double startWaiting,
                                            engine::Json winningUsersData);
    engine::Routine StartWinningAnimation(int userIndex);
    void StartChipsAnim(int userIndex);
    void StopCoinMusic();
    void OpenWinningScreen();
    void CloseWinningScreen();
    void OpenLossScreen();
    void CloseLossScreen();
    /// The loss panel's close: the pool and chess dashboard, the game mode back to cash.
    void OnCLickCloseLossScreen();

    bool IsOpen() const;

  private:
    void FillPanels(const engine::Json& players);
    void FillPanelsFromSeats();
    void ShowPlayer(bool own, const std::string& name, const std::string& chips);
    engine::SceneObject* Part(const char* name) const;
};

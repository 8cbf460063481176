#pragma once
// The chess result: the "GameOver!!" alert that words the server's result ("CWD") for the local player, and
// 3 s later the result screen (this component's object, shown by scale one): both players' names, avatars
// and balances, the prize, the reason line, the crown over the winner and, in cash games, the chips
// animation with the coin sound (a win) or both shares added (a draw). A local win shows the you-win
// overlay first. Closing the screen asks for the chess stake list. Every step after the alert is a
// waiting routine of this component, so the close stops them all.
//
// Timeline after "CWD" (seconds): 0 alert; 3 alert closed and the screen filled (a local win shows the
// overlay); 5 (local win) or 3.2 screen open; +1.5 crown; cash: +1.5 coin sound (stopped 1.2 s later) and
// chips animation; +1.3 the winner's full balance. A draw opens at 3; in cash the shares show at 4 and the
// full balances at 5.
//
// Children found by name: see the scene's result screen ("Txt_TotalWinningChips", "WinningAnimationScreen",
// "YouWin", ...). The pool reporters (`ShareWinningData`, `CheckOpponentAndDecideWinner`) act only with a
// pool table; in the chess scene they note the call in the log.

#include <string>

#include "chess/ChessResult.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}
struct ChessUsersData;

class WinningChess : public engine::Singleton<WinningChess> {
  public:
    static constexpr double kOpenAfterSeconds = 3;
    static constexpr double kLocalWinOverlaySeconds = 2;
    static constexpr double kOtherWaitSeconds = 0.2;
    static constexpr double kCrownAfterSeconds = 1.5;
    static constexpr double kChipsAfterSeconds = 1.5;
    static constexpr double kBalanceAfterSeconds = 1.3;
    static constexpr double kCoinSoundSeconds = 1.2;
    static constexpr double kShareSeconds = 1;

    engine::Handle<engine::SceneObject> UserProfile;
    engine::Handle<engine::SceneObject> OpponentProfile;
    double userTotalChips = 0;
    double opponentTotalChips = 0;
    double winningChipsToAdd = 0;

    void Awake() override;

    /// "CWD": the alert, then the result screen 3 s later.
    void OnReceiveWinningDataChess(const engine::Json& data);
    void SetAndOpenWinAlert(int winReson, const std::string& winId);
    /// The result's text into the reason line; a type outside 0..7 leaves it as it is.
    void SetWinReson(int winReson, const std::string& winId);
    /// Pool: reports the winner of seat `UserIndex` with "WD".
    void ShareWinningData(int UserIndex);
    /// Pool: reports the local player as winner when the opponent is gone.
    void CheckOpponentAndDecideWinner(const engine::Json& data);

    engine::Routine OpenWinning(engine::Json data);
    void ShowResultInstruction(int userId, const engine::Json& data);
    /// `UserIndex` 0: the local player won; 1: the opponent.
    engine::Routine SetAndOpenWinningScreenChess(int UserIndex, double startWaiting, engine::Json data);
    void SetAndOpenWinningScreenForDraw(const engine::Json& data);
    engine::Routine StartWinningAnimation(int userIndex, std::string gameMode);
    void StartChipsAnim(int userIndex);
    engine::Routine UpdateChipsSfterAnim(std::string userName);
    /// The draw's shares; the argument is not read (the share is `winningChipsToAdd`).
    engine::Routine AddPrizeAnimation(double prizeToAdd);
    void StartYouWinAnimationChess();
    void StopYouWinAnimationChess();
    void StopCoinMusic();
    void OpenWinningScreen();
    void CloseWinningScreen();
    /// The close button: forgets the match, stops the screen's routines and asks for the stake list.
    void OnClickWinningClose();

    bool IsOpen() const;
    /// A step of the result's timeline is still to come (a waiting routine of the screen runs).
    bool TimelineRunning() const { return steps_ > 0; }

  private:
    /// Counts a running step for as long as its routine lives (stopped routines included).
    struct Step {
        explicit Step(int& n) : n_(n) { ++n_; }
        ~Step() { --n_; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        int& n_;
    };

    /// The local player's seat record (the last whose id matches), or null.
    static const ChessUsersData* LocalSeat();
    /// Names, balances and avatars from the result's players (or, without any, from the seat records).
    /// `prizeFor`: 0 subtracts the prize from the local balance, 1 from the opponent's, 2 from both, -1
    /// from neither.
    void FillPlayers(const ChessResultScreenData& result, int prizeFor);
    void ShowBalance(bool local, double amount, const std::string& mode);
    void ShowAvatar(bool local, const std::string& pp);
    void PlayState(const char* objectName, const char* state);
    engine::SceneObject* Part(const char* name) const;

    int steps_ = 0;
};

#pragma once
// The chess table's seat views and clocks: the local player's view "UserProfileInfo" and the opponent's
// "OpponentProfileInfo", each with name, avatar, the stake with a cash or coin icon, a count-down clock
// and a turn glow; the not-your-turn message "PlayingMsgBg"; the server's chips update ("UTCH") into the
// seat records. The server runs the real clocks; these only count down for display.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
struct ChessUsersData;

/// A seat view's own small record; nothing fills or reads it.
struct ChessUserInfo {
    std::string UserName;
    std::string UserProfilePicture;
    double UseChips = 0;
};

/// The clock on "Bg_UserTimer": shows MM : SS and counts down once a second while running.
class ChessTimer : public engine::Component {
  public:
    static inline engine::Handle<ChessTimer> Inst;

    engine::Handle<engine::Text> timerText;
    /// Remaining seconds.
    double MMRTimeSpan = 0;

    void Awake() override;
    /// Shows `sec` and, when at least a second is left, counts down every second.
    void StartMMRTimer(int sec);
    void UpdateMMRTimer();
    void StopMModeTimer();
    bool Running() const { return isInvoking("UpdateMMRTimer"); }
};

/// One seat view, bound to its children by name when created.
class ChessUser : public engine::Component {
  public:
    ChessUserInfo _chessUserInfo;
    engine::Handle<engine::Text> Txt_UserName, Txt_UserChips, Txt_UserTimer;
    engine::Handle<engine::Image> UserProfile;
    engine::Handle<ChessTimer> UserTimer;
    engine::Handle<engine::SceneObject> WinningGlow;
    engine::Handle<engine::Image> chipsIcon;
    engine::Handle<engine::SceneObject> TurnGlow;
    std::string UserId, UserToken, UserName, UserIndex;

    void Awake() override;
    /// The turn glow shown with its animation, or hidden with "Default".
    void ShowTurnGlow(bool on);
};

class ChessPlayingUi : public engine::Singleton<ChessPlayingUi> {
  public:
    static constexpr double kNotYourTurnSeconds = 2.0;

    void Awake() override;
    void Start() override;

    /// Seats both players from the running game's two records and sets the local colour.
    void SetChessUserData();
    void SetUserProfile(const ChessUsersData& data);
    void SetOpponetProfile(const ChessUsersData& data);
    /// Stops both clocks, then starts the clock of `userId`'s seat with `time` seconds and its glow.
    void StartUserTimer(const std::string& userId, int time);
    void ResetTimer();
    void ShowItsNotYourTurnMsg();
    void ClosePlayingMsg();
    /// "UTCH": the seat record's balances.
    void OnReceiveUpdatePlayingUserCash(const engine::Json& data);
    /// The local view's amount from the signed-in player's balance.
    void UpdateChips(double chips, double cash);

  private:
    void FillSeat(const char* viewName, const ChessUsersData& data);
};

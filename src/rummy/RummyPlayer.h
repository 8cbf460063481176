#pragma once
// One seat view of the rummy table, on a child of "Users": the seated player's record, name, avatar,
// chips or cash, the points or playing-cash badge, the status label ("DROPPED", "DECLARED", "DECLARING",
// "LEFT", "Eliminated") and the turn ring. The seat object named "1" is the player's own place (larger
// chips icon, the whole badge toggled).
//
// Children found by name: "Bg_Timer" (its first child is the ring, with TimerAnim and a filled image),
// "UserTimerGlow", "UserName" and "Bg_UserChips" (texts in their first child; "Icon_chips" under the
// latter), "Lable_UserStatus" and "Bg_UserPoint_Chips" (texts in their first child), "ProfileMask/User_Seat"
// (the avatar).

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimerAnim.h"
#include "shell/SharedEnums.h"

class RummyPlayer : public engine::Component {
  public:
    /// The seat view created last.
    static inline engine::Handle<RummyPlayer> Inst;

    PlayerData _PlayerData;
    /// The ring image (first child of "Bg_Timer").
    engine::Handle<engine::SceneObject> Timer;
    engine::Handle<engine::SceneObject> Bg_Timer;
    engine::Handle<engine::SceneObject> UserTimerGlow;
    /// The server seat this view shows; -1 until the ring is turned.
    int playerSitedWithIndex = -1;
    SeatStatus _SeatStatus = SeatStatus::Empty;
    bool IsSitIndexProvided = false;
    engine::Handle<engine::Text> Txt_UserName;
    engine::Handle<engine::Text> Txt_UserChips;
    TimerState _TimeState = TimerState::Stop;
    /// The status label; its first child holds the text.
    engine::Handle<engine::SceneObject> Lable_UserStatus;
    engine::Handle<engine::SceneObject> TimerGlow;
    /// The points or playing-cash badge; its first child holds the text.
    engine::Handle<engine::SceneObject> Bg_UserPoint_Chips;
    engine::Handle<engine::Image> UserChips;
    engine::Handle<engine::Image> UserProfile;

    void Awake() override;
    /// The chips icon and the badge by the table's money mode and kind.
    void Start() override;

    /// A turn ring with `TotalTimer` seconds left (0 when negative) of the table's turn length.
    void StartTurnTimer(float TotalTimer);
    /// A declare ring of `time` seconds, full at its start.
    void StartDeclareTimer(float time);
    /// Stop and hide the ring.
    void StopFirstTurnTimer();
    void ResetTimer();
    /// Ring full and not counting; ring, glow and background to scale 0.
    void StopAndHideTimer();
    /// Ring, glow and background to scale 0, leaving its count running.
    void ResetTimerForNewPlaying();
    /// The status label to `scale` with `status` as its text.
    void ShowStatusLable(float scale, const std::string& status);
    /// The status label to `scale` unless it reads "Eliminated".
    void ShowUserTagForNewRoundPool(float scale);
    /// The player left: the view emptied and hidden, then "Eliminated" (reason "lostPool") or "LEFT".
    void UserLeft(const std::string& resonForLeave, const std::string& tableStatus);
    /// Empty seats have no invite button; nothing to show.
    void SetInviteBtn() {}

    // Read back (the console, tests).
    /// The status label's text, "" when it is hidden.
    std::string StatusText() const;
    /// The badge's text, "" when it is hidden.
    std::string BadgeText() const;
    /// The badge's own text element (the first child of "Bg_UserPoint_Chips").
    engine::Text* BadgeTextElement() const;
    /// The ring: its component, or null.
    TimerAnim* Ring() const;

  private:
    void startRing(float secondsLeft, float fullLength);
};

#pragma once
// The pool table's short messages: the footer strip (who breaks, fouls, ball in hand, the groups), the
// practice hints' footer, the opponent-disconnected footer, the group banner, the time-up banner and the
// winner banner that leads into the result screen. It decides nothing: the referee, the cue ball and the
// room call it.
//
// The footer is sized to its text (the background 50 wider) and placed at the x of "InstructionX"; a new
// message replaces the one on screen and its hide (a keyed timed call) restarts: 2 s, or 3 s for a practice
// hint. In a practice game the match messages show nothing (practice has its own footer). The disconnection
// footer stands at the x of "DisconnectionInstructionX", height 18, and stays until the opponent is back.
// `MsgList` keeps the match's messages in their logged wording (the cue-ball pot is logged as "... a
// CueBall").
//
// Scene objects: "FooterInstruction_Bg", "FooterInstruction", "BallDeciderInstruction", "TimesUpInstruction",
// "FooterDisconnectInstruction", "FooterDisconnectionInstruction_Bg", "InstructionX",
// "DisconnectionInstructionX", "UserWinInstruction", "WinningAnimationScreen", "YouWin". One missing when
// the component is created is logged.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}

class PlayingInstructionController : public engine::Singleton<PlayingInstructionController> {
  public:
    static constexpr double kFooterSeconds = 2;
    static constexpr double kPracticeFooterSeconds = 3;
    static constexpr float kBackgroundExtra = 50;
    static constexpr float kDisconnectionHeight = 18;
    static constexpr double kReplaySeconds = 3;
    static constexpr double kWinnerBannerSeconds = 2;

    engine::Handle<engine::SceneObject> FooterInstruction_Bg;
    engine::Handle<engine::SceneObject> BallDeciderInstruction;
    engine::Handle<engine::SceneObject> FooterInstruction;
    engine::Handle<engine::SceneObject> TimesUpInstruction;
    engine::Handle<engine::SceneObject> FooterDisconnectInstruction;
    engine::Handle<engine::SceneObject> FooterDisconnectionInstruction_Bg;
    /// The match's messages in their logged wording, oldest first.
    std::vector<std::string> MsgList;

    void Awake() override;
    void OnDestroy() override;

    void ShowUserBreakingInstruction();
    void ShowCueBallPotedInstruction();
    void ShowBallInHandInstruction();
    void ballInhand() { ShowBallInHandInstruction(); }
    void ShowNoBallHitToBorderInstruction();
    /// "You" or "Opponent" (by the turn) followed by `msg`.
    void ShowCueNotHitAnyBallInstruction(const std::string& msg);
    void ShowWrongBallHitedInstruction(const std::string& msg);
    void ShowEightBallPotEarlyMsgs(const std::string& msg);
    /// The footer display itself (nothing in a practice game).
    void ShowInstructionOnFooter(const std::string& msg);
    void ShowPracticeInstructionOnFooter(const std::string& msg);
    void HideFooterInstruction();
    void ShowDisconectionInstructionOnFooter(const std::string& msg);
    void DisableDisconnectionMsg() { HideDisconnectionFooterInstruction(); }
    void HideDisconnectionFooterInstruction();

    /// "solid" or "stripes": the group banner with its picture, trigger "k1"; another text keeps the picture.
    void ShowBallDecision(const std::string& ballType);
    /// The time-up banner, triggers "m1" then "d1".
    void ShowTimeUpInstruction();
    /// The winner banner for seat `userId` (0 this device's player), then the result screen 2 s later.
    void ShowResultInstruction(int userId, const engine::Json& winningUserData);
    void StartYouWinAnimation();
    void StopYouWinAnimation();
    /// The back-to-lobby button: the pool and chess dashboard through its bundle.
    void OnClickBackToLobby();
    /// Replays `MsgList` through the footer, 3 s apart.
    engine::Routine ShowMsgIndexVise();

    /// The footer's text while shown, "" while hidden.
    std::string FooterShown() const;
    std::string DisconnectionShown() const;

  private:
    static bool Own();
    static std::string Who() { return Own() ? "You" : "Opponent"; }
    void Record(const std::string& footer, const std::string& logged);
    void Display(const std::string& msg, double hideAfter);
    void Place(engine::SceneObject* text, engine::SceneObject* background, const std::string& msg,
               const char* anchor, std::optional<float> y);
    engine::SceneObject* Named(const char* name) const;

    /// Strings with room for a message, moved into `MsgList` as messages come, so that recording one
    /// allocates nothing while they last.
    std::vector<std::string> spareMsgs_;
};

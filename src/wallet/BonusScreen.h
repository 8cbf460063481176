#pragma once
// The new player's bonus pop-up of the lobby: opens in timed steps with its own music, a shine sweep over
// "PopUpBg_BonusScreen" and the amount's animation on "Img_Bonus_Rupees"; closes with its "nice" button
// (animated) or at once when the mobile verification pop-up opens over it. A close does not stop the
// opening steps still to come. The pop-up is this component's object. First instance wins.

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioSource;
}

class BonusScreen : public engine::Singleton<BonusScreen> {
  public:
    static constexpr const char* kMusic = "BonusBgMusic";

    /// Starts the opening routine.
    void ManageAndOpenBonusScreen();
    /// A new player gets the opening routine; any other player the animated close.
    void OpenBonusScreenAfterMobileVerification();
    /// "nice": the animated close.
    void OnClickBtn(const std::string& btnName);
    /// Reset, bonus music off, lobby music on, then the closing tween.
    void CloseBonusScreen();
    /// Reset and hidden at once; the music is left to the caller.
    void CloseBonusScreenDirect();
    /// The opening tween.
    void OpenBonusScreen();
    /// Shine stopped, the amount's animator back to "Default".
    void SetDefault();
    void PlayShimerEffectOnBonusPopUp();
    void PlayBonusMoneyAnimation();
    /// The opening routine runs or the pop-up shows (its own music has the say then).
    bool IsShowing() const;

  private:
    engine::AudioSource* Music() const;
    engine::RoutineHandle opening_;
    engine::Routine OpenAndAnimateScreen();
    /// Waits until the bonus music has ended, then stops its source.
    engine::Routine StopMusicWhenEnded();
    void Shine(bool on);
    void PlayAmount(const char* state);
};

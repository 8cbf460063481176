#pragma once
// The dashboard's mobile verification pop-up: a signed-in player proves a mobile number by a one-time
// code and names the state of residence. The shared OTP panel (OtpPanel.h) with its own requests ("VFM",
// "VERIFY_OTP" then "UUS", "RESEND_OTP"), a state drop-down and its content under
// "Bg_MobileVerification_PopUp". The pop-up is this component's object. First instance wins.

#include <string>
#include <vector>

#include "account/OtpPanel.h"
#include "engine/core/Routine.h"
#include "engine/json/Json.h"

namespace engine {
class Dropdown;
}

class MobileVarification : public OtpPanelOf<MobileVarification, engine::SingletonRule::FirstWins> {
  public:
    static constexpr const char* kNoState = "Select Your State";
    static constexpr const char* kEnterData = "Please enter data first.";
    static constexpr const char* kValidMobile = "Please enter valid mobile number.";

    /// State names from the configuration.
    std::vector<std::string> StateStringList;
    /// "StateDropDown" below the pop-up.
    engine::Handle<engine::Dropdown> StateDropDown;
    /// The drop-down's caption at its last change.
    std::string currentState;

    void Awake() override;
    /// Replays the held "SMOTP" / "GETMOBILE", fills both state drop-downs.
    void Start() override;

    /// "SMOTP" and a successful "VFM": the code panel with the countdown ("timer" optional).
    void SetAndOpenOtpScreen(const engine::Json& data);
    /// "VERIFY_OTP" / "VMOBILE": a verified number closes the pop-up; a refusal shows the server's text.
    void OnReceiveMobileVarification(const engine::Json& data);
    /// Bound to the drop-down's change.
    void OnUpdateState();
    /// "confirm", "resendotp", "reentermobile", "getotp", "close".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    /// Closes the bonus pop-up at once, bonus music off, lobby music on, then shows this pop-up.
    void OpenMobileVarificationScreen();
    /// Hides it; 1 s later the loading overlay stops and the lobby music starts when none plays.
    void CloseMobileVarificationScreen();

  protected:
    engine::SceneObject& PanelRoot() override;

  private:
    engine::Routine StopLoaderMobileVerification();
    void SetConfirmSprite(const char* sprite);
    static void StartLobbyMusicIfSilent();
};

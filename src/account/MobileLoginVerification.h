#pragma once
// The one-time-password panel of scene "Login": shows where the code went, counts down until a new code
// may be asked for, collects the code into its digit places and sends it; it also has a panel for entering
// the mobile number again. A new copy takes over the instance. The code entry, places, countdown and
// sub-panels are the shared OTP panel's (OtpPanel.h).

#include <string>

#include "account/OtpPanel.h"
#include "engine/json/Json.h"

class MobileLoginVerification : public OtpPanelOf<MobileLoginVerification, engine::SingletonRule::Overwrite> {
  public:
    void Awake() override;
    void Start() override;

    /// "OPENOTP": shows the code panel with its countdown.
    void SetAndOpenOtpScreen(const engine::Json& data);
    /// "confirm", "resendotp", "reentermobile", "getotp", "close".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    void OpenMobileVarificationScreen();
    void CloseMobileVarificationScreen();
    void OnReceiveMobileVarification(const engine::Json& data);

  private:
    void SetConfirmSprite(const char* sprite);
};

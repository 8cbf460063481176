#pragma once
// The one-time-password panel of scene "Login": shows where the code went, counts down until a new code
// may be asked for, collects the code into its digit places and sends it; it also has a panel for entering
// the mobile number again. A new copy takes over the instance.
//
// Objects found by name: "EnterOtp" (input field), "OTPParent" (its children are the digit places, each
// showing one character in the text of its first child), "InputMobileNumber"; below the panel
// "Bg_EnterMobile" and "Bg_EnterOTP"; anywhere "Txt_EnterOTP", "Txt_OTPTimer", "Btn_ResendOTP",
// "Btn_ReenterMobile", "Btn_Confirm".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class InputField;
}

class MobileLoginVerification
    : public engine::Singleton<MobileLoginVerification, engine::SingletonRule::Overwrite> {
  public:
    engine::Handle<engine::InputField> EnterOtp;
    engine::Handle<engine::SceneObject> OTPParent;
    engine::Handle<engine::SceneObject> InputMobileNumber;
    std::string mobileNumber;
    std::string userId;
    std::vector<char> characterotp;
    std::int32_t OtpTimer = 0;

    static constexpr int kCodeLength = 6;

    void Awake() override;
    void Start() override;

    /// "OPENOTP": shows the code panel with its countdown.
    void SetAndOpenOtpScreen(const engine::Json& data);
    /// "RESEND": a new countdown.
    void OnReceiveResendOtp(const engine::Json& data);
    /// After a wrong code: empties the entry and its places.
    void ClearOtp();
    /// The entry changed: its characters go to the places, "-" in the rest.
    void EnterAnOtp();
    /// One second of the countdown.
    void StartOptTimer();
    void EnableReEnterMobileBtn();
    void OnEditEndPhoneNumber(const std::string& inputField);
    /// "confirm", "resendotp", "reentermobile", "getotp", "close".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    void OpenMobileVarificationScreen();
    void CloseMobileVarificationScreen();
    void OpenEnterMobileScreen();
    void CloseEnterMobileScreen();
    void OpenEnterOTPScreen();
    void CloseEnterOTPScreen();
    void SetAndOpenEnterMobileScreen(const engine::Json& data);
    void OnReceiveMobileVarification(const engine::Json& data);

  private:
    /// The countdown from the event's "timer", the resend button held back; false (logged) without a
    /// whole number of seconds.
    bool StartCountdownFrom(const engine::Json& data, const char* event);
    void StartCountdown();
    void ShowTimer(std::int32_t seconds);
    void SetInteractable(const char* buttonName, bool on);
    void ShowPlaces(const std::string& code);
    void SetPanel(const char* childName, float scale);
    std::string Trim(const engine::Json& value) const;
};

#pragma once
// What the two one-time-password panels share: the code entry and its digit places, the countdown until a
// new code may be asked for, the resend and re-enter buttons and the two sub-panels (enter the number,
// enter the code). The sign-in's panel of scene "Login" and the dashboard's mobile verification pop-up are
// this panel with their own requests.
//
// Objects found by name, below the panel first, then anywhere: "EnterOtp" (input field), "OTPParent" (its
// children are the digit places, each showing one character in the text of its first child),
// "InputMobileNumber"; below the panel's root "Bg_EnterMobile" and "Bg_EnterOTP"; "Txt_EnterOTP",
// "Txt_OTPTimer", "Btn_ResendOTP", "Btn_ReenterMobile", "Btn_Confirm".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class InputField;
}

class OtpPanel : public engine::Component {
  public:
    engine::Handle<engine::InputField> EnterOtp;
    engine::Handle<engine::SceneObject> OTPParent;
    engine::Handle<engine::SceneObject> InputMobileNumber;
    /// The number the code was sent to, or the one last accepted from the field.
    std::string mobileNumber;
    /// The "uid" of the last code answer; no request sends it.
    std::string userId;
    /// The characters of the entry at its last change.
    std::vector<char> characterotp;
    /// Seconds left before a new code may be asked for.
    std::int32_t OtpTimer = 0;

    static constexpr int kCodeLength = 6;

    /// After a wrong code: empties the entry and shows "-" in every place.
    void ClearOtp();
    /// The entry changed: its characters go to the places, "-" in the rest.
    void EnterAnOtp();
    /// One second of the countdown; at 0 the resend button comes back and the countdown ends.
    void StartOptTimer();
    void EnableReEnterMobileBtn();
    /// Keeps the mobile field's text when it is ten digits.
    void OnEditEndPhoneNumber(const std::string& inputField);
    /// A new countdown from the answer's "timer"; without a whole number of seconds nothing changes.
    void OnReceiveResendOtp(const engine::Json& data);
    void OpenEnterMobileScreen();
    void CloseEnterMobileScreen();
    /// Shows the code panel; the re-enter button becomes usable 10 s later.
    void OpenEnterOTPScreen();
    void CloseEnterOTPScreen();
    /// Keeps the "uid" and shows the enter-number panel.
    void SetAndOpenEnterMobileScreen(const engine::Json& data);

  protected:
    /// Finds the entry, the places and the mobile field; the entry takes one character per place.
    void FindParts(const char* what);
    /// The object the two sub-panels are found below.
    virtual engine::SceneObject& PanelRoot() { return object(); }
    /// The countdown from the event's "timer", the resend button held back; false (logged) without a
    /// whole number of seconds.
    bool StartCountdownFrom(const engine::Json& data, const char* event);
    /// One countdown at a time: a new one replaces the running one.
    void StartCountdown();
    void ShowTimer(std::int32_t seconds);
    void SetInteractable(const char* buttonName, bool on);
    void ShowPlaces(const std::string& code);
    void SetPanel(const char* childName, float scale);
    void SetText(const char* objectName, const std::string& text);
    /// The entry's text, or "".
    std::string CodeText() const;
    /// The mobile field's text, or "".
    std::string MobileFieldText() const;
    std::string Trim(const engine::Json& value) const;
    /// Below the panel first, then anywhere in the scene.
    engine::SceneObject* FindPart(const char* name) const;
};

/// An OTP panel with the static `Inst` of `T` under the engine's one-instance rule.
template <class T, engine::SingletonRule Rule>
class OtpPanelOf : public OtpPanel {
  public:
    static inline engine::Handle<T> Inst;

  protected:
    bool admitInstance() override {
        if constexpr (Rule == engine::SingletonRule::FirstWins) {
            if (Inst && Inst.get() != static_cast<T*>(this)) return false;
        }
        Inst = engine::Handle<T>(static_cast<T*>(this));
        return true;
    }
};

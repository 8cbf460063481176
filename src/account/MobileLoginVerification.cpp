/*
 * Drives the code entry of the mobile sign-in on top of the shared OTP panel. A server event
 * brings the number and the timer, which start the countdown and open the panel; the buttons then
 * send the code, ask for another one or go back to entering the number. The base class keeps the
 * number, the countdown and the entry, and the handlers here read them when they build requests. A
 * positive verification answer stores the number and hides the panel.
 */
#include "account/MobileLoginVerification.h"

#include "account/ScreenActions.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/UIManager.h"

void MobileLoginVerification::Awake() {
    FindParts("the one-time-password panel");
}

void MobileLoginVerification::Start() {
    // The replay waits for Start because the handlers fill objects that FindParts looks up in
    // Awake.
    if (GS::Inst) SocketEventReceiver::Replay(GS::Inst->RemainingEventListForOTP);
}

void MobileLoginVerification::SetAndOpenOtpScreen(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    if (const engine::Json* v = engine::getField(data, "mobile_no")) mobileNumber = Trim(*v);
    if (const engine::Json* v = engine::getField(data, "uid")) userId = Trim(*v);
    SetText("Txt_EnterOTP", "OTP  has been sent on " + mobileNumber);
    // Without a whole-number timer the panel is not opened, although the number, the uid and the
    // text above have already been taken over.
    if (!StartCountdownFrom(data, "\"OPENOTP\"")) return;
    // Switched off before OpenEnterOTPScreen, which schedules the call that makes it usable again
    // 10 s later.
    SetInteractable("Btn_ReenterMobile", false);
    OpenEnterOTPScreen();
    OpenMobileVarificationScreen();
}

void MobileLoginVerification::OnClickBtn(const std::string& btnName) {
    if (btnName == "confirm") {
        AudioManager::ClickSound();
        const std::string code = CodeText();
        // An entry of any length other than six sends nothing and shows no message.
        if (code.size() == kCodeLength)
            SendRequest(SocketEventManager::VERIFY_LOGIN_MOBILE(mobileNumber, code, "guest"));
    } else if (btnName == "resendotp") {
        AudioManager::ClickSound();
        SendRequest(SocketEventManager::RESEND(mobileNumber));
        // Held back at once, so a second click cannot ask for another code; StartOptTimer turns
        // the button on again when a countdown reaches 0.
        SetInteractable("Btn_ResendOTP", false);
    } else if (btnName == "reentermobile") {
        // The countdown stops while the number is being entered again; the next "OPENOTP" with a
        // valid timer starts a new one.
        cancelInvoke("StartOptTimer");
        AudioManager::ClickSound();
        OpenEnterMobileScreen();
    } else if (btnName == "getotp") {
        AudioManager::ClickSound();
        const std::string text = MobileFieldText();
        if (text.empty()) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", "Please enter mobile number first.", "");
        } else if (!GlobalClass::IsMobileNumberAlso(text)) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", "Please enter valid mobile number.", "");
        } else {
            // Taken over only after both tests, so rejected input leaves the earlier number in
            // place.
            mobileNumber = text;
            SendRequest(SocketEventManager::LOGIN_MOBILE(mobileNumber, "guest"));
        }
    } else if (btnName == "close") {
        CloseMobileVarificationScreen();
    }
}

void MobileLoginVerification::SetConfirmSprite(const char* sprite) {
    engine::SceneObject* o = engine().find("Btn_Confirm");
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(sprite) : nullptr);
}

void MobileLoginVerification::OnPointerEnterOnBtn(const std::string& btnName) {
    if (btnName == "confirm") SetConfirmSprite("confirm_pressed");
}

void MobileLoginVerification::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName == "confirm") SetConfirmSprite("confirm_unpressed");
}

void MobileLoginVerification::OpenMobileVarificationScreen() {
    // The panel is shown and hidden through its scale, 1 or 0, and not by switching the object on
    // or off.
    transform().setLocalScale({1, 1, 1});
    if (UIManager::Inst) UIManager::Inst->AddLastOpenScreen(&object());
}

void MobileLoginVerification::CloseMobileVarificationScreen() {
    transform().setLocalScale({0, 0, 0});
    if (UIManager::Inst) UIManager::Inst->RemoveLastOpenScreen();
}

void MobileLoginVerification::OnReceiveMobileVarification(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    // A missing flag counts as 0, so such an answer, like a refusal, leaves the panel as it is.
    if (engine::fieldInt32(data, "isMobileVerified").value_or(0) != 1) return;
    const std::string mobile = engine::fieldText(data, "mobile_no").value_or("");
    if (GS::Inst) GS::Inst->_userData.MobileNumber = mobile;
    // An empty number is not written, so the stored one that the automatic sign-in uses survives.
    // The user data above does receive the empty text.
    if (!mobile.empty()) Prefs::Get().setString(PrefKeys::MOBILE, mobile);
    CloseMobileVarificationScreen();
}

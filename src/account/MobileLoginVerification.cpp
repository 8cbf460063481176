#include "account/MobileLoginVerification.h"

#include <charconv>
#include <optional>

#include "account/ScreenActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/SceneSearch.h"
#include "shell/UIManager.h"
#include "shell/VentrosConfig.h"

namespace {

void setText(engine::Engine& e, const char* objectName, const std::string& text) {
    engine::SceneObject* o = e.find(objectName);
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

// A whole number of seconds, or none.
std::optional<std::int32_t> wholeSeconds(const std::string& text) {
    std::int32_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

void MobileLoginVerification::Awake() {
    engine::SceneObject* entry = engine().find("EnterOtp");
    EnterOtp = entry ? entry->getComponent<engine::InputField>() : nullptr;
    InputMobileNumber = engine().find("InputMobileNumber");
    OTPParent = engine().find("OTPParent");
    if (!EnterOtp || !InputMobileNumber || !OTPParent) {
        engine::Log::warning("the one-time-password panel lacks some of its scene objects");
    }
    // The entry takes at most one character per code place.
    if (EnterOtp && OTPParent && OTPParent->childCount() > 0) {
        EnterOtp->setCharacterLimit(static_cast<int>(OTPParent->childCount()));
    }
}

void MobileLoginVerification::Start() {
    if (GS::Inst) SocketEventReceiver::Replay(GS::Inst->RemainingEventListForOTP);
}

std::string MobileLoginVerification::Trim(const engine::Json& value) const {
    return engine::trimmedValue(value, VentrosConfig::TrimChars());
}

void MobileLoginVerification::SetAndOpenOtpScreen(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    if (const engine::Json* v = engine::getField(data, "mobile_no")) mobileNumber = Trim(*v);
    if (const engine::Json* v = engine::getField(data, "uid")) userId = Trim(*v);
    setText(engine(), "Txt_EnterOTP", "OTP  has been sent on " + mobileNumber);
    if (!StartCountdownFrom(data, "OPENOTP")) return;
    SetInteractable("Btn_ReenterMobile", false);
    OpenEnterOTPScreen();
    OpenMobileVarificationScreen();
}

void MobileLoginVerification::OnReceiveResendOtp(const engine::Json& data) {
    StartCountdownFrom(data, "RESEND");
}

bool MobileLoginVerification::StartCountdownFrom(const engine::Json& data, const char* event) {
    const engine::Json* timer = engine::getField(data, "timer");
    const auto seconds = timer ? wholeSeconds(Trim(*timer)) : std::nullopt;
    if (!seconds) {
        engine::Log::warning("\"" + std::string(event) + "\" without a whole-number \"timer\"");
        return false;
    }
    OtpTimer = *seconds;
    ShowTimer(OtpTimer);
    SetInteractable("Btn_ResendOTP", false);
    StartCountdown();
    return true;
}

void MobileLoginVerification::StartCountdown() {
    // One countdown at a time: a new one replaces the running one.
    reinvokeRepeating("StartOptTimer", 0.1, 1.0, &MobileLoginVerification::StartOptTimer);
}

void MobileLoginVerification::StartOptTimer() {
    if (OtpTimer <= 0) {
        OtpTimer = 0;
        ShowTimer(0);
        SetInteractable("Btn_ResendOTP", true);
        cancelInvoke("StartOptTimer");
        return;
    }
    ShowTimer(OtpTimer);
    --OtpTimer;
}

void MobileLoginVerification::ShowTimer(std::int32_t seconds) {
    setText(engine(), "Txt_OTPTimer", std::to_string(seconds));
}

void MobileLoginVerification::SetInteractable(const char* buttonName, bool on) {
    engine::SceneObject* o = engine().find(buttonName);
    if (auto* b = o ? o->getComponent<engine::Button>() : nullptr) b->setInteractable(on);
}

void MobileLoginVerification::ShowPlaces(const std::string& code) {
    if (!OTPParent) return;
    for (std::size_t i = 0; i < OTPParent->childCount(); ++i) {
        engine::SceneObject* place = OTPParent->child(i);
        engine::SceneObject* label = place->childCount() > 0 ? place->child(0) : nullptr;
        if (auto* t = label ? label->getComponent<engine::Text>() : nullptr)
            t->setText(i < code.size() ? std::string(1, code[i]) : "-");
    }
}

void MobileLoginVerification::ClearOtp() {
    if (EnterOtp) EnterOtp->setTextWithoutNotify("");
    characterotp.clear();
    ShowPlaces("");
}

void MobileLoginVerification::EnterAnOtp() {
    const std::string code = EnterOtp ? EnterOtp->text() : std::string();
    characterotp.assign(code.begin(), code.end());
    ShowPlaces(code);
}

void MobileLoginVerification::EnableReEnterMobileBtn() {
    SetInteractable("Btn_ReenterMobile", true);
}

void MobileLoginVerification::OnEditEndPhoneNumber(const std::string& /*inputField*/) {
    const auto* input = InputMobileNumber ? InputMobileNumber->getComponent<engine::InputField>() : nullptr;
    const std::string text = input ? input->text() : std::string();
    if (!text.empty() && GlobalClass::IsMobileNumberAlso(text)) mobileNumber = text;
}

void MobileLoginVerification::OnClickBtn(const std::string& btnName) {
    if (btnName == "confirm") {
        AudioManager::ClickSound();
        const std::string code = EnterOtp ? EnterOtp->text() : std::string();
        if (code.size() == kCodeLength)
            SendRequest(SocketEventManager::VERIFY_LOGIN_MOBILE(mobileNumber, code, "guest"));
    } else if (btnName == "resendotp") {
        AudioManager::ClickSound();
        SendRequest(SocketEventManager::RESEND(mobileNumber));
        SetInteractable("Btn_ResendOTP", false);
    } else if (btnName == "reentermobile") {
        cancelInvoke("StartOptTimer");
        AudioManager::ClickSound();
        OpenEnterMobileScreen();
    } else if (btnName == "getotp") {
        AudioManager::ClickSound();
        const auto* input =
            InputMobileNumber ? InputMobileNumber->getComponent<engine::InputField>() : nullptr;
        const std::string text = input ? input->text() : std::string();
        if (text.empty()) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", "Please enter mobile number first.", "");
        } else if (!GlobalClass::IsMobileNumberAlso(text)) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", "Please enter valid mobile number.", "");
        } else {
            mobileNumber = text;
            SendRequest(SocketEventManager::LOGIN_MOBILE(mobileNumber, "guest"));
        }
    } else if (btnName == "close") {
        CloseMobileVarificationScreen();
    }
}

void MobileLoginVerification::OnPointerEnterOnBtn(const std::string& btnName) {
    if (btnName != "confirm") return;
    engine::SceneObject* o = engine().find("Btn_Confirm");
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite("confirm_pressed")
                                               : nullptr);
}

void MobileLoginVerification::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName != "confirm") return;
    engine::SceneObject* o = engine().find("Btn_Confirm");
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite("confirm_unpressed")
                                               : nullptr);
}

void MobileLoginVerification::OpenMobileVarificationScreen() {
    transform().setLocalScale({1, 1, 1});
    if (UIManager::Inst) UIManager::Inst->AddLastOpenScreen(&object());
}

void MobileLoginVerification::CloseMobileVarificationScreen() {
    transform().setLocalScale({0, 0, 0});
    if (UIManager::Inst) UIManager::Inst->RemoveLastOpenScreen();
}

void MobileLoginVerification::SetPanel(const char* childName, float scale) {
    if (engine::SceneObject* panel = FindInChildren(object(), childName))
        panel->transform().setLocalScale({scale, scale, scale});
}

void MobileLoginVerification::OpenEnterMobileScreen() {
    SetPanel("Bg_EnterOTP", 0);
    SetPanel("Bg_EnterMobile", 1);
}

void MobileLoginVerification::CloseEnterMobileScreen() {
    SetPanel("Bg_EnterMobile", 0);
}

void MobileLoginVerification::OpenEnterOTPScreen() {
    SetPanel("Bg_EnterMobile", 0);
    invoke("EnableReEnterMobileBtn", 10.0, &MobileLoginVerification::EnableReEnterMobileBtn);
    SetPanel("Bg_EnterOTP", 1);
}

void MobileLoginVerification::CloseEnterOTPScreen() {
    SetPanel("Bg_EnterOTP", 0);
}

void MobileLoginVerification::SetAndOpenEnterMobileScreen(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    if (const engine::Json* v = engine::getField(data, "uid")) userId = Trim(*v);
    OpenEnterMobileScreen();
}

void MobileLoginVerification::OnReceiveMobileVarification(const engine::Json& data) {
    if (engine::fieldCount(data) == 0) return;
    if (engine::fieldInt32(data, "isMobileVerified").value_or(0) != 1) return;
    const std::string mobile = engine::fieldText(data, "mobile_no").value_or("");
    if (GS::Inst) GS::Inst->_userData.MobileNumber = mobile;
    if (!mobile.empty()) Prefs::Get().setString(PrefKeys::MOBILE, mobile);
    CloseMobileVarificationScreen();
}

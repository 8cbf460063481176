/*
 * Implements the common behaviour of the one-time-password panels: a countdown, a code entry
 * mirrored into single places, and two sub-panels that replace each other. A derived panel calls
 * FindParts first, since the other methods use the handles it fills. Server answers set OtpTimer
 * and start a repeating tick, which updates the label and finally frees the resend button. Changes
 * of the entry flow through EnterAnOtp to the places, and the derived panels read the entry and
 * mobileNumber when they send requests.
 */
#include "account/OtpPanel.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/GlobalClass.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"

namespace {

// A whole number of seconds, or none.
std::optional<std::int32_t> wholeSeconds(const std::string& text) {
    std::int32_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text has to be digits, with an optional leading minus: "30" gives 30, while "30s",
    // "2.5", "+30", an empty text or a value beyond 32 bits gives none.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

engine::SceneObject* OtpPanel::FindPart(const char* name) const {
    if (engine::SceneObject* o = FindInChildren(object(), name)) return o;
    return engine().find(name);
}

void OtpPanel::FindParts(const char* what) {
    engine::SceneObject* entry = FindPart("EnterOtp");
    EnterOtp = entry ? entry->getComponent<engine::InputField>() : nullptr;
    InputMobileNumber = FindPart("InputMobileNumber");
    OTPParent = FindPart("OTPParent");
    // Missing objects are only reported. The handles stay empty, and the methods that use them
    // test for that and then do nothing or return an empty text.
    if (!EnterOtp || !InputMobileNumber || !OTPParent)
        engine::Log::warning(std::string(what) + " lacks some of its scene objects");
    // The entry takes at most one character per code place.
    if (EnterOtp && OTPParent && OTPParent->childCount() > 0)
        EnterOtp->setCharacterLimit(static_cast<int>(OTPParent->childCount()));
}

std::string OtpPanel::Trim(const engine::Json& value) const {
    return engine::trimmedValue(value, VentrosConfig::TrimChars());
}

void OtpPanel::SetText(const char* objectName, const std::string& text) {
    engine::SceneObject* o = FindPart(objectName);
    if (auto* t = o ? o->getComponent<engine::Text>() : nullptr) t->setText(text);
}

std::string OtpPanel::CodeText() const {
    return EnterOtp ? EnterOtp->text() : std::string();
}

std::string OtpPanel::MobileFieldText() const {
    const auto* input = InputMobileNumber ? InputMobileNumber->getComponent<engine::InputField>() : nullptr;
    return input ? input->text() : std::string();
}

void OtpPanel::OnReceiveResendOtp(const engine::Json& data) {
    StartCountdownFrom(data, "the resend answer");
}

bool OtpPanel::StartCountdownFrom(const engine::Json& data, const char* event) {
    const engine::Json* timer = engine::getField(data, "timer");
    const auto seconds = timer ? wholeSeconds(Trim(*timer)) : std::nullopt;
    // Tested before anything is changed, so a bad answer leaves the running countdown, its label
    // and the resend button as they were.
    if (!seconds) {
        engine::Log::warning(std::string(event) + " without a whole-number \"timer\"");
        return false;
    }
    OtpTimer = *seconds;
    ShowTimer(OtpTimer);
    SetInteractable("Btn_ResendOTP", false);
    StartCountdown();
    return true;
}

void OtpPanel::StartCountdown() {
    // The first tick comes after 0.1 s, the following ones a second apart. Replacing the running
    // repetition matters: two at once would count down twice as fast.
    reinvokeRepeating("StartOptTimer", 0.1, 1.0, &OtpPanel::StartOptTimer);
}

void OtpPanel::StartOptTimer() {
    // A timer of 30 shows 30 at the first tick and 1 at the thirtieth, which leaves 0; the next
    // tick, about 30.1 s after the start, lands here and frees the button. A negative timer ends
    // at the first tick and is shown as 0.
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

void OtpPanel::ShowTimer(std::int32_t seconds) {
    SetText("Txt_OTPTimer", std::to_string(seconds));
}

void OtpPanel::SetInteractable(const char* buttonName, bool on) {
    engine::SceneObject* o = FindPart(buttonName);
    if (auto* b = o ? o->getComponent<engine::Button>() : nullptr) b->setInteractable(on);
}

void OtpPanel::ShowPlaces(const std::string& code) {
    if (!OTPParent) return;
    for (std::size_t i = 0; i < OTPParent->childCount(); ++i) {
        engine::SceneObject* place = OTPParent->child(i);
        engine::SceneObject* label = place->childCount() > 0 ? place->child(0) : nullptr;
        // With six places, the entry "12" shows 1, 2 and four dashes. Characters beyond the last
        // place are not shown.
        if (auto* t = label ? label->getComponent<engine::Text>() : nullptr)
            t->setText(i < code.size() ? std::string(1, code[i]) : "-");
    }
}

void OtpPanel::ClearOtp() {
    // Set without notification, so the change handler does not run; the stored characters and the
    // places are therefore reset by hand below.
    if (EnterOtp) EnterOtp->setTextWithoutNotify("");
    characterotp.clear();
    ShowPlaces("");
}

void OtpPanel::EnterAnOtp() {
    const std::string code = CodeText();
    characterotp.assign(code.begin(), code.end());
    ShowPlaces(code);
}

void OtpPanel::EnableReEnterMobileBtn() {
    SetInteractable("Btn_ReenterMobile", true);
}

void OtpPanel::OnEditEndPhoneNumber(const std::string& /*inputField*/) {
    const std::string text = MobileFieldText();
    // An empty or invalid text is ignored without a message, and the number accepted before stays
    // in use.
    if (!text.empty() && GlobalClass::IsMobileNumberAlso(text)) mobileNumber = text;
}

void OtpPanel::SetPanel(const char* childName, float scale) {
    // A missing sub-panel is skipped silently. Scale 0 hides it and 1 shows it.
    if (engine::SceneObject* panel = FindInChildren(PanelRoot(), childName))
        panel->transform().setLocalScale({scale, scale, scale});
}

void OtpPanel::OpenEnterMobileScreen() {
    SetPanel("Bg_EnterOTP", 0);
    SetPanel("Bg_EnterMobile", 1);
}

void OtpPanel::CloseEnterMobileScreen() {
    SetPanel("Bg_EnterMobile", 0);
}

void OtpPanel::OpenEnterOTPScreen() {
    SetPanel("Bg_EnterMobile", 0);
    // The button is only switched on here; callers that want it held back for these 10 s must
    // switch it off themselves before the call.
    invoke("EnableReEnterMobileBtn", 10.0, &OtpPanel::EnableReEnterMobileBtn);
    SetPanel("Bg_EnterOTP", 1);
}

void OtpPanel::CloseEnterOTPScreen() {
    SetPanel("Bg_EnterOTP", 0);
}

void OtpPanel::SetAndOpenEnterMobileScreen(const engine::Json& data) {
    // An answer without fields leaves the current sub-panel showing; one without "uid" still opens
    // the number entry and keeps the earlier id.
    if (engine::fieldCount(data) == 0) return;
    if (const engine::Json* v = engine::getField(data, "uid")) userId = Trim(*v);
    OpenEnterMobileScreen();
}

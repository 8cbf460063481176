/*
 * Runs the login panel: it prepares the consent ticks and layout, validates input and sends the
 * mobile or e-mail login. Awake finds the scene objects, and Start then needs two of them to set
 * the ticks. Edit handlers store accepted values, but the proceed and login buttons read the
 * fields again and send what they have just checked. A tick has no flag of its own: its state is
 * the name of the sprite it shows, which the toggle and the consent check both read. Google
 * sign-in, registration and the forgotten password are passed on to their own singletons.
 */
#include "account/Login.h"

#include "account/ForgotPassword.h"
#include "account/GoogleLoginProcess.h"
#include "account/Registration.h"
#include "account/ScreenActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "shell/UIManager.h"
#include "shell/VentrosConfig.h"

namespace {

void setScale(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// Sets the anchored position, so an object without a RectTransform stays where it is, as does a
// null one.
void placeAt(engine::SceneObject* o, engine::Vec3 p) {
    if (!o) return;
    if (auto* rect = o->getComponent<engine::RectTransform>()) rect->setAnchoredPosition3D(p);
}

std::string dashboardSprite(const std::string& name) {
    const std::string folder = GlobalClass::Inst ? GlobalClass::Inst->dashboardFolder : "sprites/dashboard/";
    return folder + name;
}

}  // namespace

void Login::Awake() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    inputLoginEmailId = engine().find("InputLoginEmailId");
    inputLoginPassword = engine().find("InputLoginPassword");
    InputLoginMobileNumber = engine().find("InputLoginMobileNumber");
    Btn_TermsAndConditionCheck = engine().find("Btn_TermsAndConditionCheck");
    Btn_AgePolicy = engine().find("Btn_AgePolicy");
    if (!inputLoginEmailId || !inputLoginPassword || !InputLoginMobileNumber || !Btn_TermsAndConditionCheck ||
        !Btn_AgePolicy) {
        engine::Log::warning("the login screen lacks some of its scene objects");
    }
}

void Login::Start() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    SetTickSprite(Btn_TermsAndConditionCheck, "checked");
    // Set in every mode, even in Practice, where the age row is scaled to 0. BothTicksSet still
    // tests this tick, so an unchecked one there would block the player with a box that cannot be
    // seen.
    SetTickSprite(Btn_AgePolicy, "checked");
    // Without a configuration object the screen is laid out as for Practice.
    const GameMode mode = VentrosConfig::Inst ? VentrosConfig::Inst->Flavour : GameMode::Practice;
    engine::SceneObject* age = engine().find("AgePolicy");
    engine::SceneObject* terms = engine().find("Terms&ConditionBg");
    // Cash shows both rows, the terms at y -31 and the age policy below at -68. Practice shows the
    // terms alone at -50. Any other mode keeps the layout of the scene.
    if (mode == GameMode::Cash) {
        setScale(age, 1);
        setScale(terms, 1);
        placeAt(age, {0, -68, 0});
        placeAt(terms, {0, -31, 0});
    } else if (mode == GameMode::Practice) {
        setScale(age, 0);
        setScale(terms, 1);
        placeAt(terms, {0, -50, 0});
    }
}

// Returns an empty string for a missing object or input component too, so callers treat a missing
// field like an empty one.
std::string Login::FieldText(const engine::Handle<engine::SceneObject>& field) {
    const auto* input = field ? field->getComponent<engine::InputField>() : nullptr;
    return input ? input->text() : std::string();
}

void Login::OnEditEndPhoneNumber(const std::string& /*inputField*/) {
    const std::string text = FieldText(InputLoginMobileNumber);
    // Input that is empty or fails the check leaves the last accepted number in place.
    if (!text.empty() && GlobalClass::IsMobileNumberAlso(text)) mobileNumber = text;
}

void Login::OnEditEndEmailIdField(const std::string& /*inputField*/) {
    const std::string text = FieldText(inputLoginEmailId);
    if (!text.empty() && GlobalClass::IsValidEmail(text)) emailId = text;
}

void Login::OnEditEndPasswordField(const std::string& /*inputField*/) {
    const std::string text = FieldText(inputLoginPassword);
    if (!text.empty() && GlobalClass::IsValidPass(text)) passWord = text;
}

bool Login::IsChecked(const engine::Handle<engine::SceneObject>& tick) {
    const auto* image = tick ? tick->getComponent<engine::Image>() : nullptr;
    return image && image->spriteName() == "checked";
}

// A tick counts as set unless its sprite is named exactly "unchecked"; a missing object or image
// counts as not set. The result is therefore true only when both images exist.
bool Login::BothTicksSet() const {
    auto unchecked = [](const engine::Handle<engine::SceneObject>& tick) {
        const auto* image = tick ? tick->getComponent<engine::Image>() : nullptr;
        return !image || image->spriteName() == "unchecked";
    };
    return !unchecked(Btn_TermsAndConditionCheck) && !unchecked(Btn_AgePolicy);
}

void Login::SetTickSprite(const engine::Handle<engine::SceneObject>& tick, const std::string& sprite) const {
    auto* image = tick ? tick->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // This also changes the stored state, since the sprite's name is compared with "checked" and
    // "unchecked" elsewhere. Renaming those two pictures would break the toggle and the consent
    // check.
    image->setSprite(engine::AssetLookup::spriteFor(*tick, dashboardSprite(sprite), "a tick"));
}

// Flips between the two known names: "unchecked" becomes "checked" and the reverse. A sprite with
// any other name is left alone.
void Login::Toggle(const engine::Handle<engine::SceneObject>& tick) const {
    const auto* image = tick ? tick->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    const std::string now = image->spriteName();
    if (now == "unchecked") {
        SetTickSprite(tick, "checked");
    } else if (now == "checked") {
        SetTickSprite(tick, "unchecked");
    }
}

void Login::OnClickBtn(const std::string& btnName) {
    // Returns before the click sound, so this button stays silent; every other name clicks, even
    // one without a branch below.
    if (btnName == "facebook") return;
    AudioManager::ClickSound();
    if (btnName == "proceed") {
        const std::string text = FieldText(InputLoginMobileNumber);
        // The order decides which single message appears. With a tick missing and the number
        // empty, the player sees only the one about agreeing; the number is looked at once both
        // ticks are set.
        if (!BothTicksSet()) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kAgreeBoth, "");
        } else if (text.empty()) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kEnterMobile, "");
        } else if (!GlobalClass::IsMobileNumberAlso(text)) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kValidMobile, "");
        } else {
            // The number validated just now, not an older accepted one.
            mobileNumber = text;
            SendRequest(SocketEventManager::LOGIN_MOBILE(mobileNumber, "guest"));
        }
    } else if (btnName == "google") {
        if (!BothTicksSet()) {
            ErrorPopUp::ShowOneButtonPopUp("Alert", kAgreeBoth, "");
        } else if (GoogleLoginProcess::Inst) {
            // Only starts the sign-in; the answer and the request that follows are handled in
            // GoogleLoginProcess.
            GoogleLoginProcess::Inst->GoogleLogin();
        }
    } else if (btnName == "login") {
        const std::string pass = FieldText(inputLoginPassword);
        const std::string email = FieldText(inputLoginEmailId);
        // Both fields have to pass. If one fails, nothing is sent and the stored address and
        // password keep their earlier values.
        if (GlobalClass::IsValidPass(pass) && GlobalClass::IsValidEmail(email)) {
            // Sends what was validated, read from the fields at the click.
            emailId = email;
            passWord = pass;
            SendRequest(SocketEventManager::SendLogin("guest", emailId, passWord));
        }
    } else if (btnName == "signup") {
        if (Registration::Inst) Registration::Inst->OpenRegistrationScreen();
    } else if (btnName == "forgotpassword") {
        if (ForgotPassword::Inst) ForgotPassword::Inst->OpenForgotPasswordScreen();
    } else if (btnName == "t&c") {
        Toggle(Btn_TermsAndConditionCheck);
    } else if (btnName == "AgePolicy") {
        Toggle(Btn_AgePolicy);
    } else if (btnName == "7States") {
        ErrorPopUp::ShowOneButtonPopUp("Restricted States",
                                       VentrosConfig::Inst ? VentrosConfig::Inst->States : "", "");
    }
}

void Login::OnPointerEnterOnBtn(const std::string& btnName) {
    if (btnName != "login") return;
    // Looked up on each event, so a missing button or image simply means no hover picture.
    engine::SceneObject* button = engine().find("Btn_Login");
    if (auto* image = button ? button->getComponent<engine::Image>() : nullptr)
        image->setSprite(
            engine::AssetLookup::spriteFor(*button, dashboardSprite("login_pressed"), "the login button"));
}

void Login::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName != "login") return;
    engine::SceneObject* button = engine().find("Btn_Login");
    if (auto* image = button ? button->getComponent<engine::Image>() : nullptr)
        image->setSprite(
            engine::AssetLookup::spriteFor(*button, dashboardSprite("login_unpressed"), "the login button"));
}

// The number is ignored and serves only to choose this overload, which closes the open screens
// first and then shows the panel.
void Login::OpenLoginScreen(float /*scale*/) {
    if (UIManager::Inst) UIManager::Inst->CloseAllOpenScreen();
    OpenLoginScreen();
}

// Only restores the scale; screens that are already open are left as they are.
void Login::OpenLoginScreen() {
    transform().setLocalScale({1, 1, 1});
}

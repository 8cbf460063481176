/*
 * Runs the registration form from field entry to the server's answer. Awake resolves the scene
 * objects once, and the end-of-edit handlers keep each value that passes its check. A "register"
 * click does not rely on those kept values: it reads every field again, stores the set only when
 * all of it passes, and sends it. The answer comes back through OnReceiveRegistrationData, which
 * copies it into the shared player record and moves on to mobile verification. The panel is shown
 * and hidden by scale, with UIManager told of both.
 */
#include "account/Registration.h"

#include "account/LoginProcess.h"
#include "account/MobileVarification.h"
#include "account/ScreenActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/SceneSearch.h"
#include "shell/UIManager.h"

namespace {

// Looks below the panel first, so an object of the same name elsewhere in the scene is taken only
// when the panel has none. Returns null when neither search finds it or the panel has no engine.
engine::SceneObject* part(const engine::SceneObject& panel, const char* name) {
    if (engine::SceneObject* o = FindInChildren(panel, name)) return o;
    engine::Engine* e = panel.engine();
    return e ? e->find(name) : nullptr;
}

}  // namespace

void Registration::Awake() {
    FirstName_Registration = part(object(), "FirstName_Registration");
    LastName_Registration = part(object(), "LastName_Registration");
    EmailAddress_Registration = part(object(), "EmailAddress_Registration");
    PhoneNumber_Registration = part(object(), "PhoneNumber_Registration");
    EnterPassword_Registration = part(object(), "EnterPassword_Registration");
    ConfirmPassword_Registration = part(object(), "ConfirmPassword_Registration");
    // The login panel has a tick of the same name: this panel's own is below it.
    Btn_TermsAndConditionCheck = FindInChildren(object(), "Btn_TermsAndConditionCheck");
    // A missing object is only logged and the panel keeps running, so later code has to check each
    // handle before using it.
    if (!FirstName_Registration || !LastName_Registration || !EmailAddress_Registration ||
        !PhoneNumber_Registration || !EnterPassword_Registration || !ConfirmPassword_Registration ||
        !Btn_TermsAndConditionCheck)
        engine::Log::warning("the registration panel lacks some of its scene objects");
}

// A missing object, an object without an input field and a blank field all give "", so one empty
// test in the callers covers the three cases.
std::string Registration::FieldText(const engine::Handle<engine::SceneObject>& field) {
    const auto* input = field ? field->getComponent<engine::InputField>() : nullptr;
    return input ? input->text() : std::string();
}

void Registration::SetDashboardSprite(engine::SceneObject* o, const std::string& sprite) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Folder and sprite name are joined as they are, so the folder must end in a slash:
    // "sprites/dashboard/" and "checked" give "sprites/dashboard/checked".
    const std::string folder = GlobalClass::Inst ? GlobalClass::Inst->dashboardFolder : "sprites/dashboard/";
    image->setSprite(engine::AssetLookup::spriteFor(*o, folder + sprite, "a registration button"));
}

// The argument is ignored and the text is read from the field itself. An empty field keeps the
// name accepted before.
void Registration::OnEditEndFirstName(const std::string& /*inputField*/) {
    const std::string text = FieldText(FirstName_Registration);
    if (!text.empty()) firstName = text;
}

void Registration::OnEditEndLastName(const std::string& /*inputField*/) {
    const std::string text = FieldText(LastName_Registration);
    if (!text.empty()) lastName = text;
}

// An address that fails the check leaves emailAddress at the last one that passed.
void Registration::OnEditEndEmail(const std::string& /*inputField*/) {
    const std::string text = FieldText(EmailAddress_Registration);
    if (!text.empty() && GlobalClass::IsValidEmail(text)) emailAddress = text;
}

void Registration::OnEditEndMobileNumber(const std::string& /*inputField*/) {
    const std::string text = FieldText(PhoneNumber_Registration);
    if (!text.empty() && GlobalClass::IsMobileNumberAlso(text)) mobileNumer = text;
}

void Registration::OnEditEndPassword(const std::string& /*inputField*/) {}

// The password is kept only when the confirmation is valid and equals the first entry at this
// moment. A later edit of the first entry does not touch `password`; the register click compares
// the two fields again.
void Registration::OnEditEndConfirmPassword(const std::string& /*inputField*/) {
    const std::string text = FieldText(ConfirmPassword_Registration);
    if (!text.empty() && GlobalClass::IsValidPass(text) && text == FieldText(EnterPassword_Registration))
        password = text;
}

void Registration::OnClickBtn(const std::string& btnName) {
    if (btnName == "register") {
        AudioManager::ClickSound();
        // Each value is read and checked at the click: nothing the player changed since goes out unchecked.
        const std::string first = FieldText(FirstName_Registration);
        const std::string last = FieldText(LastName_Registration);
        const std::string email = FieldText(EmailAddress_Registration);
        const std::string mobile = FieldText(PhoneNumber_Registration);
        const std::string pass = FieldText(EnterPassword_Registration);
        const std::string confirm = FieldText(ConfirmPassword_Registration);
        // All checks come before the first assignment, so a refused click changes no member and
        // sends nothing. `pass` needs no validity check of its own, because it must equal
        // `confirm`, which has one.
        if (first.empty() || last.empty() || !GlobalClass::IsValidEmail(email) ||
            !GlobalClass::IsMobileNumberAlso(mobile) || !GlobalClass::IsValidPass(confirm) || pass != confirm)
            return;
        firstName = first;
        lastName = last;
        emailAddress = email;
        mobileNumer = mobile;
        password = confirm;
        // Set before the request goes out, so the sign-in type is already in place when the answer
        // arrives.
        if (LoginProcess::Inst) LoginProcess::Inst->Ult = "number";
        SendRequest(
            SocketEventManager::Registration(firstName, lastName, emailAddress, mobileNumer, password));
    } else if (btnName == "t&c") {
        AudioManager::ClickSound();
        const auto* image =
            Btn_TermsAndConditionCheck ? Btn_TermsAndConditionCheck->getComponent<engine::Image>() : nullptr;
        // The name of the sprite on display is the tick's only state here, with no flag beside it.
        // A missing image or any other sprite name leaves the tick as it is.
        const std::string now = image ? image->spriteName() : std::string();
        if (now == "unchecked") {
            SetDashboardSprite(Btn_TermsAndConditionCheck.get(), "checked");
        } else if (now == "checked") {
            SetDashboardSprite(Btn_TermsAndConditionCheck.get(), "unchecked");
        }
    } else if (btnName == "back") {
        AudioManager::ClickSound();
        CloseRegistrationScreen();
    }
}

// The buttons are found by name in the whole scene on each call, and SetDashboardSprite ignores a
// null result. Names other than "register" and "back" have no hover picture.
void Registration::OnPointerEnterOnBtn(const std::string& btnName) {
    if (btnName == "register") SetDashboardSprite(engine().find("Btn_Register"), "ragister_pressed");
    if (btnName == "back") SetDashboardSprite(engine().find("Btn_RegisterBack"), "back_pressed");
}

void Registration::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName == "register") SetDashboardSprite(engine().find("Btn_Register"), "register_unpressed");
    if (btnName == "back") SetDashboardSprite(engine().find("Btn_RegisterBack"), "back_unpressed");
}

// Opening and closing change only the scale, so the object stays active and can take the server's
// answer while hidden. Each opening adds an entry to UIManager's list and each closing removes
// one, so the two calls should stay paired.
void Registration::OpenRegistrationScreen() {
    transform().setLocalScale({1, 1, 1});
    if (UIManager::Inst) UIManager::Inst->AddLastOpenScreen(&object());
}

void Registration::CloseRegistrationScreen() {
    transform().setLocalScale({0, 0, 0});
    if (UIManager::Inst) UIManager::Inst->RemoveLastOpenScreen();
}

// Takes the whole envelope and reads the record from its "data" object. Without such an object
// nothing is stored and the verification screen stays closed.
void Registration::OnReceiveRegistrationData(const engine::Json& e) {
    const engine::Json* data = engine::getField(e, "data");
    if (!data || !data->is_object()) {
        engine::Log::warning("the registration answer has no data");
        return;
    }
    if (GS::Inst) {
        UserData& user = GS::Inst->_userData;
        // Each key is optional: one that is absent leaves its field in the record unchanged. The
        // mobile number is also kept in _mobileNum, before the verification screen opens.
        if (auto v = engine::fieldText(*data, "un")) user.Name = *v;
        if (auto v = engine::fieldText(*data, "mobile_no")) {
            user.MobileNumber = *v;
            _mobileNum = *v;
        }
        if (auto v = engine::fieldText(*data, "pp")) user.ProfilePicture = *v;
        if (auto v = engine::fieldText(*data, "unique_id")) user.Id = *v;
        if (auto v = engine::fieldText(*data, "ue")) user.EmailId = *v;
    }
    // Runs whether or not a player record exists, as only the copying above depends on GS::Inst.
    if (MobileVarification::Inst) MobileVarification::Inst->OpenMobileVarificationScreen();
}

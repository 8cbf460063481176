/*
 * Checks and sends the details typed into the e-mail pop-up, then closes it when the server
 * answers. The edit handlers store single values as the player leaves a field, but OnClickButton
 * reads all the fields again and overwrites those values, so sending doesn't depend on the
 * handlers having run. Awake has to find the drop-down before anything can be sent.
 */
#include "account/EmailVerifyScreen.h"

#include "account/ScreenActions.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "link/SocketEventManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"

void EmailVerifyScreen::Awake() {
    Email_StateDropDown = FindComponentInChildren<engine::Dropdown>(object(), "Email_StateDropDown");
    if (!Email_StateDropDown) engine::Log::warning("the e-mail pop-up has no \"Email_StateDropDown\"");
}

std::string EmailVerifyScreen::Field(const char* name) const {
    // Looks below the pop-up first and across the scene only if that fails. A field found nowhere
    // reads as "", which the callers treat as not filled in.
    const auto* input = FindComponentInChildren<engine::InputField>(object(), name);
    if (!input) {
        engine::SceneObject* o = engine().find(name);
        input = o ? o->getComponent<engine::InputField>() : nullptr;
    }
    return input ? std::string(engine::trimChars(input->text(), VentrosConfig::TrimChars())) : std::string();
}

void EmailVerifyScreen::OpenEmailVerifyPopUp() {
    GS::OpenPanelWithAnim(object());
}

void EmailVerifyScreen::CloseEmailVerifyPopUp() {
    // A close during the opening tween wins over it.
    engine::Tweens::cancel(object());
    GS::ClosePanelWithAnim(object());
}

void EmailVerifyScreen::OnEditEndEmail() {
    const std::string email = Field("InputField_EmailId_VerifyPopUP");
    if (email.empty()) {
        ErrorPopUp::ShowOneButtonPopUp("Alert", kEnterData, "");
    } else if (GlobalClass::IsValidEmail(email)) {
        // Stored only when valid; a rejected address leaves the last accepted one in place.
        UserEmail = email;
        engine::Log::info("<b>______UserMail______</b>" + email);
    } else {
        ErrorPopUp::ShowOneButtonPopUp("Alert", kValidEmail, "");
    }
}

void EmailVerifyScreen::OnEditEndUserName() {
    const std::string name = Field("InputField_UserName_VerifyPopUP");
    // An empty name raises no alert here and keeps the earlier one; the check at "Verify" catches
    // it.
    if (name.empty()) return;
    UserName = name;
    engine::Log::info("<b>______UserMail______</b>" + name);
}

void EmailVerifyScreen::OnUpdateState() {
    const std::string caption = Email_StateDropDown ? Email_StateDropDown->captionText() : std::string();
    engine::Log::info("<b>_____StateDropDown.value_____</b>" + caption);
    currentState = caption;
}

void EmailVerifyScreen::OnClickButton(const std::string& BtnName) {
    if (BtnName != "Verify") return;
    // What goes out is what is checked here, read from the fields at the click.
    const std::string email = Field("InputField_EmailId_VerifyPopUP");
    const std::string name = Field("InputField_UserName_VerifyPopUP");
    // A missing drop-down reads as the "no state" caption, so the check below refuses to send.
    const std::string caption =
        Email_StateDropDown ? Email_StateDropDown->captionText() : std::string(kNoState);
    // One failure is enough to stop all three requests. A valid address and the name "Ann" with
    // the caption still "Select Your State" gives the alert, and the stored values stay unchanged.
    if (!GlobalClass::IsValidEmail(email) || name.empty() || email.empty() || caption == kNoState) {
        ErrorPopUp::ShowOneButtonPopUp("Alert", kEnterData, "");
        return;
    }
    UserEmail = email;
    UserName = name;
    currentState = caption;
    // The shared record takes the address at the click, before the server has answered.
    if (GS::Inst) GS::Inst->_userData.EmailId = UserEmail;
    SendRequest(SocketEventManager::VF(UserEmail));
    SendRequest(SocketEventManager::UUN(UserName));
    SendRequest(SocketEventManager::UUS(currentState));
}

void EmailVerifyScreen::OnReceiveEmailVerification(const engine::Json& data) {
    // The server's text is escaped so that any markup in it shows as plain characters.
    if (const engine::Json* message = engine::getField(data, "message"))
        ErrorPopUp::ShowOneButtonPopUp(
            "Alert", engine::RichText::escape(engine::trimmedValue(*message, VentrosConfig::TrimChars())),
            "");
    // Searched across the scene because the button lies outside this pop-up. Its first child is
    // taken as the label, and the step is skipped when either is missing.
    if (engine::SceneObject* button = engine().find("Btn_EmailVerify")) {
        engine::SceneObject* label = button->childCount() > 0 ? button->child(0) : nullptr;
        if (auto* t = label ? label->getComponent<engine::Text>() : nullptr) t->setText("Pending");
    }
    CloseEmailVerifyPopUp();
}

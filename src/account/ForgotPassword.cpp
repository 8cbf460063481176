/*
 * Shows and hides a panel by scale and tells the screen manager about each change. The e-mail text
 * is read from the field object that Awake finds among the panel's children, so the name passed to
 * the edit handler is ignored. Leaving for the login panel closes this one first.
 */
#include "account/ForgotPassword.h"

#include "account/Login.h"
#include "account/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "shell/AudioManager.h"
#include "shell/SceneSearch.h"
#include "shell/UIManager.h"

void ForgotPassword::Awake() {
    EmailAdress_ForgotPassword = FindInChildren(object(), "EmailAdress_ForgotPassword");
    if (!EmailAdress_ForgotPassword) engine::Log::warning("the forgotten-password panel has no e-mail field");
}

void ForgotPassword::OnEditEndEmailField(const std::string& /*inputField*/) {
    const auto* input =
        EmailAdress_ForgotPassword ? EmailAdress_ForgotPassword->getComponent<engine::InputField>() : nullptr;
    const std::string text = input ? input->text() : std::string();
    if (!text.empty())
        engine::Log::info("<Color=green><b>_______ENTERED EMAIL FOR FORGOT PASSWORD________</b></color>" +
                          text);
}

void ForgotPassword::OnCLickBtn(const std::string& btnName) {
    if (btnName == "send") {
        AudioManager::ClickSound();
    } else if (btnName == "trytologin") {
        AudioManager::ClickSound();
        CloseForgotPasswordScreen();
        // The argument selects the overload that has the manager close all open screens before
        // showing the login panel; its value is not used.
        if (Login::Inst) Login::Inst->OpenLoginScreen(1);
    }
}

void ForgotPassword::OnPinterEnterOnBtn(const std::string& btnName) {
    // The button is looked up by name on each pointer event, so no handle to it is kept.
    if (btnName == "send") Registration::SetDashboardSprite(engine().find("Btn_Send"), "send_pressed");
}

void ForgotPassword::OnPointerExitOnBtn(const std::string& btnName) {
    if (btnName == "send") Registration::SetDashboardSprite(engine().find("Btn_Send"), "send_unpressed");
}

void ForgotPassword::OpenForgotPasswordScreen() {
    transform().setLocalScale({1, 1, 1});
    if (UIManager::Inst) UIManager::Inst->AddLastOpenScreen(&object());
}

void ForgotPassword::CloseForgotPasswordScreen() {
    transform().setLocalScale({0, 0, 0});
    // The call names no screen, so it relies on this panel being the last one added.
    if (UIManager::Inst) UIManager::Inst->RemoveLastOpenScreen();
}

#pragma once
// The forgotten-password panel of scene "Login": it collects an e-mail address, sends nothing, and leads
// back to the login panel. A new copy takes over the instance.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

class ForgotPassword : public engine::Singleton<ForgotPassword, engine::SingletonRule::Overwrite> {
  public:
    /// "EmailAdress_ForgotPassword", the e-mail field.
    engine::Handle<engine::SceneObject> EmailAdress_ForgotPassword;

    void Awake() override;

    /// Notes the address in the log.
    void OnEditEndEmailField(const std::string& inputField);
    /// "send" (the click only) and "trytologin" (back to the login panel).
    void OnCLickBtn(const std::string& btnName);
    void OnPinterEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    void OpenForgotPasswordScreen();
    void CloseForgotPasswordScreen();
};

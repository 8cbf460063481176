#pragma once
// The main panel of scene "Login": sign-in by mobile number (continued by the one-time-password panel),
// by e-mail and password, or with a Google account; the two ticks (terms and conditions, age) must both
// be set before the mobile-number and Google roads start. A new copy takes over the instance.
//
// Objects found by name: "InputLoginEmailId", "InputLoginPassword", "InputLoginMobileNumber",
// "Btn_TermsAndConditionCheck", "Btn_AgePolicy" (tick images), "Btn_Login", "AgePolicy",
// "Terms&ConditionBg".

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

class Login : public engine::Singleton<Login, engine::SingletonRule::Overwrite> {
  public:
    engine::Handle<engine::SceneObject> inputLoginEmailId;
    engine::Handle<engine::SceneObject> inputLoginPassword;
    engine::Handle<engine::SceneObject> InputLoginMobileNumber;
    engine::Handle<engine::SceneObject> Btn_TermsAndConditionCheck;
    engine::Handle<engine::SceneObject> Btn_AgePolicy;
    /// The values last accepted from their fields; the password is held in memory only.
    std::string emailId;
    std::string passWord;
    std::string mobileNumber;

    static constexpr const char* kAgreeBoth = "Please agree to both the points before clicking on proceed.";
    static constexpr const char* kEnterMobile = "Please enter mobile number first.";
    static constexpr const char* kValidMobile = "Please enter valid mobile number.";

    void Awake() override;
    void Start() override;

    // Input handlers; the argument names the input field's object.
    void OnEditEndPhoneNumber(const std::string& inputField);
    void OnEditEndEmailIdField(const std::string& inputField);
    void OnEditEndPasswordField(const std::string& inputField);
    /// The buttons: "proceed", "google", "login", "signup", "forgotpassword", "t&c", "AgePolicy", "7States",
    /// "facebook".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    /// Closes every screen of the screen stack, then shows this panel.
    void OpenLoginScreen(float scale);
    void OpenLoginScreen();

    /// Whether the tick shows "checked".
    static bool IsChecked(const engine::Handle<engine::SceneObject>& tick);

  private:
    bool BothTicksSet() const;
    void Toggle(const engine::Handle<engine::SceneObject>& tick) const;
    void SetTickSprite(const engine::Handle<engine::SceneObject>& tick, const std::string& sprite) const;
    static std::string FieldText(const engine::Handle<engine::SceneObject>& field);
};

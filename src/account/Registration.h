#pragma once
// The registration panel of scene "Login": first and last name, e-mail address, mobile number, password
// and its confirmation. "register" sends "REG" with the values the fields hold at the click, once each
// passes its check; the server's "SREG" fills the player record. A new copy takes over the instance.
//
// Objects found by name: the six input fields "FirstName_Registration", "LastName_Registration",
// "EmailAddress_Registration", "PhoneNumber_Registration", "EnterPassword_Registration",
// "ConfirmPassword_Registration"; "Btn_TermsAndConditionCheck" (the tick, below the panel),
// "Btn_Register", "Btn_RegisterBack".

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class Registration : public engine::Singleton<Registration, engine::SingletonRule::Overwrite> {
  public:
    engine::Handle<engine::SceneObject> FirstName_Registration;
    engine::Handle<engine::SceneObject> LastName_Registration;
    engine::Handle<engine::SceneObject> EmailAddress_Registration;
    engine::Handle<engine::SceneObject> PhoneNumber_Registration;
    engine::Handle<engine::SceneObject> EnterPassword_Registration;
    engine::Handle<engine::SceneObject> ConfirmPassword_Registration;
    engine::Handle<engine::SceneObject> Btn_TermsAndConditionCheck;
    /// The values last accepted from their fields; the password is held in memory only.
    std::string firstName;
    std::string lastName;
    std::string emailAddress;
    std::string mobileNumer;
    std::string password;
    std::string confirmPassword;
    /// The "mobile_no" of the registration answer.
    std::string _mobileNum;

    void Awake() override;

    // End-of-edit handlers; the argument names the field.
    void OnEditEndFirstName(const std::string& inputField);
    void OnEditEndLastName(const std::string& inputField);
    void OnEditEndEmail(const std::string& inputField);
    void OnEditEndMobileNumber(const std::string& inputField);
    void OnEditEndPassword(const std::string& inputField);
    void OnEditEndConfirmPassword(const std::string& inputField);
    /// "register", "t&c", "back".
    void OnClickBtn(const std::string& btnName);
    void OnPointerEnterOnBtn(const std::string& btnName);
    void OnPointerExitOnBtn(const std::string& btnName);
    void OpenRegistrationScreen();
    void CloseRegistrationScreen();
    /// "SREG" (the whole envelope): the player record from its data.
    void OnReceiveRegistrationData(const engine::Json& e);

    /// A sprite of the dashboard folder on the object's image.
    static void SetDashboardSprite(engine::SceneObject* o, const std::string& sprite);

  private:
    static std::string FieldText(const engine::Handle<engine::SceneObject>& field);
};

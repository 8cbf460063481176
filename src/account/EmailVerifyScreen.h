#pragma once
// The dashboard's e-mail pop-up: a player signed in without an e-mail address gives one, a user name and
// the state of residence. "Verify" sends "VF", "UUN" and "UUS"; the server's "VF" answer closes it. The
// pop-up is this component's object, opened and closed with the shared scale tweens. A new copy takes over.
//
// Objects found by name: "InputField_EmailId_VerifyPopUP", "InputField_UserName_VerifyPopUP",
// "Email_StateDropDown" below the pop-up; on the profile screen "Btn_EmailVerify".

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class Dropdown;
}

class EmailVerifyScreen : public engine::Singleton<EmailVerifyScreen, engine::SingletonRule::Overwrite> {
  public:
    static constexpr const char* kNoState = "Select Your State";
    static constexpr const char* kEnterData = "Please enter data first.";
    static constexpr const char* kValidEmail = "Please enter valid Email.";

    /// The values last accepted from their fields.
    std::string UserName;
    std::string UserEmail;
    engine::Handle<engine::Dropdown> Email_StateDropDown;
    /// The drop-down's caption at its last change.
    std::string currentState;

    void Awake() override;

    void OpenEmailVerifyPopUp();
    void CloseEmailVerifyPopUp();
    /// End of the e-mail field's edit: an alert unless it holds a valid address.
    void OnEditEndEmail();
    void OnEditEndUserName();
    /// Bound to the drop-down's change.
    void OnUpdateState();
    /// "Verify": checks the fields read now and sends what it checked.
    void OnClickButton(const std::string& BtnName);
    /// "VF": the server's message, the profile's e-mail button "Pending", the pop-up closed.
    void OnReceiveEmailVerification(const engine::Json& data);

  private:
    std::string Field(const char* name) const;
};

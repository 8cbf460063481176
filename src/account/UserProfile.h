#pragma once
// The profile screen of the dashboard scenes: name, public id, e-mail with its verification state, avatar
// and the three balances; renaming, the e-mail entry and its verification, the picture chooser, the game
// and transaction history requests, and the game-history list the server pushes as "HISTORY". A panel
// shown by scale. First instance wins. Every object is looked up below the screen's own object.
//
// `EditUserName` belongs to the same screen: its buttons only play the click sound.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class UserProfile : public engine::Singleton<UserProfile> {
  public:
    /// The picture image "UserProfilePicture_Bg"/"ProfileMask"/"ProfilePicture".
    engine::Handle<engine::SceneObject> ProfilePicture;
    /// The last "isEmailVerified" received (0 until one arrives).
    std::int32_t isEmailVerify = 0;
    /// The last e-mail address typed that passed validation, trimmed.
    std::string UserEmail;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenProfileScreen();
    void CloseProfileScreen();
    /// "MYACCOUNT": fills the screen and opens it.
    void SetProfileData(const engine::Json& data);
    /// "HISTORY": the game-history rows, then the history panel.
    void OnReceiveGameHistoryData(const engine::Json& data);
    /// The balances from the signed-in player's record.
    void UpdateUserCash();
    void UpdateUserName(std::string userName);
    /// Shows the shared picture when one is held.
    void SetProfilePicture();
    void ClearHistoryData();
    void OpenHistoryScreen();
    void CloseHistoryScreen();
    /// End of editing of "InputField_UserEmail".
    void OnEditEndUserEmail();
    /// Every button of the screen, by name.
    void OnClickBtn(const std::string& btnName);
    void OpenAvtarScreen();
    /// The picture chooser's "camera" and "gallary": no photo road is offered.
    void OpenCamera() {}
    void OpenGallery() {}

  private:
    engine::SceneObject* Part(const char* name) const;
    void SetBalances(const std::string& winning, const std::string& bonus, const std::string& deposit);
};

class EditUserName : public engine::Singleton<EditUserName> {
  public:
    /// "close" and "save" play the click sound; nothing else happens.
    void OnClickEditUserNameBtns(const std::string& btnName);
    void OnEditEndUserName(const std::string& /*inputField*/) {}
};

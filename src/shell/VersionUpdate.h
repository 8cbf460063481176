#pragma once
// The update pop-up shown by start-up when the configuration names a newer app version. An optional update
// can be put off with "LATER", which goes on to the socket link; a mandatory one offers "EXIT" instead.
// "update" opens the store page (store flavour) or downloads the package (web flavour). Shown and hidden by
// its own scale. First instance wins.
//
// Children found by path when created: "Bg_VersionUpdatePopUp/Header/Txt_VersionUpdateHeader",
// "Bg_VersionUpdatePopUp/Txt_VersionUpdateMsg", "Bg_VersionUpdatePopUp/Footer/Btn_Update" and
// "Bg_VersionUpdatePopUp/Footer/Btn_Later" (its first child's text reads "LATER" or "EXIT").

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class Text;
}

class VersionUpdate : public engine::Singleton<VersionUpdate> {
  public:
    engine::Handle<engine::Text> VersionUpdateTitle;
    engine::Handle<engine::Text> VersionUpdateMsg;
    engine::Handle<engine::SceneObject> Btn_Update;
    engine::Handle<engine::SceneObject> Btn_Later;

    void Awake() override;
    void Start() override;

    /// Fills and shows the pop-up; `val` true means the update is mandatory.
    void Show(bool val);
    /// The buttons' handler: "update" or "later".
    void OnClickBtn(const std::string& btnName);
    /// The update road of the app's flavour; the pop-up stays shown.
    void Update_Version();
    /// "LATER": hides the pop-up and creates the socket link; "EXIT": quits.
    void Update_Leter();

    // Read back (the console, tests).
    bool IsShown() const { return transform().localScale().x > 0; }
    /// The second button's label.
    std::string LaterLabel() const;
};

#pragma once
// The one message pop-up: header, message, a second message line, a ripple and zero, one or two buttons.
// Its PopUpType names what OK does. Shown and hidden by the scale of its panel (this component's object)
// and of the panel's parent; never deactivated. First instance wins.
//
// Children found by name when created: "Txt_ErrorHeader", "Txt_ErrorMsg", "Txt_ErrorPanelMsg" (texts),
// "Btn_Ok", "Btn_Cancel" (buttons bound to OnClickBtn "ok" and "cancel"), "ReppleEffect".

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class Text;
}

class ErrorPopUp : public engine::Singleton<ErrorPopUp> {
  public:
    engine::Handle<engine::SceneObject> Header;
    engine::Handle<engine::SceneObject> ErrorMsg;
    engine::Handle<engine::SceneObject> Btn_Ok;
    engine::Handle<engine::SceneObject> Btn_Cancel;
    /// The key of the action OK runs; "" for a plain notice.
    std::string PopUpType;
    engine::Handle<engine::Text> Txt_ErrorPanelMsg;
    engine::Handle<engine::SceneObject> ReppleEffect;

    /// Runs first on "ok" and "cancel" with the button's name and the PopUpType: the confirmation actions
    /// of the screens above the shell. Unset: only the shell's own actions run.
    static inline std::function<void(const std::string& btnName, const std::string& popUpType)> ButtonActions;

    void Awake() override;

    /// Sets header and message, shows the pop-up, puts the message at (0, 0, 0) and hides the ripple.
    void ShowErrorMsg(const std::string& headerTxt, const std::string& errorMsg);
    /// 0: no button; 1: OK centred; 2: OK at x -60 and Cancel at x +60; other counts change nothing.
    void SetBtnPosition(int numOfBtn);
    /// Hides the pop-up.
    void CloseErrorPopUp();
    /// The buttons' handler: "ok" hides, then runs the action of PopUpType; "cancel" runs the cancel
    /// action, clears PopUpType and hides.
    void OnClickBtn(const std::string& btnName);
    /// The server's own pop-up ("PUP"): "title" and "msg" of the envelope's top level, one button.
    void OnReceiveErrorMsg(const engine::Json& e);

    /// The network-lost notice: "Alert" / "Restoring Network", no button, its second line and the ripple.
    void ShowRestoringNetwork();
    /// Closes the network-lost notice when it is the pop-up showing; any other pop-up stays for the player.
    void CloseRestoringNetwork();
    /// The plain alert: "Alert" and the message, OK alone, PopUpType "".
    void ShowAlert(const std::string& message);

    /// The pop-up with header, message and PopUpType, its second line emptied and OK alone; without the
    /// pop-up the message goes to the log.
    static void ShowOneButtonPopUp(const std::string& header, const std::string& message,
                                   const std::string& popUpType);
    /// The same with OK and Cancel.
    static void ShowTwoButtonPopUp(const std::string& header, const std::string& message,
                                   const std::string& popUpType);

    // Read back (the console, tests).
    /// Panel and parent both shown.
    bool IsShown() const;
    /// The network-lost notice is the pop-up showing (not some alert the player has not read yet).
    bool IsRestoringNetworkShown() const;
    std::string HeaderText() const;
    std::string MessageText() const;
    std::string PanelMsgText() const;
    bool OkShown() const;
    bool CancelShown() const;
    bool RippleShown() const;

  private:
    void SetShown(bool shown);
};

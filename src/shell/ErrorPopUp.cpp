/*
 * Fills and shows a message panel and routes its button clicks. Visibility is a scale of 1 or 0 on
 * the panel and its parent, and IsShown reads it back from there rather than from a flag. A
 * showing sets the texts, the PopUpType and the button layout; OnClickBtn later passes that type
 * to ButtonActions, which tells the handler what was answered. The restoring-network notice has no
 * flag either and is recognised by its texts and empty type.
 */
#include "shell/ErrorPopUp.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GS.h"
#include "shell/SceneSearch.h"

namespace {

engine::Text* textOn(const engine::Handle<engine::SceneObject>& o) {
    // Like the helpers below, this accepts a missing object, so a panel that lacks some parts
    // still shows the rest.
    return o ? o->getComponent<engine::Text>() : nullptr;
}

std::string textOf(const engine::Text* t) {
    return t ? t->text() : std::string();
}

void setText(engine::Text* t, const std::string& text) {
    if (t) t->setText(text);
}

void setScale(const engine::Handle<engine::SceneObject>& o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

bool shown(const engine::Handle<engine::SceneObject>& o) {
    // Matches setScale, which hides a button by scale and leaves it active.
    return o && o->transform().localScale().x > 0;
}

void place(const engine::Handle<engine::SceneObject>& o, engine::Vec3 anchored) {
    if (!o) return;
    if (auto* rect = o->getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition3D(anchored);
    } else {
        o->transform().setLocalPosition(anchored);
    }
}

}  // namespace

void ErrorPopUp::Awake() {
    const engine::SceneObject& panel = object();
    Header = FindInChildren(panel, "Txt_ErrorHeader");
    ErrorMsg = FindInChildren(panel, "Txt_ErrorMsg");
    Btn_Ok = FindInChildren(panel, "Btn_Ok");
    Btn_Cancel = FindInChildren(panel, "Btn_Cancel");
    Txt_ErrorPanelMsg = FindComponentInChildren<engine::Text>(panel, "Txt_ErrorPanelMsg");
    ReppleEffect = FindInChildren(panel, "ReppleEffect");
    if (!Header || !ErrorMsg || !Btn_Ok || !Btn_Cancel || !Txt_ErrorPanelMsg || !ReppleEffect) {
        engine::Log::warning("the message pop-up \"" + name() + "\" lacks some of its scene objects");
    }
    if (ReppleEffect) ReppleEffect->setActive(false);
}

void ErrorPopUp::SetShown(bool show) {
    const float s = show ? 1.0f : 0.0f;
    transform().setLocalScale({s, s, s});
    // The parent is scaled along with the panel because a parent left at 0 would keep the panel
    // invisible, and IsShown tests both.
    if (engine::SceneObject* parent = object().parent()) parent->transform().setLocalScale({s, s, s});
}

void ErrorPopUp::ShowErrorMsg(const std::string& headerTxt, const std::string& errorMsg) {
    setText(textOn(Header), headerTxt);
    setText(textOn(ErrorMsg), errorMsg);
    SetShown(true);
    // Undoes the shifted message and the ripple of ShowRestoringNetwork, since closing the pop-up
    // resets neither.
    place(ErrorMsg, {0, 0, 0});
    if (ReppleEffect) ReppleEffect->setActive(false);
}

void ErrorPopUp::SetBtnPosition(int numOfBtn) {
    // With one button, Cancel keeps its old position because it is scaled to 0, and the two-button
    // layout places it again. Other counts leave the previous layout in place.
    switch (numOfBtn) {
        case 0:
            setScale(Btn_Ok, 0);
            place(Btn_Ok, {0, 0, 0});
            setScale(Btn_Cancel, 0);
            place(Btn_Cancel, {0, 0, 0});
            break;
        case 1:
            setScale(Btn_Ok, 1);
            place(Btn_Ok, {0, 0, 0});
            setScale(Btn_Cancel, 0);
            break;
        case 2:
            setScale(Btn_Ok, 1);
            place(Btn_Ok, {-60, 0, 0});
            setScale(Btn_Cancel, 1);
            place(Btn_Cancel, {60, 0, 0});
            break;
        default:
            break;
    }
}

void ErrorPopUp::CloseErrorPopUp() {
    SetShown(false);
}

void ErrorPopUp::OnClickBtn(const std::string& btnName) {
    if (btnName == "ok") {
        // Hidden before the action runs, so a pop-up the action raises (a refused amount) stays shown.
        CloseErrorPopUp();
        // Copied because the action may raise another pop-up and overwrite PopUpType, while the
        // tests below must see the type that was confirmed.
        const std::string type = PopUpType;
        if (ButtonActions) ButtonActions(btnName, type);
        // The logout runs after ButtonActions and does not depend on one being set.
        if (type == "MultiLogin") {
            if (GS::Inst) GS::Inst->LogOutFormVentro();
        } else if (!type.empty() && !ButtonActions) {
            engine::Log::info("no OK action is built in yet for PopUpType \"" + type + "\"");
        }
        // PopUpType is not cleared on this path, as that would wipe the type of a pop-up the
        // action has just raised.
        return;
    }
    // Unlike OK, Cancel runs its action first, while the panel is still shown and PopUpType is
    // set, and then clears the type and hides the panel.
    if (btnName == "cancel" && ButtonActions) ButtonActions(btnName, PopUpType);
    if (btnName == "cancel") {
        if (PopUpType == "AddMoneyAlert")
            engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
        PopUpType = "";
        CloseErrorPopUp();
    }
}

namespace {

void show(ErrorPopUp& p, const std::string& header, const std::string& message, const std::string& popUpType,
          int buttons) {
    p.ShowErrorMsg(header, message);
    p.PopUpType = popUpType;
    // Removes the disconnection text that ShowRestoringNetwork writes here, which would otherwise
    // stay beside the next message.
    setText(p.Txt_ErrorPanelMsg.get(), "");
    p.SetBtnPosition(buttons);
}

void showWithButtons(const std::string& header, const std::string& message, const std::string& popUpType,
                     int buttons) {
    // Works on the current instance, whereas ShowAlert and OnReceiveErrorMsg show on their own
    // object.
    if (!ErrorPopUp::Inst) {
        engine::Log::warning("no message pop-up to show \"" + header + "\" / \"" + message + "\"");
        return;
    }
    show(*ErrorPopUp::Inst, header, message, popUpType, buttons);
}

}  // namespace

void ErrorPopUp::OnReceiveErrorMsg(const engine::Json& e) {
    // A missing title or message becomes empty text, so the pop-up still opens with its OK button.
    show(*this, engine::fieldText(e, "title").value_or(""), engine::fieldText(e, "msg").value_or(""), "", 1);
}

void ErrorPopUp::ShowRestoringNetwork() {
    // Must come first, because it centres the message and turns the ripple off, both of which are
    // changed again below. Layout 0 hides both buttons, leaving the closing to
    // CloseRestoringNetwork.
    ShowErrorMsg("Alert", "Restoring Network");
    SetBtnPosition(0);
    setText(Txt_ErrorPanelMsg.get(), "You are disconnected from the server");
    PopUpType = "";
    place(ErrorMsg, {0, -40, 0});
    if (ReppleEffect) ReppleEffect->setActive(true);
}

void ErrorPopUp::CloseRestoringNetwork() {
    // The test keeps a different message that has replaced the notice from being closed.
    if (IsRestoringNetworkShown()) CloseErrorPopUp();
}

bool ErrorPopUp::IsRestoringNetworkShown() const {
    // Compares the exact texts set by ShowRestoringNetwork, so a change there must be repeated
    // here. ShowAlert uses the same header and an empty type, which leaves the message to tell the
    // two apart.
    return IsShown() && PopUpType.empty() && HeaderText() == "Alert" && MessageText() == "Restoring Network";
}

void ErrorPopUp::ShowAlert(const std::string& message) {
    show(*this, "Alert", message, "", 1);
}

void ErrorPopUp::ShowOneButtonPopUp(const std::string& header, const std::string& message,
                                    const std::string& popUpType) {
    showWithButtons(header, message, popUpType, 1);
}

void ErrorPopUp::ShowTwoButtonPopUp(const std::string& header, const std::string& message,
                                    const std::string& popUpType) {
    showWithButtons(header, message, popUpType, 2);
}

bool ErrorPopUp::IsShown() const {
    const engine::SceneObject* parent = object().parent();
    // A panel at scale 1 under a parent at 0 counts as hidden; without a parent, the panel's own
    // scale decides.
    return transform().localScale().x > 0 && (!parent || parent->transform().localScale().x > 0);
}

std::string ErrorPopUp::HeaderText() const {
    return textOf(textOn(Header));
}

std::string ErrorPopUp::MessageText() const {
    return textOf(textOn(ErrorMsg));
}

std::string ErrorPopUp::PanelMsgText() const {
    return textOf(Txt_ErrorPanelMsg.get());
}

bool ErrorPopUp::OkShown() const {
    return shown(Btn_Ok);
}

bool ErrorPopUp::CancelShown() const {
    return shown(Btn_Cancel);
}

bool ErrorPopUp::RippleShown() const {
    return ReppleEffect && ReppleEffect->activeSelf();
}

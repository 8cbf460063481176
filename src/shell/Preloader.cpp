/*
 * Shows and hides the overlay through its scale, so the object stays active and its pending calls
 * can still run. StartPreLoader() brings up the panel and spinner but not the text, which
 * stopPreLoader() scales to 0 and SetPreLoaderText() scales back to 1.
 */
#include "shell/Preloader.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "shell/ErrorPopUp.h"

namespace {

void setScale(engine::Transform& t, float s) {
    t.setLocalScale({s, s, s});
}

engine::Animator* spinnerOf(const engine::Handle<engine::SceneObject>& spinner) {
    return spinner ? spinner->getComponent<engine::Animator>() : nullptr;
}

}  // namespace

void Preloader::Awake() {
    FindChildren();
}

void Preloader::Start() {
    // Looks the children up a second time, replacing whatever Awake() found.
    FindChildren();
}

void Preloader::FindChildren() {
    Img_Preloader = object().findChild("Img_Preloader");
    engine::SceneObject* text = object().findChild("Txt_Preloader");
    Txt_Preloader = text ? text->getComponent<engine::Text>() : nullptr;
}

void Preloader::StartPreLoader() {
    if (ErrorPopUp::Inst) setScale(ErrorPopUp::Inst->transform(), 0);
    setScale(transform(), 1);
    // stopPreLoader() disables the animator, so it must be enabled again before it plays.
    if (engine::Animator* spinner = spinnerOf(Img_Preloader)) {
        spinner->setEnabled(true);
        spinner->play("Preloader");
    }
}

void Preloader::SetPreLoaderText(const std::string& txt) {
    if (Txt_Preloader) {
        Txt_Preloader->setText(txt);
        setScale(Txt_Preloader->transform(), 1);
    }
    // A text that does not close itself cancels an earlier one's close, so that close cannot take down a
    // later overlay it was never meant for.
    cancelInvoke("stopPreLoader");
    // The match is case-sensitive and may sit anywhere in the text. The earlier close is already
    // cancelled, so the delay counts from the latest text.
    if (txt.find("Loading") != std::string::npos || txt.find("Payment Processing...") != std::string::npos) {
        invoke("stopPreLoader", kSelfCloseSeconds, &Preloader::stopPreLoader);
    }
}

void Preloader::stopPreLoader() {
    setScale(transform(), 0);
    if (Txt_Preloader) setScale(Txt_Preloader->transform(), 0);
    if (engine::Animator* spinner = spinnerOf(Img_Preloader)) spinner->setEnabled(false);
}

/*
 * Runs one dialog whose meaning lives in PopUpName: the opener stores the kind, and the later
 * "yes" or "no" press looks it up to choose what to do. Showing and hiding only change scale,
 * which is why IsOpen can read the state back from the x scale. Closing leaves PopUpName as it
 * was, so it tells the last question asked and not whether one is open.
 */
#include "rummy/PlayingPopUp.h"

#include "engine/core/Engine.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "rummy/HandHooks.h"
#include "rummy/PlayingUIRummy.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"

namespace {

void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

}  // namespace

void PlayingPopUp::Awake() {
    HeaderTxt = FindComponentInChildren<engine::Text>(object(), "Txt_PopUpHeader");
    InstructionTxt = FindComponentInChildren<engine::Text>(object(), "Txt_PopUpInstruction");
}

void PlayingPopUp::SetAndOpenConfirmationPopUp(const std::string& popupType, const std::string& headerTxt,
                                               const std::string& instructionTxt) {
    PopUpName = popupType;
    if (HeaderTxt) HeaderTxt->setText(headerTxt);
    if (InstructionTxt) InstructionTxt->setText(instructionTxt);
    OpenPlayingPopUp();
}

void PlayingPopUp::OpenPlayingPopUp() {
    scaleTo(&object(), 1);
    scaleTo(engine().graph().findAny("Bg_PopUp"), 1);
}

void PlayingPopUp::ClosePlayingPopUp() {
    scaleTo(&object(), 0);
    scaleTo(engine().graph().findAny("Bg_PopUp"), 0);
}

bool PlayingPopUp::IsOpen() const {
    return object().transform().localScale().x > 0;
}

void PlayingPopUp::OnClickBtns(const std::string& btnName) {
    if (SoundManager* sound = SoundManager::Inst.get()) sound->SoundSource(sound->BtnSoundClip);
    if (btnName == "yes") {
        if (PopUpName == "finish") {
            // The table UI's own handler sends the request, so its one-touch check applies to this
            // press too.
            if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->OnClickBtns("Finish");
        } else if (PopUpName == "exit") {
            SocketHandler::Send(SocketEventManager::RMLT());
            SocketHandler::Send(SocketEventManager::LEAVE_ROOM());
        } else if (PopUpName == "drop") {
            SocketHandler::Send(SocketEventManager::DRC());
        }
    } else if (btnName == "no") {
        if (PopUpName == "finish") {
            // Answers the MoveToFinishSlot hook that StartFinish called before asking; "drop" and
            // "exit" changed nothing on the table, so for them closing is enough.
            HandHooks::Call(HandHooks::ReturnFinishCard);
            if (PlayingUIRummy::Inst) {
                PlayingUIRummy::Inst->ShowFinishBtn(0);
                PlayingUIRummy::Inst->ShowDiscardBtn(0);
            }
        }
        ClosePlayingPopUp();
    }
}

#include "account/ScreenActions.h"

#include "engine/core/Log.h"
#include "link/SocketHandler.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"

void PlayClickSound() {
    if (AudioManager::Inst) AudioManager::Inst->PlayButtonClickSound();
}

void SendRequest(const engine::Json& envelope) {
    SocketHandler::Send(envelope);
}

void ShowAlert(const std::string& message) {
    if (ErrorPopUp::Inst) {
        ErrorPopUp::Inst->ShowAlert(message);
    } else {
        engine::Log::warning("no message pop-up for the alert \"" + message + "\"");
    }
}

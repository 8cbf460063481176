#include "rummy/PlayingController.h"

#include "link/SocketEventReceiver.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/SceneSearch.h"

void PlayingController::Start() {
    engine::Log::info("the rummy table started; its play comes with the rummy table");
    if (RummyPlayingManager::Inst) SocketEventReceiver::Replay(RummyPlayingManager::Inst->RemainingEventList);
}

void PlayingController::HideInviteButtton() {
    engine::SceneObject* box = FindInChildren(object(), "Bg_UserInviteCode");
    if (box) box->transform().setLocalScale({0, 0, 0});
    engine::Log::info("PlayingController.HideInviteButtton");
}

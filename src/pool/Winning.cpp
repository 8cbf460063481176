#include "pool/Winning.h"

#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "pool/GamePlayController.h"
#include "shell/GS.h"

void Winning::ShareWinningData(int seat) {
    if (GamePlayController::Inst) GamePlayController::Inst->IsWinnerDecided = true;
    const GS* gs = GS::Inst.get();
    const std::string id = !gs ? std::string() : seat == 0 ? gs->_userData.Id : gs->_opponentData.Id;
    SocketHandler::Send(SocketEventManager::WD(id));
}

engine::Routine Winning::SetAndOpenWinningScreen(int UserIndex, double startWaiting, engine::Json) {
    co_await engine::WaitSeconds(startWaiting);
    ScreenOpenedFor = UserIndex;
    engine::Log::info("Winning.SetAndOpenWinningScreen " + std::to_string(UserIndex) +
                      " (the result screen comes with the match UI)");
}

#include "lobby/RummyType.h"

#include "engine/core/Engine.h"
#include "link/SocketEventManager.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyView.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GlobalClass.h"

void RummyType::OnClickBtns(const std::string& btnName) {
    struct Row {
        const char* button;
        TypeOfRummy variant;
    };
    static const Row rows[] = {{"pointrummy", TypeOfRummy::POINTS_RUMMY},
                               {"poolrummy", TypeOfRummy::POOL_RUMMY},
                               {"dealrummy", TypeOfRummy::DEALS_RUMMY},
                               {"purerummy", TypeOfRummy::PURE_RUMMY}};
    for (const Row& row : rows) {
        if (btnName != row.button) continue;
        if (!GameTypeHandler::Inst || !RummyPlayingManager::Inst) return;
        RummyPlayingManager::Inst->_TypeOfRummy = row.variant;
        const std::string mode = RummyPlayingManager::Inst->_GameMode == GameMode::Cash ? "cash" : "practice";
        switch (row.variant) {
            case TypeOfRummy::POINTS_RUMMY:
                lobby::Send(SocketEventManager::GPTC(2, mode));
                break;
            case TypeOfRummy::POOL_RUMMY:
                lobby::Send(SocketEventManager::GPTCL(2, mode));
                break;
            case TypeOfRummy::DEALS_RUMMY:
                lobby::Send(SocketEventManager::GDTC(2, mode));
                break;
            default:
                lobby::Send(SocketEventManager::GPUTC(2, mode));
                break;
        }
        return;
    }
    if (btnName == "close") {
        ManageRummyTypeScreen(0);
    } else if (btnName == "Back") {
        engine().loadScene(std::string(GlobalClass::GameSelection));
    }
}

void RummyType::ManageRummyTypeScreen(float scale) {
    lobby::SetScale(&object(), scale);
}

void RummyType::SetRummyTypeScreen(const std::string& gameType) {
    const std::string chips =
        gameType == "cash" ? "Rummy/DashboardPng/ic_chips" : "Rummy/DashboardPng/ic_coins";
    for (const char* icon : {"pointChipsIcon", "poolChipsIcon", "dealChipsIcon"})
        lobby::SetSprite(lobby::Find(*this, icon), chips);
}

void RummyType::SetPointRummyPopup() {
    if (!GameTypeHandler::Inst) return;
    lobby::SetText(*this, "Txt_PopUpHeader_RummyType", "Points Rummy");
    for (const char* panel : {"CenterContent_PointRummy", "CenterContent_PureRummy",
                              "CenterContent_PoolRummy", "CenterContent_DealRummy"}) {
        lobby::SetScale(*this, panel, std::string(panel) == "CenterContent_PointRummy" ? 1.0f : 0.0f);
    }
    GameTypeHandler::Inst->ManageGameTypePopUp(1);
}

#include "lobby/PopUpActions.h"

#include "account/LoginProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "link/SocketEventManager.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyView.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/RummyType.h"
#include "lobby/VentroController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "wallet/AddMoney.h"

namespace {

struct ChessLevel {
    const char* popUpType;
    const char* level;
};

constexpr ChessLevel kChessLevels[] = {{"ConfirmRabbit", "rabit"},
                                       {"ConfirmSailfish", "sailfish"},
                                       {"ConfirmFalcon", "falcon"},
                                       {"ConfirmAntelope", "antelope"},
                                       {"ConfirmChitah", "chitah"}};

struct RummyJoin {
    const char* popUpType;
    const char* variant;  ///< "gt" of a private table
    bool hidesChooser;
};

constexpr RummyJoin kRummyJoins[] = {{"ConfirmPointRummy", "Point", true},
                                     {"ConfirmPureRummy", "Pure", false},
                                     {"ConfirmDealRummy", "Deal", true},
                                     {"ConfirmPoolRummy", "Pool", true}};

engine::Engine* engineOf() {
    return ErrorPopUp::Inst ? ErrorPopUp::Inst->object().engine() : nullptr;
}

void joinRummy(const RummyJoin& join) {
    const RummyPlayingMode mode = GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
    const GameTypeHandler* chooser = GameTypeHandler::Inst.get();
    if (mode != RummyPlayingMode::None && !chooser) {
        engine::Log::warning("no table chooser: the rummy join is not sent");
    } else if (mode != RummyPlayingMode::None && chooser->_catid.empty()) {
        engine::Log::warning("no table category selected: the rummy join is not sent");
    } else if (mode == RummyPlayingMode::QuikPlay) {
        const std::string v = join.variant;
        if (v == "Point")
            lobby::Send(SocketEventManager::FTAJ(chooser->gamemode, chooser->_catid, chooser->eventType));
        if (v == "Pure")
            lobby::Send(SocketEventManager::FTAJPU(chooser->gamemode, chooser->_catid, chooser->eventType));
        if (v == "Deal")
            lobby::Send(SocketEventManager::FTAJDM(chooser->gamemode, chooser->_catid, chooser->eventType));
        if (v == "Pool") {
            lobby::Send(SocketEventManager::FTAJPM(chooser->gamemode, chooser->_catid, chooser->PoolPoint,
                                                   chooser->eventType));
        }
    } else if (mode == RummyPlayingMode::PrivateTable) {
        const bool pool = std::string(join.variant) == "Pool";
        lobby::Send(SocketEventManager::CREATE_PRIVATE_TABLE(chooser->gamemode, chooser->_catid, join.variant,
                                                             pool ? chooser->PoolPoint : 0));
    }
    if (join.hidesChooser && RummyType::Inst) RummyType::Inst->ManageRummyTypeScreen(0);
}

void runOk(const std::string& type) {
    VentroController* v = VentroController::Inst.get();
    for (const RummyJoin& join : kRummyJoins) {
        if (type == join.popUpType) return joinRummy(join);
    }
    for (const ChessLevel& level : kChessLevels) {
        if (type != level.popUpType) continue;
        if (v) {
            v->_ChessUserData.clear();
            lobby::Send(SocketEventManager::PC(level.level, v->CurrentPlaingBootValue));
        }
        return;
    }
    if (type == "NR") {
        if (LoginProcess::Inst && GlobalClass::GetCurrentScene() != GlobalClass::Login)
            LoginProcess::Inst->LoginGuest();
    } else if (type == "LogoutPopup") {
        engine::Log::info("the settings screen is not in this scene: no logout");
    } else if (type == "Exit") {
        if (v && v->_gameMode == GameMode::Cash) {
            lobby::Send(SocketEventManager::BL());
        } else {
            if (engine::Engine* e = engineOf()) e->loadScene(std::string(GlobalClass::PoolChessDashboard));
            if (v) v->_gameMode = GameMode::Cash;
        }
    } else if (type == "ExitChess") {
        lobby::Send(SocketEventManager::CBL());
    } else if (type == "ChessTimeOut") {
        if (v) {
            v->_gameMode = GameMode::Cash;
            v->RequestBootValueForChess();
        }
    } else if (type == "ConfirmFreePlay") {
        if (v) v->_ChessUserData.clear();
        lobby::Send(SocketEventManager::PC("rabit", 0));
    } else if (type == "ChangeToCash" || type == "ChangeToPractice") {
        // Each names the mode it switches to, whatever the mode is now.
        if (RummyDashBoard::Inst)
            RummyDashBoard::Inst->SetGameMode(type == "ChangeToCash" ? GameMode::Cash : GameMode::Practice);
    } else if (type == "AddMoneyAlert") {
        if (AddMoney::Inst) AddMoney::Inst->DoPayment();
    } else if (type == "ExitZemkora" || type == "ExitVentro") {
        if (engine::Engine* e = engineOf()) e->quit();
    }
}

}  // namespace

void RunPopUpAction(const std::string& btnName, const std::string& popUpType) {
    if (btnName == "ok") runOk(popUpType);
    if ((btnName == "ok" || btnName == "cancel") && RummyDashBoard::Inst)
        RummyDashBoard::Inst->ResetJoinCodeInput();
}

void InstallPopUpActions() {
    ErrorPopUp::ButtonActions = &RunPopUpAction;
}

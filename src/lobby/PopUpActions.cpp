/*
 * Routes a pop-up's button and type string to game code, once InstallPopUpActions has hooked
 * RunPopUpAction into ErrorPopUp. OK goes to runOk, which tries the rummy variants first, then the
 * game levels, then a chain of fixed type strings; a type that matches none of them does nothing.
 * The screens and controllers involved are singletons that may be absent, so they are tested
 * before use.
 */
#include "lobby/PopUpActions.h"

#include "account/LoginProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "link/SocketEventManager.h"
#include "lobby/GameLevels.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyView.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/RummyType.h"
#include "lobby/VentroController.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/RummyVariants.h"
#include "shell/Settings.h"
#include "wallet/AddMoney.h"

namespace {

// Borrows the engine through the pop-up's own object, since these free functions have no component
// to ask. The result is null without a pop-up, and both callers test for that.
engine::Engine* engineOf() {
    return ErrorPopUp::Inst ? ErrorPopUp::Inst->object().engine() : nullptr;
}

// The order of the tests carries the null check: once a mode is set, a missing chooser is caught
// first, so the later branches can read its fields. With no mode set nothing is sent or logged,
// yet the type screen is still hidden if the variant asks for it.
void joinRummy(const RummyVariant& variant) {
    const RummyPlayingMode mode = GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
    const GameTypeHandler* chooser = GameTypeHandler::Inst.get();
    if (mode != RummyPlayingMode::None && !chooser) {
        engine::Log::warning("no table chooser: the rummy join is not sent");
    } else if (mode != RummyPlayingMode::None && chooser->_catid.empty()) {
        engine::Log::warning("no table category selected: the rummy join is not sent");
    } else if (mode == RummyPlayingMode::QuikPlay) {
        lobby::Send(SocketEventManager::QuickJoin(variant, chooser->gamemode, chooser->_catid,
                                                  chooser->PoolPoint, chooser->eventType));
    } else if (mode == RummyPlayingMode::PrivateTable) {
        lobby::Send(SocketEventManager::CREATE_PRIVATE_TABLE(variant, chooser->gamemode, chooser->_catid,
                                                             chooser->PoolPoint));
    }
    if (variant.confirmHidesTypeScreen && RummyType::Inst) RummyType::Inst->ManageRummyTypeScreen(0);
}

void runOk(const std::string& type) {
    VentroController* v = VentroController::Inst.get();
    if (const RummyVariant* variant = RummyVariantConfirmedBy(type)) return joinRummy(*variant);
    if (const GameLevel* level = GameLevelConfirmedBy(type)) {
        if (v) {
            v->_ChessUserData.clear();
            lobby::Send(SocketEventManager::PC(level->levelType, v->CurrentPlaingBootValue));
        }
        return;
    }
    if (type == "NR") {
        if (LoginProcess::Inst && GlobalClass::GetCurrentScene() != GlobalClass::Login)
            LoginProcess::Inst->LoginGuest();
    } else if (type == "LogoutPopup") {
        if (Settings::Inst) {
            Settings::Inst->OnConfirmLogOut();
        } else {
            engine::Log::info("the settings screen is not in this scene: no logout");
        }
    } else if (type == "Exit") {
        // Without a controller the other branch runs: the dashboard scene is loaded directly and
        // nothing is sent. Leaving a practice game that way also puts the mode back to cash.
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
        // "ExitZemkora" is the type the rummy dashboard raises on Escape.
        if (engine::Engine* e = engineOf()) e->quit();
    }
}

}  // namespace

void RunPopUpAction(const std::string& btnName, const std::string& popUpType) {
    if (btnName == "ok") runOk(popUpType);
    // Runs after the action, and for Cancel too, so a typed table code does not outlive the
    // pop-up.
    if ((btnName == "ok" || btnName == "cancel") && RummyDashBoard::Inst)
        RummyDashBoard::Inst->ResetJoinCodeInput();
}

void InstallPopUpActions() {
    ErrorPopUp::ButtonActions = &RunPopUpAction;
}

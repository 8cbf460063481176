/*
 * Handles presses on the rummy variant screen and remembers the chosen variant before the server
 * is asked about it. A press is first looked up as a variant button; names that are no variant
 * fall through to the two navigation buttons. Closing scales the screen to 0 rather than
 * destroying it, so the same instance can be shown again.
 */
#include "lobby/RummyType.h"

#include "engine/core/Engine.h"
#include "link/SocketEventManager.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyView.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GlobalClass.h"
#include "shell/RummyVariants.h"

void RummyType::OnClickBtns(const std::string& btnName) {
    if (const RummyVariant* v = RummyVariantOfButton(btnName)) {
        // Both singletons must exist before anything is stored or sent; otherwise the press has no
        // effect.
        if (!GameTypeHandler::Inst || !RummyPlayingManager::Inst) return;
        RummyPlayingManager::Inst->_TypeOfRummy = v->type;
        const std::string mode =
            RummyPlayingManager::CurrentGameMode() == GameMode::Cash ? "cash" : "practice";
        lobby::Send(SocketEventManager::CategoryRequest(*v, 2, mode));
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
    // Any text other than "cash" gets the coin icon, not just "practice".
    const std::string chips =
        gameType == "cash" ? "Rummy/DashboardPng/ic_chips" : "Rummy/DashboardPng/ic_coins";
    for (const char* icon : {"pointChipsIcon", "poolChipsIcon", "dealChipsIcon"})
        lobby::SetSprite(lobby::Find(*this, icon), chips);
}

void RummyType::SetPointRummyPopup() {
    if (!GameTypeHandler::Inst) return;
    // Dereferenced without a check: the variant table must keep an entry for POINTS_RUMMY.
    const RummyVariant& points = *RummyVariantOf(TypeOfRummy::POINTS_RUMMY);
    lobby::SetText(*this, "Txt_PopUpHeader_RummyType", points.header);
    GameTypeHandler::Inst->ShowPanelOf(points);
    GameTypeHandler::Inst->ManageGameTypePopUp(1);
}

/*
 * Picks the rules page from the controller's selected game and shows or hides things by scale, so
 * the objects stay in the scene. The page is set and scrolled to its top before the panel itself
 * is scaled up.
 */
#include "lobby/Rules.h"

#include "lobby/LobbyView.h"
#include "lobby/PageStrip.h"
#include "lobby/VentroController.h"
#include "shell/AudioManager.h"
#include "shell/SceneSearch.h"

void Rules::OpenRulesScreen() {
    // With no controller, or another game selected, neither page is touched and the panel opens as
    // it was last left.
    const VentroSelectionType game =
        VentroController::Inst ? VentroController::Inst->_ventroSelectionType : VentroSelectionType::None;
    engine::SceneObject* eight = FindInChildren(object(), "CenterContent_8ball");
    engine::SceneObject* nine = FindInChildren(object(), "CenterContent_9Ball");
    if (game == VentroSelectionType::EightBallPool) {
        lobby::SetScale(eight, 1);
        lobby::ToTop(FindInChildren(object(), "Content_8ballRules"));
        lobby::SetScale(nine, 0);
    } else if (game == VentroSelectionType::NineBallPool) {
        lobby::SetScale(eight, 0);
        lobby::ToTop(FindInChildren(object(), "Content_9ballRules"));
        lobby::SetScale(nine, 1);
    }
    lobby::SetScale(&object(), 1);
}

void Rules::CloseRulesScreen() {
    AudioManager::ClickSound();
    lobby::SetScale(&object(), 0);
}

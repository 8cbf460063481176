#include "shell/UIManager.h"

namespace {

void hide(const engine::Handle<engine::SceneObject>& screen) {
    if (screen) screen->transform().setLocalScale({0, 0, 0});
}

}  // namespace

void UIManager::AddLastOpenScreen(engine::SceneObject* lastOpenScreen) {
    if (!lastOpenScreen) return;
    if (!AllOpenScreens.empty()) {
        const auto& last = AllOpenScreens.back();
        if (last && last->name() == lastOpenScreen->name()) return;
    }
    AllOpenScreens.emplace_back(lastOpenScreen);
}

void UIManager::RemoveLastOpenScreen() {
    if (AllOpenScreens.empty()) return;
    // By position: with A, B, A listed the last A goes, not the first.
    hide(AllOpenScreens.back());
    AllOpenScreens.pop_back();
}

void UIManager::CloseAllOpenScreen() {
    for (const auto& screen : AllOpenScreens) hide(screen);
    AllOpenScreens.clear();
}

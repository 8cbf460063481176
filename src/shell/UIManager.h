#pragma once
// The stack of open sign-in screens, so each can close back to the one below. Screens are shown and
// hidden by their scale (1 / 0). First instance wins.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

class UIManager : public engine::Singleton<UIManager> {
  public:
    /// In opening order.
    std::vector<engine::Handle<engine::SceneObject>> AllOpenScreens;

    /// Appends the screen unless the last entry has the same object name.
    void AddLastOpenScreen(engine::SceneObject* lastOpenScreen);
    /// Hides the last screen and removes that entry; nothing when the list is empty.
    void RemoveLastOpenScreen();
    /// Hides every listed screen and empties the list.
    void CloseAllOpenScreen();
};

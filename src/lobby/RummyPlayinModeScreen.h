#pragma once
// The rummy lobby's playing-mode screen: quick play or private table.

#include <string>

#include "engine/core/Singleton.h"

class RummyPlayinModeScreen
    : public engine::Singleton<RummyPlayinModeScreen, engine::SingletonRule::Overwrite> {
  public:
    /// "quikplay" or "privatetable": sets the playing mode, switches the view and closes this screen.
    void OnClickRummyModeBtn(const std::string& btnName);
    /// Tweens this screen in and hides the mode content.
    void OpenPlayingModeScreen();
    /// Hides this screen and opens the mode content.
    void ClosePlayingModeScreen();
};

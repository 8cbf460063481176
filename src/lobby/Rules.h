#pragma once
// The pool rules panel of the chess and pool dashboard: the 8-ball or the 9-ball page by the game chosen,
// opened at its top. First instance wins.

#include "engine/core/Singleton.h"

class Rules : public engine::Singleton<Rules> {
  public:
    void OpenRulesScreen();
    /// Click, then hidden.
    void CloseRulesScreen();
};

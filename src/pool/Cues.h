#pragma once
// The cue screen of the pool dashboard: a list of cues to look at. Choosing a cue has no effect on the table.

#include "engine/core/Singleton.h"

class Cues : public engine::Singleton<Cues> {
  public:
    /// The list "Content_Cues" back at its top, the screen shown.
    void OpenCueScreen();
    /// The click sound, the screen hidden.
    void CloseCueScreen();
};

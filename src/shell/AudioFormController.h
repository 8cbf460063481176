#pragma once
// The music slider of the chess and pool dashboard ("Slider_AudioForm" with its fill "Filed_AudioForm"):
// it sets the music switch and the music volume, and never starts or stops the music. A new copy takes
// over the instance.

#include "engine/core/Singleton.h"
#include "engine/core/Vec2.h"

class AudioFormController : public engine::Singleton<AudioFormController, engine::SingletonRule::Overwrite> {
  public:
    float lastVal = 0;
    engine::Vec2 firstPressPos, secondPressPos, currentSwipe;

    /// Bound to the slider's value change.
    void OnValueChangeAudioForm();
};

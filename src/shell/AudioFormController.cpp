/*
 * Copies the slider's position to its fill image, the stored music switch and, when an
 * AudioManager exists, the live switch, volume and remembered value; without the slider nothing
 * changes.
 */
#include "shell/AudioFormController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/AudioManager.h"
#include "shell/PrefKeys.h"

void AudioFormController::OnValueChangeAudioForm() {
    engine::SceneObject* sliderObject = engine().find("Slider_AudioForm");
    engine::Slider* slider = sliderObject ? sliderObject->getComponent<engine::Slider>() : nullptr;
    if (!slider) {
        engine::Log::warning("the music slider \"Slider_AudioForm\" is missing");
        return;
    }
    const float v = slider->value();
    if (engine::SceneObject* fill = engine().find("Filed_AudioForm")) {
        if (auto* image = fill->getComponent<engine::Image>()) image->setFillAmount(v);
    }
    lastVal = v;
    // Stored before the manager check, so the choice is kept even with no AudioManager. Only
    // exactly 0 counts as off: 0.05 stores "True".
    AudioManager::StoreSwitch(PrefKeys::BGSound, v != 0);
    if (!AudioManager::Inst) return;
    AudioManager& audio = *AudioManager::Inst;
    audio.isBgSoundOn = v != 0;
    audio.SetBgVolumeBasedOnAudioForm(v);
    audio.audioFormVal = v;
}

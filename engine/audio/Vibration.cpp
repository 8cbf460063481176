/*
 * Passes a vibration on to the current engine's audio system, or only logs it without one.
 */
#include "engine/audio/Vibration.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void Vibration::vibrate() {
    if (AudioSystem* a = AudioSystem::of(Engine::current())) {
        a->vibrate();
    } else {
        Log::info("vibrate (no audio system to record it)");
    }
}

}  // namespace engine

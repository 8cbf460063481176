/*
 * Keeps a list of sounding sources by handle and, from a phase hook held for the system's
 * lifetime, ends those whose time is up.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : PerEngine(engine) {
    hook_ = engine.addPhaseHook(Phase::Animation, [this] { step(); });
}

AudioSystem::~AudioSystem() {
    engine().removePhaseHook(hook_);
}

void AudioSystem::vibrate() {
    recorder_.record({engine().time().unscaledTime(), AudioAction::Vibrate, "", "", 0});
}

void AudioSystem::playing(AudioSource& source) {
    for (const auto& h : playing_) {
        if (h.get() == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioSystem::step() {
    const double now = engine().time().unscaledTime();
    for (const auto& h : playing_) {
        if (AudioSource* s = h.get()) s->checkEnded(now);
    }
    // Entries whose handle has gone null leave with the stopped ones; a source that plays again
    // must come back through playing().
    std::erase_if(playing_, [](const Handle<AudioSource>& h) { return !h || !h->isPlaying(); });
}

}  // namespace engine

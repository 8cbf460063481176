/*
 * Plays and stops music and clicks on audio sources, gated by switches loaded from the
 * preferences. Start fills the source list and the switches that the play methods read; while the
 * list is empty, source() yields null and they do nothing. Bonus and lucky draw music is looked up
 * by object name when needed instead. Starting music checks the music switch but stopping does
 * not, so music can still be stopped after the switch goes off.
 */
#include "shell/AudioManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void AudioManager::Awake() {
    // The callback captures nothing and looks up Inst when it runs, so a call made while no
    // manager exists does nothing.
    HandOver::StopDashBoardBgSound = [] {
        if (Inst) Inst->StopDashBoardBgSound();
    };
}

void AudioManager::Start() {
    // Emptied first so that indices 0 and 1 remain the music and the click if Start runs again.
    audioSources.clear();
    if (engine::SceneObject* music = engine().find("BgMusic")) {
        for (engine::AudioSource* s : music->getComponents<engine::AudioSource>())
            audioSources.emplace_back(s);
    } else {
        engine::Log::warning("the audio manager finds no \"BgMusic\"");
    }
    ReadSwitch(PrefKeys::BGSound, isBgSoundOn);
    ReadSwitch(PrefKeys::Vibration, isVibrationOn);
    ReadSwitch(PrefKeys::PlayingSound, isPlayingSoundOn);
    ReadSwitch(PrefKeys::BTNSound, isBtnSoundOn);
    engine::Preferences& prefs = Prefs::Get();
    // A missing step is written back with the field's default. A stored step outside the range,
    // such as 5, stays in Volume, but SetBgVolume ignores it.
    if (prefs.hasKey(PrefKeys::BGVolume)) {
        Volume = prefs.getInt(PrefKeys::BGVolume, Volume);
    } else {
        prefs.setInt(PrefKeys::BGVolume, Volume);
    }
    SetBgVolume(Volume);
}

void AudioManager::StoreSwitch(std::string_view key, bool on) {
    Prefs::Get().setString(key, on ? "True" : "False");
}

// The field brings the default in and takes the stored value out. When the key is missing or
// unreadable, the field keeps its value and that value is stored, so the next read finds a valid
// switch.
void AudioManager::ReadSwitch(std::string_view key, bool& field) {
    engine::Preferences& prefs = Prefs::Get();
    if (prefs.hasKey(key)) {
        const std::string stored = prefs.getString(key);
        if (const auto on = engine::readBool(engine::Json(stored))) {
            field = *on;
            return;
        }
        // Not a switch value: treat it as missing.
        engine::Log::warning("the stored sound switch \"" + std::string(key) + "\" is \"" + stored +
                             "\"; writing its default");
    }
    StoreSwitch(key, field);
}

// Null past the end of the list, for example index 1 when "BgMusic" has a single source, so
// callers must test the result.
engine::AudioSource* AudioManager::source(std::size_t index) const {
    if (index >= audioSources.size()) return nullptr;
    return audioSources[index].get();
}

engine::AudioSource* AudioManager::namedSource(std::string_view objectName) const {
    engine::SceneObject* o = engine().find(objectName);
    engine::AudioSource* s = o ? o->getComponent<engine::AudioSource>() : nullptr;
    if (!s) engine::Log::warning("no audio source on \"" + std::string(objectName) + "\"");
    return s;
}

void AudioManager::ClickSound() {
    if (Inst) Inst->PlayButtonClickSound();
}

void AudioManager::PlayButtonClickSound() {
    if (!isBtnSoundOn) return;
    if (engine::AudioSource* click = source(1)) click->play();
}

void AudioManager::PlayDashBoardBgSound() {
    if (!isBgSoundOn) return;
    engine::AudioSource* music = source(0);
    if (!music) return;
    music->stop();
    music->setLoop(true);
    music->play();
}

void AudioManager::StopDashBoardBgSound() {
    engine::AudioSource* music = source(0);
    if (!music) return;
    music->stop();
    music->setLoop(false);
}

bool AudioManager::IsPlayingBg() const {
    const engine::AudioSource* music = source(0);
    return music && music->isPlaying();
}

void AudioManager::SetBgVolume(int vol) {
    // Adding 1 to the step keeps step 0 quiet rather than silent; the slider's method is the one
    // that can set 0.
    engine::AudioSource* music = source(0);
    if (!music || vol < 0 || vol > 3) return;
    music->setVolume(0.075f * static_cast<float>(vol + 1));
}

void AudioManager::SetBgVolumeBasedOnAudioForm(float val) {
    engine::AudioSource* music = source(0);
    if (!music) return;
    // Tested from the highest threshold down, so the first match is the right band: 0.6 fails
    // 0.75, passes 0.5 and gives 0.225, the same level as step 2.
    if (val >= 0.75f) {
        music->setVolume(0.3f);
    } else if (val >= 0.5f) {
        music->setVolume(0.225f);
    } else if (val >= 0.25f) {
        music->setVolume(0.15f);
    } else if (val >= 0.1f) {
        music->setVolume(0.075f);
    } else if (val == 0) {
        music->setVolume(0);
    }
}

void AudioManager::StartBonusSound() {
    if (!isBgSoundOn) return;
    if (engine::AudioSource* s = namedSource("BonusBgMusic")) s->play();
}

void AudioManager::StopBonusSound() {
    if (engine::AudioSource* s = namedSource("BonusBgMusic")) s->stop();
}

void AudioManager::StartLuckyDrawSound() {
    if (!isBgSoundOn) return;
    if (engine::AudioSource* s = namedSource("LuckyDrawBgMusic")) {
        s->play();
        s->setLoop(true);
    }
}

void AudioManager::StopLuckyDrawSound() {
    if (engine::AudioSource* s = namedSource("LuckyDrawBgMusic")) {
        s->stop();
        s->setLoop(false);
    }
}

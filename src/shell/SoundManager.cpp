/*
 * Plays the rummy table's sounds through three audio sources, so a warning does not cut off an
 * effect or the music. Awake finds the sources and loads the clips. After that each play call
 * checks the music switch first, and stops its source instead of playing when the switch is off.
 */
#include "shell/SoundManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/AssetLookup.h"
#include "shell/AudioManager.h"

namespace {

// No AudioManager counts as music on, so the table still has sound without one.
bool musicOn() {
    return !AudioManager::Inst || AudioManager::Inst->isBgSoundOn;
}

// With music off it stops the source rather than just returning, so a clip still playing from
// before ends too.
void playOn(engine::AudioSource* source, const SoundManager::Clip& clip) {
    if (!source) return;
    if (!musicOn()) {
        source->stop();
        return;
    }
    source->setClip(clip);
    source->play();
}

}  // namespace

void SoundManager::readFields(engine::FieldReader& fields) {
    fields.read("backGroundSoundClip", backGroundSoundPath_);
}

// Needs readFields to have run, since the music path comes from it.
void SoundManager::Awake() {
    const auto sources = object().getComponents<engine::AudioSource>();
    if (sources.size() < 3)
        engine::Log::warning("the table sounds need three audio sources on \"" + name() + "\"");
    // Component order on the object decides the roles. With two sources, for example, the warning
    // handle stays empty and its calls do nothing.
    if (sources.size() > 0) asbackGroundSound = sources[0];
    if (sources.size() > 1) asSoundSource = sources[1];
    if (sources.size() > 2) asTimeOuAudio = sources[2];
    backGroundSoundClip =
        engine::AssetLookup::audioClipFor(object(), backGroundSoundPath_, "the table music");
    // In the order the clips are loaded.
    const std::pair<Clip*, const char*> clips[] = {
        {&BtnSoundClip, "ButtonClick"},
        {&NotificationSoundClip, "Notification"},
        {&AnotherUserTurnClip, "AnotherUserTurn"},
        {&Card_DiscardClip, "Card_Discard"},
        {&Card_DistributionClip, "Card_Distribution"},
        {&Card_PickClip, "When-pickup-card-from-deck"},
        {&CoinDepositonWinningClip, "CoinDepositonWinning"},
        {&CoinsCollectInDealORPoolClip, "CoinsCollectInDealORPool"},
        {&DealPoolRummyWinnerClip, "DealPoolRummyWinner"},
        {&DeclareClip, "Declare"},
        {&DropClip, "Drop"},
        {&PopupOpenClip, "PopupOpen"},
        {&SpinnerClip, "Spinner"},
        {&Users_TurnClip, "Users_Turn"},
        {&WinnerClip, "Winner"},
        {&Card_FlipClip, "cardFan2"},
        {&LessTime, "timesUp"},
        {&ScoreBoard, "ScoreBoard"},
        {&SplashScreen, "when splash screen comes"},
        {&LoseClip, "Lose"},
    };
    // Each pair holds a member's address, so the loop fills the fields in place: "ButtonClick"
    // loads "Audio/ButtonClick" into BtnSoundClip. A new clip needs both a field and a row.
    for (const auto& [field, file] : clips) {
        *field = engine::AssetLookup::audioClipFor(object(), std::string("Audio/") + file, "a table sound");
    }
}

void SoundManager::BgSound() {
    engine::AudioSource* source = asbackGroundSound.get();
    if (!source) return;
    if (!musicOn()) {
        source->stop();
        return;
    }
    source->setClip(backGroundSoundClip);
    source->setPlayOnAwake(true);
    source->play();
    source->setLoop(true);
}

void SoundManager::StopBgSound() {
    if (asbackGroundSound) asbackGroundSound->stop();
}

void SoundManager::SoundSource(const Clip& audioClip) {
    playOn(asSoundSource.get(), audioClip);
}

void SoundManager::TimeOutSoundSource(const Clip& audioClip) {
    playOn(asTimeOuAudio.get(), audioClip);
}

void SoundManager::StopTimeOutAudioClip() {
    if (asTimeOuAudio) asTimeOuAudio->stop();
}

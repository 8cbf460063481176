/*
 * Drives two on/off button pairs whose sprites double as the state that the press handlers read
 * back. A press looks up the shown sprite, flips that setting through Music or Sound, which also
 * store it, redraws the pair and closes the pop-up. Turning one setting on turns the other off,
 * while turning one off leaves the other alone, so both can be off. SetBackMenuOnOpen belongs
 * before the pop-up is shown, as it draws the sound pair from the audio manager.
 */
#include "pool/PlayingSetting.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "pool/PoolView.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/PrefKeys.h"

namespace {

void Click() {
    if (AudioManager::Inst) AudioManager::Inst->PlayButtonClickSound();
}

}  // namespace

void PlayingSetting::Start() {
    // Only the sprites change here, not the audio manager or the stored switch. Since a press goes
    // by the sprites, the first music press after this turns music on.
    SetPair("Btn_MusicOn", "Btn_MusicOff", false);
}

std::string PlayingSetting::Shows(const char* button) const {
    engine::SceneObject* o = poolview::Find(*this, button);
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) engine::Log::warning(std::string("pool settings: no button image \"") + button + "\"");
    return image ? image->spriteName() : std::string();
}

void PlayingSetting::SetPair(const char* on, const char* off, bool isOn) {
    // The two buttons are drawn together, so either one tells the state: true gives "on_selected"
    // with "off_unselected", false gives "on_unselected" with "off_selected".
    poolview::SetSprite(poolview::Find(*this, on),
                        std::string("sprites/settings/") + (isOn ? "on_selected" : "on_unselected"));
    poolview::SetSprite(poolview::Find(*this, off),
                        std::string("sprites/settings/") + (isOn ? "off_unselected" : "off_selected"));
}

void PlayingSetting::OpenPlayingPopUp() {
    MangePlayingSetting(1);
    IsOpen = true;
}

void PlayingSetting::ClosePlayingPopUp() {
    MangePlayingSetting(0);
    IsOpen = false;
}

void PlayingSetting::CheckAndClosePopUp() {
    // The scale is the test, not IsOpen; at scale 0 nothing happens.
    if (object().transform().localScale().x > 0) ClosePlayingPopUp();
}

void PlayingSetting::MangePlayingSetting(float scale) {
    poolview::SetScale(&object(), scale);
}

void PlayingSetting::SetBackMenuOnOpen() {
    const bool on = AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn;
    SetPair("Btn_SoundOn", "Btn_SoundOff", on);
}

void PlayingSetting::OnClickBtn(const std::string& btnName) {
    if (btnName == "close") {
        ClosePlayingPopUp();
    } else if (btnName == "leave") {
        ErrorPopUp::ShowTwoButtonPopUp("ExitGame", "Are you sure, you want to leave the game?", "Exit");
        ClosePlayingPopUp();
    }
}

void PlayingSetting::Music(bool on) {
    if (AudioManager* a = AudioManager::Inst.get()) {
        a->isBgSoundOn = on;
        if (on) {
            a->PlayDashBoardBgSound();
        } else {
            a->StopDashBoardBgSound();
        }
    }
    // The switch is stored even when no audio manager exists to apply it to.
    AudioManager::StoreSwitch(PrefKeys::BGSound, on);
}

void PlayingSetting::Sound(bool on) {
    if (AudioManager::Inst) AudioManager::Inst->isPlayingSoundOn = on;
    AudioManager::StoreSwitch(PrefKeys::PlayingSound, on);
}

void PlayingSetting::OnClickMusicOnOffBtns(int isOn) {
    if (isOn != 0 && isOn != 1) return;
    // isOn says which button was pressed, not the state wanted. With music off, pressing
    // "Btn_MusicOff" reads "off_selected", so music is taken as off and gets turned on.
    const std::string shown = Shows(isOn == 1 ? "Btn_MusicOn" : "Btn_MusicOff");
    bool musicShownOn;
    if (shown == "on_selected" || shown == "off_unselected") {
        musicShownOn = true;
    } else if (shown == "on_unselected" || shown == "off_selected") {
        musicShownOn = false;
    } else {
        // An unknown or missing sprite gives no state to flip, so the pop-up closes with no
        // setting changed.
        ClosePlayingPopUp();
        return;
    }
    if (musicShownOn) {
        Music(false);
        Click();
        SetPair("Btn_MusicOn", "Btn_MusicOff", false);
    } else {
        Music(true);
        Click();
        OnMusicStartSoundOff();
        SetPair("Btn_MusicOn", "Btn_MusicOff", true);
    }
    ClosePlayingPopUp();
}

void PlayingSetting::OnClickSoundOnOffBtns(int isOn) {
    if (isOn != 0 && isOn != 1) return;
    const std::string shown = Shows(isOn == 1 ? "Btn_SoundOn" : "Btn_SoundOff");
    bool soundShownOn;
    if (shown == "on_selected" || shown == "off_unselected") {
        soundShownOn = true;
    } else if (shown == "on_unselected" || shown == "off_selected") {
        soundShownOn = false;
    } else {
        ClosePlayingPopUp();
        return;
    }
    if (soundShownOn) {
        Sound(false);
        Click();
        SetPair("Btn_SoundOn", "Btn_SoundOff", false);
    } else {
        Sound(true);
        OnSoundSartMusicOff();
        Click();
        SetPair("Btn_SoundOn", "Btn_SoundOff", true);
    }
    ClosePlayingPopUp();
}

// Redraws the pair as well as storing the switch, so that the next sound press reads it as off.
void PlayingSetting::OnMusicStartSoundOff() {
    Sound(false);
    SetPair("Btn_SoundOn", "Btn_SoundOff", false);
}

void PlayingSetting::OnSoundSartMusicOff() {
    Music(false);
    Click();
    SetPair("Btn_MusicOn", "Btn_MusicOff", false);
}

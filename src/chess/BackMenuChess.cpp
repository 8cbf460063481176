/*
 * Runs the chess table's small menu from button names and on/off clicks. The "more" button first
 * copies the two AudioManager flags into the four button sprites; from then on a click is decided
 * by the sprite its button shows, not by the flags. TogglePair picks the handler, which sets the
 * live flag and the stored setting. A handler that turns one switch on also turns the other off
 * and repaints that other pair. Without an AudioManager the settings are still stored.
 */
#include "chess/BackMenuChess.h"

#include "chess/ChessTableArt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyView.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/PrefKeys.h"

namespace {

void Click() {
    AudioManager::ClickSound();
}

}  // namespace

bool BackMenuChess::IsOpen() const {
    return lobby::Shown(&object());
}

engine::SceneObject* BackMenuChess::Button(const char* name) const {
    return lobby::Find(*this, name);
}

// Gives an empty name when the button or its Image is absent. TogglePair then matches neither
// sprite and leaves the switch as it is.
std::string BackMenuChess::SpriteOf(const char* button) const {
    engine::SceneObject* o = Button(button);
    const auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    return image ? image->spriteName() : std::string();
}

void BackMenuChess::Show(const char* button, const char* sprite) {
    engine::SceneObject* o = Button(button);
    ChessTableArt::SetImage(o ? o->getComponent<engine::Image>() : nullptr, sprite);
}

void BackMenuChess::OnClickBtn(const std::string& btnName) {
    if (btnName == "more") {
        // The sprites have to be refreshed before the menu shows: TogglePair reads them as the
        // current state, so stale ones would make a click switch the wrong way.
        SetBackMenu();
        OpenBackMenu();
    } else if (btnName == "close") {
        CloseBackMenu();
    } else if (btnName == "leave") {
        ErrorPopUp::ShowTwoButtonPopUp("ExitGame", "Are you sure, you want to leave the game?", "ExitChess");
        CloseBackMenu();
    }
}

// With no AudioManager both switches count as off. One button of each pair is painted selected:
// music on gives "on_selected" beside "off_unselected".
void BackMenuChess::SetBackMenu() {
    const AudioManager* audio = AudioManager::Inst.get();
    const bool music = audio && audio->isBgSoundOn;
    const bool sounds = audio && audio->isPlayingSoundOn;
    Show("Btn_MusicOn", music ? "on_selected" : "on_unselected");
    Show("Btn_MusicOff", music ? "off_unselected" : "off_selected");
    Show("Btn_SoundOn", sounds ? "on_selected" : "on_unselected");
    Show("Btn_SoundOff", sounds ? "off_unselected" : "off_selected");
}

void BackMenuChess::OpenBackMenu() {
    lobby::SetScale(&object(), 1);
}

void BackMenuChess::CloseBackMenu() {
    lobby::SetScale(&object(), 0);
}

// ---- The switches ----

void BackMenuChess::MusicOn() {
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->isBgSoundOn = true;
        audio->PlayDashBoardBgSound();
    }
    AudioManager::StoreSwitch(PrefKeys::BGSound, true);
    Click();
    // Repaints the sound pair only; the music pair that was clicked is painted by TogglePair once
    // this handler returns.
    OnMusicStartSoundOff();
}

// Leaves the game sounds alone, so both switches can be off at the same time.
void BackMenuChess::MusicOff() {
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->isBgSoundOn = false;
        audio->StopDashBoardBgSound();
    }
    AudioManager::StoreSwitch(PrefKeys::BGSound, false);
    Click();
}

void BackMenuChess::SoundsOn() {
    if (AudioManager* audio = AudioManager::Inst.get()) audio->isPlayingSoundOn = true;
    AudioManager::StoreSwitch(PrefKeys::PlayingSound, true);
    OnSoundSartMusicOff();
}

void BackMenuChess::SoundsOff() {
    if (AudioManager* audio = AudioManager::Inst.get()) audio->isPlayingSoundOn = false;
    AudioManager::StoreSwitch(PrefKeys::PlayingSound, false);
}

void BackMenuChess::OnMusicStartSoundOff() {
    if (AudioManager* audio = AudioManager::Inst.get()) audio->isPlayingSoundOn = false;
    AudioManager::StoreSwitch(PrefKeys::PlayingSound, false);
    Show("Btn_SoundOff", "off_selected");
    Show("Btn_SoundOn", "on_unselected");
}

void BackMenuChess::OnSoundSartMusicOff() {
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->isBgSoundOn = false;
        audio->StopDashBoardBgSound();
    }
    AudioManager::StoreSwitch(PrefKeys::BGSound, false);
    Click();
    Show("Btn_MusicOff", "off_selected");
    Show("Btn_MusicOn", "on_unselected");
}

void BackMenuChess::OnClickMusicOnOffBtns(int isOn) {
    TogglePair(isOn, "Btn_MusicOn", "Btn_MusicOff", &BackMenuChess::MusicOn, &BackMenuChess::MusicOff, false);
}

void BackMenuChess::OnClickSoundOnOffBtns(int isOn) {
    TogglePair(isOn, "Btn_SoundOn", "Btn_SoundOff", &BackMenuChess::SoundsOn, &BackMenuChess::SoundsOff,
               true);
}

// Example for the music pair with `isOn` 1: if "Btn_MusicOn" shows "on_unselected", `toOn` is
// true, MusicOn runs, and the buttons become "on_selected" and "off_unselected". If it shows
// "on_selected", `toOn` is false, MusicOff runs, and they become "on_unselected" and
// "off_selected".
void BackMenuChess::TogglePair(int isOn, const char* onButton, const char* offButton,
                               void (BackMenuChess::*on)(), void (BackMenuChess::*off)(), bool clickSound) {
    if (isOn != 0 && isOn != 1) return;
    const char* clicked = isOn == 1 ? onButton : offButton;
    const char* other = isOn == 1 ? offButton : onButton;
    // Kept as a copy, because the same old sprite name chooses the handler and, after the handler
    // has run, the new sprites.
    const std::string shows = SpriteOf(clicked);
    // The "on" button selected means the switch is on; the "off" button selected means it is off.
    const char* selected = isOn == 1 ? "on_selected" : "off_selected";
    const char* unselected = isOn == 1 ? "on_unselected" : "off_unselected";
    const char* otherSelected = isOn == 1 ? "off_selected" : "on_selected";
    const char* otherUnselected = isOn == 1 ? "off_unselected" : "on_unselected";
    // A click on the unselected button switches to what it names; on the selected one, to the other.
    const bool toOn = shows == unselected ? isOn == 1 : isOn != 1;
    // Any other sprite, or none, gives no state to flip: no handler runs and nothing is repainted,
    // but the menu still closes.
    if (shows == unselected || shows == selected) {
        (this->*(toOn ? on : off))();
        if (clickSound) Click();
        Show(clicked, shows == unselected ? selected : unselected);
        Show(other, shows == unselected ? otherUnselected : otherSelected);
    }
    CloseBackMenu();
}

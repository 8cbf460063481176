#pragma once
// The pool table's settings pop-up (this component's object, shown by scale one), opened by the HUD's
// "more": the music pair "Btn_MusicOn" / "Btn_MusicOff" and the sound pair "Btn_SoundOn" / "Btn_SoundOff",
// which exclude each other, and the leave button. A pair's state is read back from the sprite names its
// buttons show ("on_selected" / "on_unselected", "off_selected" / "off_unselected", under
// "sprites/settings/"); the settings themselves are the audio manager's, stored as "BGSound" and
// "PlayingSound". Every handled press closes the pop-up; a touch outside it closes it too. "leave" asks
// for confirmation, whose OK is the message pop-up's "Exit" road.

#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

class PlayingSetting : public engine::Singleton<PlayingSetting> {
  public:
    bool IsPointerOnBackPopUp = false;
    bool IsOpen = false;

    void Start() override;

    void OpenPlayingPopUp();
    void ClosePlayingPopUp();
    void CheckAndClosePopUp();
    void MangePlayingSetting(float scale);
    void SetBackMenuOnOpen();
    void OnClickBtn(const std::string& btnName);
    void OnClickMusicOnOffBtns(int isOn);
    void OnClickSoundOnOffBtns(int isOn);
    void OnMusicStartSoundOff();
    void OnSoundSartMusicOff();
    void OnPointerEnterBackPopUp() { IsPointerOnBackPopUp = true; }
    void OnPointerExitBackPopUp() { IsPointerOnBackPopUp = false; }

    /// The sprite name a pair's button shows ("" without one).
    std::string Shows(const char* button) const;

  private:
    void SetPair(const char* on, const char* off, bool isOn);
    void Music(bool on);
    void Sound(bool on);
};

#pragma once
// The chess table's small menu (this component's object, shown by scale one): "more" opens it, "close"
// hides it, "leave" asks "Are you sure, you want to leave the game?" (OK sends the leave, Cancel only
// closes). Two on/off pairs switch the music ("Btn_MusicOn" / "Btn_MusicOff") and the game sounds
// ("Btn_SoundOn" / "Btn_SoundOff"); in this menu the two exclude each other: music on turns game sounds
// off, game sounds on turn music off. The buttons show the switches by their sprites ("on_selected",
// "on_unselected", "off_selected", "off_unselected" of the current bundle) and a click decides from the
// sprite its button shows. Both switches are stored as "True" / "False" under "BGSound" and
// "PlayingSound".

#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

class BackMenuChess : public engine::Singleton<BackMenuChess> {
  public:
    /// "more", "close" and "leave"; any other name does nothing.
    void OnClickBtn(const std::string& btnName);
    /// The music pair: 1 "Btn_MusicOn", 0 "Btn_MusicOff".
    void OnClickMusicOnOffBtns(int isOn);
    /// The sound pair: 1 "Btn_SoundOn", 0 "Btn_SoundOff".
    void OnClickSoundOnOffBtns(int isOn);
    /// Game sounds off because music went on.
    void OnMusicStartSoundOff();
    /// Music off because game sounds went on.
    void OnSoundSartMusicOff();
    /// The four sprites from the switches.
    void SetBackMenu();
    void OpenBackMenu();
    void CloseBackMenu();

    bool IsOpen() const;

  private:
    void MusicOn();
    void MusicOff();
    void SoundsOn();
    void SoundsOff();
    /// One on/off pair clicked (1 its "on" button, 0 its "off" button): the switch follows the sprite the
    /// clicked button shows, both buttons show the new state, and the menu closes.
    void TogglePair(int isOn, const char* onButton, const char* offButton, void (BackMenuChess::*on)(),
                    void (BackMenuChess::*off)(), bool clickSound);
    engine::SceneObject* Button(const char* name) const;
    std::string SpriteOf(const char* button) const;
    void Show(const char* button, const char* sprite);
};

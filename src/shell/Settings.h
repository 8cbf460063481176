#pragma once
// The settings panel of the lobby scenes: the app version and the sign-in kind, the on/off pairs for music,
// button sounds, vibration and notifications, the four-step music volume bar, the language buttons and the
// logout pair. Each switch keeps its state only in the sprites of its two buttons ("Btn_ON" and "Btn_Off"
// under the group object), read back by sprite name. Music, button sounds and notifications are reported
// to the game server. First instance wins.

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

class Settings : public engine::Singleton<Settings> {
  public:
    /// Resource folder of the panel's sprites.
    static constexpr std::string_view kSpriteFolder = "sprites/settings/";
    /// Pause between two segments of the music-bar routine (scaled time).
    static constexpr double kSegmentSeconds = 0.5;

    /// The volume bar; each child is one segment, in order.
    engine::Handle<engine::SceneObject> MusicBar_Bg;
    /// Direction of the next volume-bar tap: +1 or -1.
    int incrimentalValue = 1;

    void Awake() override;

    /// Fills the panel and shows it.
    void OpenSettingsScreen();
    /// Version, sign-in kind, language and logout pairs, the music, vibration and sound pairs, the bar.
    void SetSettingScreen();

    /// Either button of a pair flips its switch (1 for "Btn_ON", 0 for "Btn_Off").
    void OnClickMusicOnOffBtns(int isOn);
    void OnClickSoundOnOffBtns(int isOn);
    void OnClickVibrationOnOffBtns(int isOn);
    void OnClickNotificationBtns(int isOn);
    /// Click only (0 English, 1 Hindi).
    void OnClickLanguageBtns(int languageId);
    /// 1 "Btn_In" swaps the pair; 0 "Btn_Out" asks to confirm the logout while it shows "out_unselected".
    void OnClickLoggedBtns(int isIn);
    /// The logout pop-up's OK: the pair shows logged out, then the player is logged out.
    void OnConfirmLogOut();

    /// Steps the volume 3, 2, 1, 0, 1, 2, 3, ... and redraws every segment.
    void OnClickVolumeBar();
    /// Every segment empty; stops the music-bar routine.
    void DisableMusicBar();
    void OnClickCloseBtn();
    /// Stores the volume and hides the panel.
    void CloseSettingScreen();

    /// Fills the segments one by one, half a second apart (restarts a running one).
    void StartMusicBar();
    engine::Routine SetMusicBar();

    /// The state of a switch from its pressed button's sprite: 1 on, 0 off, -1 unknown.
    static int SwitchState(std::string_view button, std::string_view sprite);

  private:
    engine::SceneObject* ButtonOf(std::string_view group, std::string_view button) const;
    std::string SpriteOf(std::string_view group, std::string_view button) const;
    void Show(std::string_view group, std::string_view button, std::string_view sprite) const;
    /// Shows a pair on or off.
    void ShowPair(std::string_view group, bool on) const;
    /// The switch's state read from the pressed button, or -1.
    int ReadPair(std::string_view group, int isOn) const;
    void DrawSegment(int index) const;
};

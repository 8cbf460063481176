#pragma once
// The app's sound: the lobby music and the button click on the two audio sources of "BgMusic" (element 0
// music, element 1 click), the four stored sound switches and the music volume step. Lives on the
// persistent root and reads the preferences once, when it first starts. First instance wins.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Singleton<AudioManager> {
  public:
    /// The sources of "BgMusic", in component order.
    std::vector<engine::Handle<engine::AudioSource>> audioSources;
    /// Music switch; also gates every rummy table sound.
    bool isBgSoundOn = true;
    bool isBtnSoundOn = true;
    bool isVibrationOn = true;
    /// Sound effects of the pool and chess tables.
    bool isPlayingSoundOn = true;
    /// Music volume step, 0 to 3.
    int Volume = 3;
    /// Last value of the dashboard's music slider (0 to 1); memory only.
    float audioFormVal = 0;

    void Awake() override;
    void Start() override;

    /// Plays the click when button sounds are on.
    void PlayButtonClickSound();
    /// The button click of whichever screen asks: PlayButtonClickSound when the audio manager exists.
    static void ClickSound();
    /// With music on: restarts the lobby music from its beginning, looping.
    void PlayDashBoardBgSound();
    /// Stops the lobby music and clears its looping.
    void StopDashBoardBgSound();
    bool IsPlayingBg() const;
    /// Music volume by step: 0 -> 0.075, 1 -> 0.15, 2 -> 0.225, 3 -> 0.3; other steps change nothing.
    void SetBgVolume(int vol);
    /// Music volume from a slider value (0 to 1); values above 0 and below 0.1 change nothing.
    void SetBgVolumeBasedOnAudioForm(float val);
    /// The bonus screen's music ("BonusBgMusic"), played when music is on.
    void StartBonusSound();
    void StopBonusSound();
    /// The lucky draw's looping music ("LuckyDrawBgMusic"), played when music is on.
    void StartLuckyDrawSound();
    void StopLuckyDrawSound();

    /// Stores a switch as "True" / "False".
    static void StoreSwitch(std::string_view key, bool on);

  private:
    engine::AudioSource* source(std::size_t index) const;
    engine::AudioSource* namedSource(std::string_view objectName) const;
    static void ReadSwitch(std::string_view key, bool& field);
};

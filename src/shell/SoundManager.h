#pragma once
// The rummy table's sounds: the table music, the effects and the turn-running-out warning on the three
// audio sources of its object (in that order), all silent while the music switch is off. The twenty
// clips come from the resource folder "Audio/" when the component is created. First instance wins.
//
// Scene fields: "backGroundSoundClip" (resource path of the table music).

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Singleton<SoundManager> {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    engine::Handle<engine::AudioSource> asbackGroundSound;
    engine::Handle<engine::AudioSource> asSoundSource;
    engine::Handle<engine::AudioSource> asTimeOuAudio;
    Clip backGroundSoundClip;
    Clip BtnSoundClip, NotificationSoundClip, AnotherUserTurnClip, Card_DiscardClip, Card_DistributionClip,
        Card_PickClip, CoinDepositonWinningClip, CoinsCollectInDealORPoolClip, DealPoolRummyWinnerClip,
        DeclareClip, DropClip, PopupOpenClip, SpinnerClip, Users_TurnClip, WinnerClip, Card_FlipClip,
        LessTime, ScoreBoard, SplashScreen, LoseClip;
    /// The table's own sound button (1 on, 0 off).
    int SoundOnOffCheck = 1;
    /// The table vibrates on the player's own drop only while this is 1.
    int VibrateOnOffCheck = 1;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;

    /// With music on: plays the table music, looping; with it off: stops it.
    void BgSound();
    void StopBgSound();
    /// With music on: plays the clip on the effects source (cutting the previous one); off: stops it.
    void SoundSource(const Clip& audioClip);
    /// The same on the warning source.
    void TimeOutSoundSource(const Clip& audioClip);
    void StopTimeOutAudioClip();

  private:
    std::string backGroundSoundPath_;
};

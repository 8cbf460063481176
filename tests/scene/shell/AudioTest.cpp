// The app's sound on the splash scene's persistent root: the stored switches and volume read at the first
// start, which clip plays on which source under each switch, the music slider and the rummy table sounds.

#include "ShellSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/AudioFormController.h"
#include "shell/AudioManager.h"
#include "shell/PrefKeys.h"
#include "shell/SoundManager.h"

using namespace shelltest;

namespace {

// Boots the splash scene on prepared preferences, drives its sound code and compares the results
// with source state, stored values and recorded playback events. Tests that need stored values
// write them before start(), because the switches and the volume step are read while the scene
// starts. Playback is checked through played(), which turns the shared recorder's events into text
// and empties it, so tests that compare event lists call it once first to drop what start-up left
// there. The volumes follow one scale: step 0 is 0.075 and each step up to 3 adds another 0.075.
class Audio : public ShellScene {
  protected:
    // Stays void because ASSERT_TRUE can only be used in a function that returns nothing. The
    // other accessors dereference Inst, so they are for use after this has run.
    void start() {
        startSplash();
        frames(1);
        ASSERT_TRUE(AudioManager::Inst);
    }
    AudioManager& audio() { return *AudioManager::Inst; }
    engine::AudioSource& music() { return *audio().audioSources.at(0); }
    // Writes each event as action, source and clip, such as "play BgMusic#1 ButtonClick". Reading
    // also clears the recorder, so a second call returns just what happened since the first.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& e : facilities().audio().recorder().events()) {
            // Keeps the part of the source path after the last slash. With no slash, rfind gives
            // npos, and npos + 1 wraps to 0, so the whole name is kept.
            out.push_back(std::string(engine::AudioRecorder::name(e.action)) + " " +
                          e.source.substr(e.source.rfind('/') + 1) + " " + e.clip);
        }
        facilities().audio().recorder().clear();
        return out;
    }
    static void store(std::string_view key, const std::string& value) { Prefs::Get().setString(key, value); }
};

TEST_F(Audio, AFirstStartWritesTheDefaultsAndSetsTheMusicVolume) {
    start();
    engine::Preferences& prefs = Prefs::Get();
    for (auto key : {PrefKeys::BGSound, PrefKeys::Vibration, PrefKeys::PlayingSound, PrefKeys::BTNSound})
        EXPECT_EQ(prefs.getString(key), "True") << key;
    EXPECT_EQ(prefs.getInt(PrefKeys::BGVolume), 3);
    ASSERT_EQ(audio().audioSources.size(), 2u);
    EXPECT_FLOAT_EQ(music().volume(), 0.3f);
    EXPECT_EQ(music().clip()->name, "DashboardBgMusic");
    EXPECT_EQ(audio().audioSources[1]->clip()->name, "ButtonClick");
}

TEST_F(Audio, StoredSwitchesAreReadAndAnUnparsableOneIsTreatedAsMissing) {
    // The accepted spellings are wider than the "True" and "False" the app writes: a value wrapped
    // in quotes and a lower-case one both count as off.
    store(PrefKeys::BGSound, "\"False\"");
    store(PrefKeys::BTNSound, "false");
    store(PrefKeys::Vibration, "maybe");
    Prefs::Get().setInt(PrefKeys::BGVolume, 1);
    start();
    EXPECT_FALSE(audio().isBgSoundOn);
    EXPECT_FALSE(audio().isBtnSoundOn);
    EXPECT_TRUE(audio().isVibrationOn);
    // The unreadable value is replaced in the preferences by the default, not just overridden in
    // memory.
    EXPECT_EQ(Prefs::Get().getString(PrefKeys::Vibration), "True");
    EXPECT_TRUE(log->contains("the stored sound switch \"Vibration\" is \"maybe\""));
    EXPECT_FLOAT_EQ(music().volume(), 0.15f);
}

TEST_F(Audio, AVolumeStepOutsideTheRangeLeavesTheSceneVolume) {
    Prefs::Get().setInt(PrefKeys::BGVolume, 7);
    start();
    // The stored step is kept as it was read, although no source volume is derived from it.
    EXPECT_EQ(audio().Volume, 7);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    audio().SetBgVolume(-1);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    // Step 0 is the lowest valid one and is still audible at 0.075, so silence is not part of the
    // step scale.
    audio().SetBgVolume(0);
    EXPECT_FLOAT_EQ(music().volume(), 0.075f);
}

TEST_F(Audio, WhichClipPlaysOnWhichSourceUnderEachSwitch) {
    struct Case {
        const char* bg;
        const char* btn;
        std::vector<std::string> expected;
    };
    // A stop of a source that is not playing, and a loop flag set again, change nothing and are not heard.
    const Case cases[] = {
        {"True",
         "True",
         {"play BgMusic#1 ButtonClick", "loopOn BgMusic#0 DashboardBgMusic",
          "play BgMusic#0 DashboardBgMusic", "stop BgMusic#0 DashboardBgMusic",
          "play BgMusic#0 DashboardBgMusic", "stop BgMusic#0 DashboardBgMusic",
          "loopOff BgMusic#0 DashboardBgMusic"}},
        {"False", "True", {"play BgMusic#1 ButtonClick"}},
        {"True",
         "False",
         {"loopOn BgMusic#0 DashboardBgMusic", "play BgMusic#0 DashboardBgMusic",
          "stop BgMusic#0 DashboardBgMusic", "play BgMusic#0 DashboardBgMusic",
          "stop BgMusic#0 DashboardBgMusic", "loopOff BgMusic#0 DashboardBgMusic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("BGSound ") + c.bg + ", BTNSound " + c.btn);
        // Clears what the previous pass stored. The scene must then start again after both
        // switches are written, or the manager would still hold the earlier values.
        Prefs::Get().deleteAll();
        store(PrefKeys::BGSound, c.bg);
        store(PrefKeys::BTNSound, c.btn);
        start();
        // Discards the events of start-up, so that the list compared below begins with the button
        // click.
        played();
        audio().PlayButtonClickSound();
        audio().PlayDashBoardBgSound();
        // Playing again restarts the music from its beginning.
        audio().PlayDashBoardBgSound();
        EXPECT_EQ(audio().IsPlayingBg(), std::string(c.bg) == "True");
        audio().StopDashBoardBgSound();
        EXPECT_FALSE(audio().IsPlayingBg());
        EXPECT_EQ(played(), c.expected);
    }
}

TEST_F(Audio, TheMusicSliderSetsTheSwitchAndVolumeWithoutStartingOrStopping) {
    start();
    // The form is handed neither the slider nor the fill image, so both exist under these names
    // before it is added.
    engine::SceneObject* root = engine().createObject("Slider_AudioForm");
    auto& slider = *root->addComponent<engine::Slider>();
    engine::SceneObject* fillObject = engine().createObject("Filed_AudioForm");
    auto& fill = *fillObject->addComponent<engine::Image>();
    auto& form = *root->addComponent<AudioFormController>();
    // Music is started once, before the loop. The IsPlayingBg check in each pass then shows that
    // neither volume 0 nor the switch going off stops the source.
    audio().PlayDashBoardBgSound();
    struct Case {
        float value;
        float volume;
        bool on;
    };
    // The rows depend on their order. 0.05 turns the switch on but leaves the volume as it was:
    // 0.075 when it follows 0.1, and 0 when it follows 0. The other values set the volume
    // themselves, for example 0.5 gives 0.225, which is step 2.
    const Case cases[] = {{0.8f, 0.3f, true},   {0.5f, 0.225f, true},  {0.3f, 0.15f, true},
                          {0.1f, 0.075f, true}, {0.05f, 0.075f, true}, {0.0f, 0.0f, false},
                          {0.05f, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider.setValue(c.value);
        form.OnValueChangeAudioForm();
        EXPECT_FLOAT_EQ(music().volume(), c.volume);
        EXPECT_EQ(audio().isBgSoundOn, c.on);
        EXPECT_EQ(Prefs::Get().getString(PrefKeys::BGSound), c.on ? "True" : "False");
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.value);
        EXPECT_FLOAT_EQ(audio().audioFormVal, c.value);
        EXPECT_TRUE(audio().IsPlayingBg());
    }
}

TEST_F(Audio, WithMusicOffEveryTableSoundIsSilentAndItsSourceStopped) {
    start();
    engine::SceneObject* table = engine().createObject("SoundManager");
    // The three sources have to be there before SoundManager is added. Their order gives the
    // numbers in the expected events: #0 is the table music, #1 the one-off clips and #2 the
    // time-out sound.
    for (int i = 0; i < 3; ++i) table->addComponent<engine::AudioSource>();
    auto& sounds = *table->addComponent<SoundManager>();
    // This clip is assigned by the test, while the ones checked below are already filled in once
    // the component exists.
    sounds.backGroundSoundClip = facilities().assets().audioClip("Audio/RummyTableBg");
    ASSERT_TRUE(sounds.DropClip);
    EXPECT_EQ(sounds.Card_PickClip->name, "When-pickup-card-from-deck");
    EXPECT_EQ(sounds.SplashScreen->name, "when splash screen comes");
    played();
    sounds.SoundSource(sounds.DropClip);
    sounds.TimeOutSoundSource(sounds.LessTime);
    // Changes the flag in memory alone. The table sounds follow it at their next call, with no new
    // scene start.
    audio().isBgSoundOn = false;
    sounds.SoundSource(sounds.DeclareClip);
    sounds.TimeOutSoundSource(sounds.LessTime);
    // The stop on #1 names Drop, not the declare clip, so a muted call stops the source while it
    // still holds its previous clip.
    EXPECT_EQ(played(),
              (std::vector<std::string>{"play SoundManager#1 Drop", "play SoundManager#2 timesUp",
                                        "stop SoundManager#1 Drop", "stop SoundManager#2 timesUp"}));
    audio().isBgSoundOn = true;
    sounds.BgSound();
    audio().isBgSoundOn = false;
    sounds.BgSound();
    // Here play comes before loopOn, the reverse of the dashboard music, and the muted call stops
    // the source without a loopOff.
    EXPECT_EQ(played(), (std::vector<std::string>{"play SoundManager#0 RummyTableBg",
                                                  "loopOn SoundManager#0 RummyTableBg",
                                                  "stop SoundManager#0 RummyTableBg"}));
}

}  // namespace

/*
 * Plays state machines, single clips and sounds in small scenes written as JSON, on a clock that
 * moves only when a test advances it. Assets are registered before the scene is loaded, because
 * its components name them by path. The animator checks read the state and the clip after each
 * frame. The audio checks read a recorder that writes a line with the game time for what the
 * sources do, so the order of the calls is part of the expected result.
 */
#include "UiSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Vibration.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Idle comes first and is the state the animator starts in. Win can be reached only from Idle
// through the bool, Kick from any state through the trigger, which lets the test leave Win again.
AnimatorControllerData seatController() {
    return {"Seat", *parseJson(R"({
        "parameters": [{"name": "win", "type": "bool"}, {"name": "k1", "type": "trigger"}],
        "states": [{"name": "Idle", "clip": "IdleClip", "loop": true}, {"name": "Win", "clip": "WinClip"},
                   {"name": "Kick", "clip": "KickClip", "length": 0.5}],
        "transitions": [{"from": "any", "to": "Kick", "conditions": [{"parameter": "k1"}]},
                        {"from": "Idle", "to": "Win", "conditions": [{"parameter": "win"}]}]})")};
}

}  // namespace

TEST_F(UiScene, AnOverrideControllerPlaysItsClipsInPlaceOfTheBasesByName) {
    facilities.assets().addAnimatorController("anim/Seat", seatController());
    facilities.assets().addAnimationClip("bundle/GoldWin", AnimationClip{"GoldWin", 2, {}});
    load(R"({"objects": [
      {"name": "Seat", "components": [{"type": "Animator", "fields": {"controller": "anim/Seat"}}]},
      {"name": "Crown", "components": [{"type": "Animation", "fields": {
          "clips": [{"name": "WinningCrownAnim", "length": 1}]}}]}]})");
    auto& animator = get<Animator>("Seat");
    EXPECT_EQ(animator.currentState(), "Idle");

    // As the scene's asset components do: wrap the controller, then replace clips by name.
    auto over = std::make_shared<AnimatorOverrideController>(
        AnimatorController::fromData(*facilities.assets().animatorController("anim/Seat")));
    // The name is that of the base controller's clip, not of the state; a name the base does not
    // have is refused with false.
    EXPECT_TRUE(over->setClip("WinClip", facilities.assets().animationClip("bundle/GoldWin")));
    EXPECT_FALSE(over->setClip("Missing", facilities.assets().animationClip("bundle/GoldWin")));
    animator.setOverrideController(over);
    EXPECT_EQ(animator.currentClip(), "IdleClip") << "clips not replaced stay";
    // Setting a parameter changes nothing yet: the transition is taken when the animator runs in
    // the next frame.
    animator.setBool("win", true);
    clock.advanceFrames(1);
    EXPECT_EQ(animator.currentState(), "Win");
    EXPECT_EQ(animator.currentClip(), "GoldWin");

    // The trigger is set before the animator is disabled. It is not lost in the three frames
    // without a run and fires in the first frame after enabling.
    animator.setTrigger("k1");
    animator.setEnabled(false);
    clock.advanceFrames(3);
    EXPECT_EQ(animator.currentState(), "Win") << "a disabled animator does not run";
    animator.setEnabled(true);
    clock.advanceFrames(1);
    EXPECT_EQ(animator.currentState(), "Kick");
    animator.setBool("nothing", true);
    EXPECT_TRUE(log->contains("no bool parameter \"nothing\""));
    // play() changes the state at once, without a transition or a frame.
    animator.play("Idle");
    EXPECT_EQ(animator.currentState(), "Idle");

    auto& crown = get<ClipAnimation>("Crown");
    EXPECT_TRUE(crown.play("WinningCrownAnim"));
    // The clip lasts one second: at 0.9 s it still plays, at 1.1 s it has ended by itself.
    clock.advanceSeconds(0.9);
    EXPECT_TRUE(crown.isPlaying("WinningCrownAnim"));
    clock.advanceSeconds(0.2);
    EXPECT_FALSE(crown.isPlaying());
}

TEST_F(UiScene, TheAudioRecorderKeepsWhatPlayedInOrder) {
    facilities.assets().addAudioClip("Audio/Music", AudioClip{"Music", 10});
    facilities.assets().addAudioClip("Audio/ButtonClick", AudioClip{"ButtonClick", 0.5f});
    facilities.assets().addAudioClip("Audio/Drop", AudioClip{"Drop", 1});
    load(R"({"objects": [{"name": "BgMusic", "components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/Music", "volume": 0.3}},
        {"type": "AudioSource", "fields": {"clip": "Audio/ButtonClick"}}]}]})");
    // Both sources sit on one object, so the recorder tells them apart by their position:
    // BgMusic#0 and BgMusic#1.
    const auto sources = obj("BgMusic").getComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    AudioSource& music = *sources[0];
    AudioSource& click = *sources[1];

    // The music is not playing yet, and this stop leaves no line: the expected list begins with
    // "loopOn".
    music.stop();
    music.setLoop(true);
    music.play();
    click.play();
    clock.advanceFrames(1, 0.25);
    // The first start at 0 s would have ended at 0.5 s. The restart at 0.25 s moves the end of the
    // half-second clip to 0.75 s, so it still plays at the first check and has stopped at the
    // second.
    click.play();  // restarts
    clock.advanceFrames(1, 0.25);
    EXPECT_TRUE(click.isPlaying()) << "0.5 s from the restart have not passed";
    clock.advanceFrames(1, 0.25);
    EXPECT_FALSE(click.isPlaying());
    EXPECT_TRUE(music.isPlaying()) << "looping";
    click.setClip(facilities.assets().audioClip("Audio/Drop"));
    // The volume is limited to 1, as the line "play BgMusic#1 Drop 1" shows.
    click.setVolume(1.6f);
    click.play();
    Vibration::vibrate();
    // A one-shot is recorded with its own clip and volume, while the source keeps "Drop" as its
    // clip.
    click.playOneShot(facilities.assets().audioClip("Audio/ButtonClick"), 0.5f);
    music.setLoop(false);
    music.stop();
    // Each line holds the time, the action, the source, the clip and the volume. The click that
    // ran out at 0.75 s has no line, since only calls are recorded and not a clip's natural end.
    EXPECT_EQ(facilities.audio().recorder().lines(),
              (std::vector<std::string>{
                  "0 loopOn BgMusic#0 Music 0.3", "0 play BgMusic#0 Music 0.3",
                  "0 play BgMusic#1 ButtonClick 1", "0.25 play BgMusic#1 ButtonClick 1",
                  "0.75 play BgMusic#1 Drop 1", "0.75 vibrate", "0.75 playOneShot BgMusic#1 ButtonClick 0.5",
                  "0.75 loopOff BgMusic#0 Music 0.3", "0.75 stop BgMusic#0 Music 0.3"}));
    EXPECT_EQ(facilities.audio().recorder().vibrations(), 1u);
}

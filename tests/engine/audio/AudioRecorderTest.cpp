/*
 * Checks the text lines made from recorded audio events, their order, the vibration count and
 * clearing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"

using namespace engine;

TEST(AudioRecorder, LinesAreStableAndKeepTheOrder) {
    AudioRecorder r;
    r.record({0.5, AudioAction::Play, "BgMusic#1", "ButtonClick", 1});
    r.record({0.75, AudioAction::Vibrate, "", "", 0});
    r.record({1, AudioAction::Stop, "BgMusic#0", "", 0.3f});
    // An empty clip name prints as "-" to keep the volume in its place, while vibrate prints
    // nothing after its action.
    EXPECT_EQ(r.lines(), (std::vector<std::string>{"0.5 play BgMusic#1 ButtonClick 1", "0.75 vibrate",
                                                   "1 stop BgMusic#0 - 0.3"}));
    EXPECT_EQ(r.vibrations(), 1u);
    r.clear();
    EXPECT_TRUE(r.events().empty());
}

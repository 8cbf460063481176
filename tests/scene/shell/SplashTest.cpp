// The splash screen: the loading bar and its label, the splash animation, orientation and frame rate.

#include "ShellSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Splash.h"

using namespace shelltest;

namespace {

// The accessors go through Splash::Inst on each call, so a test must call startSplash() before it
// uses them.
class SplashScreen : public ShellScene {
  protected:
    Splash& splash() { return *Splash::Inst; }
    float fill() { return splash().LoadingFilledImg->fillAmount(); }
    std::string label() { return splash().Txt_LoadingValue->text(); }
    float scaleOf(const char* name) { return engine().find(name)->transform().localScale().x; }
};

TEST_F(SplashScreen, AnEmptyBarFillsInTwoSecondsAndStops) {
    startSplash();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The target is checked after one frame, because the first frame starts the bar and not
    // startSplash() itself.
    frames(1);
    EXPECT_FLOAT_EQ(splash().targetProgress, 1);
    runFor(1);
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    EXPECT_EQ(label(), std::to_string(static_cast<int>(std::round(fill() * 100))) + " %");
    EXPECT_NEAR(splash().LoadingFilledGlow->fillAmount(), fill(), 1e-6f);
    EXPECT_FALSE(splash().check);
    // One second has already run, so the limit of 1.1 s lets the bar end at 2.0 s but not much
    // later.
    ASSERT_TRUE(runUntil([this] { return splash().check; }, 1.1));
    EXPECT_NEAR(now(), 2.0, 0.05);
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(label(), "100 %");
    splash().IncrementProgress(1);  // a stopped bar stays stopped
    runFor(1);
    EXPECT_EQ(label(), "100 %");
}

TEST_F(SplashScreen, ABarStartingAtThreeTenthsFillsToTheEnd) {
    startSplash();
    splash().LoadingFilledImg->setFillAmount(0.3f);  // before its first frame starts it
    ASSERT_TRUE(runUntil([this] { return splash().check; }, 1.5));
    // The missing 0.7 at half a bar per second takes 1.4 s: the speed is fixed, so a fuller bar
    // ends sooner.
    EXPECT_NEAR(now(), 1.4, 0.05);
    EXPECT_EQ(label(), "100 %");
}

TEST_F(SplashScreen, TheBarMovesOnlyTowardItsTarget) {
    startSplash();
    frames(1);
    // At half a bar per second 0.25 is reached after 0.5 s; the rest of the two seconds shows that
    // the bar neither overshoots nor sets check.
    splash().IncrementProgress(0.25f);
    runFor(2);
    EXPECT_NEAR(fill(), 0.25f, 0.01f);
    EXPECT_FALSE(splash().check);
    splash().check = true;  // as the sign-in does when it leaves for "Login"
    splash().IncrementProgress(1);
    runFor(1);
    EXPECT_NEAR(fill(), 0.25f, 0.01f);
}

TEST_F(SplashScreen, TheSplashAnimationGivesWayToTheLogoAfterTwoSeconds) {
    startSplash();
    frames(1);
    auto* animator = engine().find("SplashBgAnimation")->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    splash().StartSplashAnimation();
    EXPECT_EQ(scaleOf("SplashBgAnimation"), 1);
    EXPECT_TRUE(animator->getBool("splash"));
    frames(1);
    EXPECT_EQ(animator->currentState(), "splash");
    // One frame plus 1.9 s stays just short of the two seconds; the 0.15 s below carries the clock
    // past them.
    runFor(1.9);
    EXPECT_EQ(scaleOf("Logo"), 0);
    runFor(0.15);
    EXPECT_EQ(scaleOf("Logo"), 1);
    EXPECT_EQ(scaleOf("SplashBgAnimation"), 0);
    EXPECT_FALSE(animator->getBool("splash"));
}

TEST_F(SplashScreen, TheFrameRateIsHeldAtSixty) {
    startSplash();
    // Set before the first frame, so that a single frame has to bring the rate back to 60.
    engine().time().setTargetFrameRate(30);
    frames(1);
    EXPECT_EQ(engine().time().targetFrameRate(), 60);
}

}  // namespace

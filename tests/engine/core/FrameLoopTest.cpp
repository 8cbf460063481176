// The frame loop: phase order, the inbox in P3, clocks, delta cap and fixed steps.

#include "CoreFixture.h"
#include "engine/core/Inbox.h"

using namespace engine;
using namespace coretest;

namespace {

// Steps the engine with a test clock and reads back what ran, mostly as the words that hooks and
// components leave through note(). A test registers hooks, posts inbox work or loads a small
// scene, advances a set number of frames of known length, then compares drain(), a step counter or
// the Time values. Frame length matters throughout, because it decides both the clock values and
// how many fixed steps fall due.
class FrameLoop : public CoreTest {};

}  // namespace

TEST_F(FrameLoop, PhasesRunInTheirFixedOrderWithTheInboxInP3) {
    load("S", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    drain();
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        engine.addPhaseHook(static_cast<Phase>(p), [p] { note("P" + std::to_string(p + 1)); });
    }
    // Socket work is posted before app work, yet the expected line has "app" first: the channel
    // decides the order, not the time of posting.
    Inbox::main().post(InboxChannel::Socket, [] { note("socket"); });
    Inbox::main().post(InboxChannel::App, [] { note("app"); });
    // At 0.02 s exactly one fixed step is due, so the FixedStep hook notes once. A 1/60 s first
    // frame would have no step due and one P would be missing.
    clock.advanceFrames(1, 0.02);
    EXPECT_EQ(drain(),
              "P1 P2 app socket P3 A.Start P4 P5 A.Update P6 P7 P8 P9 P10 A.LateUpdate P11 P12 P13 P14");
}

TEST_F(FrameLoop, HooksCanBeRemovedAndHooksAddedWhileRunningStartNextFrame) {
    Engine::HookId second = 0;
    const Engine::HookId first = engine.addPhaseHook(Phase::Update, [&] {
        note("first");
        // Zero means not yet registered. Without this check, "first" would add another hook in
        // each frame it runs.
        if (!second) second = engine.addPhaseHook(Phase::Update, [] { note("second"); });
    });
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "first");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "first second");
    engine.removePhaseHook(first);
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "second");
}

TEST_F(FrameLoop, ClocksAdvanceWithScaleAndCapAndCountFrames) {
    Time& t = engine.time();
    EXPECT_EQ(t.targetFrameRate(), 60);
    clock.advanceFrames(60);
    EXPECT_NEAR(t.time(), 1.0, 1e-9);
    EXPECT_NEAR(t.delta(), 1 / 60.0, 1e-12);
    EXPECT_EQ(t.frameCount(), 60);
    clock.advanceFrames(1, 5.0);  // a stall: scaled delta cut to 1/3 s, real time runs on
    EXPECT_NEAR(t.delta(), 1 / 3.0, 1e-12);
    EXPECT_NEAR(t.unscaledDelta(), 5.0, 1e-12);
    // 60 frames of 1/60 s plus the 5 s stall make 6 s, untouched by the cap.
    EXPECT_NEAR(t.unscaledTime(), 6.0, 1e-9);
    t.setTimeScale(0.5);
    clock.advanceFrames(1, 0.1);
    EXPECT_NEAR(t.delta(), 0.05, 1e-12);
    t.setTargetFrameRate(30);
    // The time scale is still 0.5, but the seconds here are unscaled: one second at 30 frames per
    // second takes 30 frames.
    EXPECT_EQ(clock.advanceSeconds(1.0), 30);
}

TEST_F(FrameLoop, FixedStepsRunFiftyTimesASecondAndAtMostTenPerFrame) {
    int steps = 0;
    double stepDelta = 0;
    engine.addPhaseHook(Phase::FixedStep, [&] {
        ++steps;
        // Inside a fixed step delta() reads as the step length, not as the 1/60 s of the frame
        // around it.
        stepDelta = engine.time().delta();
    });
    clock.advanceSeconds(1.0);
    EXPECT_EQ(steps, 50);
    EXPECT_DOUBLE_EQ(stepDelta, 0.02);
    steps = 0;
    engine.time().setTimeScale(3);
    clock.advanceFrames(1, 1 / 3.0);  // 1 s of scaled time: 50 steps due, 10 run
    EXPECT_EQ(steps, 10);
    steps = 0;
    engine.time().setTimeScale(1);
    clock.advanceFrames(1, 0.02);
    EXPECT_EQ(steps, 1);  // the surplus was dropped, not carried over
}

TEST_F(FrameLoop, ApplicationFocusAndPauseReachEnabledComponents) {
    struct Watcher : Component {
        void OnApplicationFocus(bool f) override { note(std::string("focus:") + (f ? "1" : "0")); }
        void OnApplicationPause(bool p) override { note(std::string("pause:") + (p ? "1" : "0")); }
    };
    load("S", R"({"objects": [{"name": "A"}, {"name": "Off", "active": false}]})");
    engine.find("A")->addComponent<Watcher>();
    // find() sees active objects only, so the inactive one has to be fetched through findAny().
    // Its watcher must stay silent, which is why one pair of notes is expected and not two.
    engine.graph().findAny("Off")->addComponent<Watcher>();
    Inbox::main().post(InboxChannel::App, [this] {
        engine.sendApplicationFocus(false);
        engine.sendApplicationPause(true);
    });
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "focus:0 pause:1");
}

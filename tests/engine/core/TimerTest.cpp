// Delayed and repeating calls keyed by name on a component.

#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class Countdown : public Component {
  public:
    int ticks = 0;
    void Tick() { note(name() + ".Tick@" + std::to_string(engine().time().frameCount())); }
    void SelfCancel() {
        ++ticks;
        note("self" + std::to_string(ticks));
        if (ticks == 3) cancelInvoke("SelfCancel");
    }
};

class Timers : public CoreTest {
  protected:
    void SetUp() override {
        load("S", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
        a = engine.find("A")->addComponent<Countdown>();
        b = engine.find("B")->addComponent<Countdown>();
    }
    std::function<void()> mark(const char* tag) {
        return [this, tag] { note(std::string(tag) + "@" + std::to_string(engine.time().frameCount())); };
    }
    Countdown* a = nullptr;
    Countdown* b = nullptr;
};

}  // namespace

TEST_F(Timers, ACallFiresOnceAfterItsDelayAndSeveralOfOneNameCoexist) {
    a->invoke("Tick", 0.5, &Countdown::Tick);
    a->invoke("Tick", 0.5, &Countdown::Tick);
    EXPECT_TRUE(a->isInvoking("Tick"));
    clock.advanceFrames(29);
    EXPECT_EQ(drain(), "");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "A.Tick@30 A.Tick@30");
    EXPECT_FALSE(a->isInvoking("Tick"));
    clock.advanceSeconds(1);
    EXPECT_EQ(drain(), "");
}

TEST_F(Timers, CancelByNameRemovesEveryCallOfThatNameOnlyOnThatComponent) {
    a->invoke("Hide", 0.1, mark("hide1"));
    a->invokeRepeating("Hide", 0.1, 0.1, mark("hide2"));
    a->invoke("Close", 0.1, mark("close"));
    b->invoke("Hide", 0.1, mark("otherHide"));
    a->cancelInvoke("Hide");
    EXPECT_FALSE(a->isInvoking("Hide"));
    EXPECT_TRUE(a->isInvoking("Close"));
    clock.advanceFrames(6);
    EXPECT_EQ(drain(), "close@6 otherHide@6");
}

TEST_F(Timers, RepeatingCallsKeepTheirCadenceAndFireAtMostOncePerFrame) {
    a->invokeRepeating("Timer", 0.1, 1.0, mark("t"));
    clock.advanceSeconds(2.2);
    EXPECT_EQ(drain(), "t@6 t@66 t@126");
    // Long frames do not burst: a call 0.05 s apart fires once in each 1/3 s frame.
    b->invokeRepeating("Fast", 0, 0.05, mark("fast"));
    clock.advanceFrames(3, 1 / 3.0);
    EXPECT_EQ(drain(), "fast@133 fast@134 fast@135 t@135");
}

TEST_F(Timers, ACallCancellingItselfFromInsideStops) {
    a->invokeRepeating("SelfCancel", 0, 0.1, &Countdown::SelfCancel);
    clock.advanceSeconds(1);
    EXPECT_EQ(drain(), "self1 self2 self3");
    EXPECT_FALSE(a->isInvoking());
}

TEST_F(Timers, CancellingACallAlreadyDueInThisFrameStopsIt) {
    a->invoke("First", 0.1, [this] {
        b->cancelInvoke("Second");
        note("first");
    });
    b->invoke("Second", 0.1, mark("second"));
    clock.advanceSeconds(0.5);
    EXPECT_EQ(drain(), "first");
}

TEST_F(Timers, DueCallsRunByDueTimeThenSchedulingOrderAndAZeroDelayFromInsideWaitsAFrame) {
    a->invoke("Late", 0.2, mark("late"));
    b->invoke("Early", 0.1, mark("early"));
    a->invoke("Tie", 0.1, [this] {
        note("tie@" + std::to_string(engine.time().frameCount()));
        a->invoke("Again", 0, mark("again"));
    });
    clock.advanceFrames(1, 0.3);
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "early@1 tie@1 late@1 again@2");
}

TEST_F(Timers, CallsSurviveDisablingAndDieWithTheirComponent) {
    a->invoke("Tick", 0.1, &Countdown::Tick);
    b->invokeRepeating("Tick", 0.1, 0.1, &Countdown::Tick);
    a->setEnabled(false);
    engine.find("A")->setActive(false);
    clock.advanceFrames(6);
    EXPECT_EQ(drain(), "A.Tick@6 B.Tick@6");
    engine.destroy(b);
    EXPECT_FALSE(b->isInvoking());
    clock.advanceSeconds(1);
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(engine.timers().pendingCount(), 0u);
}

TEST_F(Timers, ReinvokeLeavesOneCallOfThatNameTheNewOne) {
    a->invoke("Unlock", 0.1, mark("old"));
    a->invokeRepeating("Unlock", 0.1, 0.1, mark("oldRepeating"));
    a->invoke("Other", 0.1, mark("other"));
    a->reinvoke("Unlock", 0.5, mark("new"));
    clock.advanceFrames(30);
    EXPECT_EQ(drain(), "other@6 new@30");
    a->reinvokeRepeating("Unlock", 0.1, 0.1, mark("tick"));
    a->reinvokeRepeating("Unlock", 0.1, 0.1, mark("tick"));
    clock.advanceFrames(12);
    EXPECT_EQ(drain(), "tick@36 tick@42");
}

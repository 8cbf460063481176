// Waiting routines: synchronous start, each kind of wait and its phase, child routines, stop rules.

#include <stdexcept>

#include "CoreFixture.h"
#include "engine/core/Routine.h"

using namespace engine;
using namespace coretest;

namespace {

// Notes the tag with the current frame number, so "r@2" in an expectation means that the code ran
// in frame 2.
void at(const Engine* e, const std::string& tag) {
    note(tag + "@" + std::to_string(e->time().frameCount()));
}

// The tag is taken by value because the coroutine's frame keeps its own copy; a reference to a
// temporary would dangle after the first wait. The first note, before the wait, shows what runs
// inside the start itself.
Routine nextFrame(const Engine* e, std::string tag) {
    at(e, tag + ".wait");
    co_await WaitNextFrame();
    at(e, tag);
}

Routine seconds(const Engine* e, std::string tag, double s) {
    co_await WaitSeconds(s);
    at(e, tag);
}

Routine realSeconds(const Engine* e, std::string tag, double s) {
    co_await WaitRealSeconds(s);
    at(e, tag);
}

Routine endOfFrame(const Engine* e, std::string tag) {
    co_await WaitEndOfFrame();
    at(e, tag);
}

Routine fixedStep(const Engine* e, std::string tag) {
    co_await WaitFixedStep();
    at(e, tag);
}

// The flag is read through the pointer whenever the condition is checked, so the caller's variable
// must outlive the wait.
Routine until(const Engine* e, std::string tag, const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    at(e, tag);
}

Routine operation(const Engine* e, std::string tag, std::shared_ptr<const AsyncOperation> op) {
    co_await WaitOperation(std::move(op));
    at(e, tag);
}

// Has no wait, but co_return still makes it a coroutine.
Routine noWait(std::string tag) {
    note(tag);
    co_return;
}

// With frames at 0 the loop body never runs and the routine ends inside its start.
Routine framesThenEnd(const Engine* e, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) co_await WaitNextFrame();
    at(e, tag + ".end");
}

// Waits on a child it creates itself, while waitOn waits on a routine that was started separately
// and is known by its handle.
Routine parent(const Engine* e, std::string tag, int childFrames) {
    note(tag + ".start");
    co_await framesThenEnd(e, tag + ".child", childFrames);
    at(e, tag + ".resumed");
}

Routine waitOn(const Engine* e, std::string tag, RoutineHandle child) {
    co_await child;
    at(e, tag);
}

// The wait comes first so that the exception leaves a later resume and not the start.
Routine throwsAfterAFrame(std::string tag) {
    co_await WaitNextFrame();
    throw std::runtime_error(tag + " broke");
}

// Never ends by itself; it goes away only by being stopped, by hand or along with its owner.
Routine loop(const Engine* e, std::string tag) {
    for (;;) {
        co_await WaitNextFrame();
        at(e, tag);
    }
}

// Stops itself from the inside. The code up to the next wait still runs, and the last note must
// not appear.
Routine stopsOwnerThenWaits(Component* owner, std::string tag) {
    co_await WaitNextFrame();
    owner->stopAllCoroutines();
    note(tag + ".same-step");
    co_await WaitNextFrame();
    note(tag + ".never");
}

class Routines : public CoreTest {
  protected:
    void SetUp() override {
        load("S", R"({"objects": [{"name": "A", "components": [{"type": "Quiet"}]},
                                  {"name": "B", "components": [{"type": "Quiet"}]},
                                  {"name": "Off", "active": false, "components": [{"type": "Quiet"}]}]})");
        a = engine.find("A")->getComponent<Quiet>();
        b = engine.find("B")->getComponent<Quiet>();
    }
    // Hooks each phase to note its enum value plus one, so the traces show one-based phase numbers
    // between the routines' own notes.
    void markPhases(std::initializer_list<Phase> phases) {
        for (Phase p : phases) {
            engine.addPhaseHook(p, [p] { note("P" + std::to_string(static_cast<int>(p) + 1)); });
        }
    }
    Quiet* a = nullptr;
    Quiet* b = nullptr;
};

}  // namespace

TEST_F(Routines, StartRunsUpToTheFirstWaitAndARoutineWithoutWaitsEndsInsideTheStart) {
    a->startCoroutine(nextFrame(&engine, "r"));
    note("after");
    const RoutineHandle h = a->startCoroutine(noWait("quick"), "Quick");
    EXPECT_FALSE(h.running());
    EXPECT_EQ(h.name(), "Quick");
    // No frame has run yet, so the first wait begins in frame 0. "after" stands behind it because
    // the start returns at that wait, and "quick" follows because that routine runs to its end
    // within its start.
    EXPECT_EQ(drain(), "r.wait@0 after quick");
}

TEST_F(Routines, EachWaitResumesInItsPhase) {
    markPhases({Phase::FixedStep, Phase::Inbox, Phase::Update, Phase::Routines, Phase::LateUpdate,
                Phase::EndOfFrame});
    a->startCoroutine(nextFrame(&engine, "frame"));
    a->startCoroutine(endOfFrame(&engine, "eof"));
    a->startCoroutine(fixedStep(&engine, "fixed"));
    // A wait of zero seconds does not go on at once: it resumes in the Routines phase of the next
    // frame, as the trace shows.
    a->startCoroutine(seconds(&engine, "zero", 0));
    drain();
    clock.advanceFrames(1);  // 1/60 s: no fixed step yet
    // In the Routines and EndOfFrame phases the waiting routines resume before the hooks of that
    // phase, so their notes stand in front of P7 and P13.
    EXPECT_EQ(drain(), "P3 P6 frame@1 zero@1 P7 P11 eof@1 P13");
    clock.advanceFrames(1);                             // 2/60 s: one 0.02 s step
    EXPECT_EQ(drain(), "P2 fixed@2 P3 P6 P7 P11 P13");  // after the step's simulation hooks
}

TEST_F(Routines, NextFrameNeverResumesInTheFrameItWaitedIn) {
    markPhases({Phase::Update, Phase::Routines});
    // Added after the marking hook, so P6 is noted first. The routine then starts in the Update
    // phase of frame 1, just before that frame's Routines phase, which must not resume it.
    engine.addPhaseHook(Phase::Update, [this] {
        if (engine.time().frameCount() == 1) a->startCoroutine(nextFrame(&engine, "r"));
    });
    clock.advanceFrames(2);
    EXPECT_EQ(drain(), "P6 r.wait@1 P7 P6 r@2 P7");
}

TEST_F(Routines, SecondsWaitOnScaledTimeAndRealSecondsOnUnscaledTime) {
    a->startCoroutine(seconds(&engine, "half", 0.5));
    a->startCoroutine(realSeconds(&engine, "real", 0.5));
    // 30 frames of 1/60 s are exactly the half second both routines wait for.
    clock.advanceFrames(30);
    EXPECT_EQ(drain(), "half@30 real@30");
    engine.time().setTimeScale(0);
    a->startCoroutine(seconds(&engine, "frozen", 0.1));
    a->startCoroutine(realSeconds(&engine, "real", 1.0));
    // With the scale at 0 the scaled clock stands still, so "frozen" never comes due. One real
    // second is 60 frames, and 30 + 60 gives frame 90.
    clock.advanceSeconds(2.0);
    EXPECT_EQ(drain(), "real@90");
}

TEST_F(Routines, ConditionAndOperationWaitsAreFirstCheckedInTheNextFrame) {
    // The condition holds from the start, yet the routine is expected to go on only in frame 1.
    bool flag = true;
    a->startCoroutine(until(&engine, "cond", &flag));
    const auto unload = engine.unloadUnusedAssets();
    a->startCoroutine(operation(&engine, "unload", unload));
    auto pending = std::make_shared<PendingOperation>();
    a->startCoroutine(operation(&engine, "request", pending));
    bool later = false;
    b->startCoroutine(until(&engine, "later", &later));
    EXPECT_FALSE(unload->isDone());
    clock.advanceFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(drain(), "cond@1 unload@1");
    clock.advanceFrames(2);
    later = true;
    // Finished between frames 3 and 4, so the waiting routine notices in frame 4.
    pending->finish();
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "request@4 later@4");
}

TEST_F(Routines, ResumesByDueTimeThenByTheOrderTheWaitsBegan) {
    a->startCoroutine(seconds(&engine, "r1", 0.2));
    b->startCoroutine(seconds(&engine, "r2", 0.1));
    a->startCoroutine(seconds(&engine, "r3", 0.1));
    a->startCoroutine(nextFrame(&engine, "r4"));
    drain();
    // One long frame of 0.3 s makes all the waits due together, leaving the order to the
    // scheduler. The next-frame wait comes first, then the two 0.1 s waits in the order they
    // began, and r1 last although it was started first.
    clock.advanceFrames(1, 0.3);
    EXPECT_EQ(drain(), "r4@1 r2@1 r3@1 r1@1");
}

TEST_F(Routines, AParentResumesInTheSamePhaseWhenItsChildEnds) {
    markPhases({Phase::Routines});
    a->startCoroutine(parent(&engine, "p", 2));
    EXPECT_EQ(drain(), "p.start");
    clock.advanceFrames(2);
    // The first P7 belongs to frame 1, where the child still had one wait to go. In frame 2 the
    // child ends and the parent goes on before the phase's hook runs.
    EXPECT_EQ(drain(), "P7 p.child.end@2 p.resumed@2 P7");
    // A child that ends inside its start lets the parent go on without yielding.
    a->startCoroutine(parent(&engine, "q", 0));
    EXPECT_EQ(drain(), "q.start q.child.end@2 q.resumed@2");
    // Waiting on a handle: another routine, owned elsewhere.
    const RoutineHandle child = b->startCoroutine(framesThenEnd(&engine, "c", 1));
    a->startCoroutine(waitOn(&engine, "w", child));
    clock.advanceFrames(1);
    // The waiter belongs to another component, yet it still resumes in the frame and phase in
    // which the child ends.
    EXPECT_EQ(drain(), "c.end@3 w@3 P7");
}

TEST_F(Routines, ARoutineStartedOnTheStateOfAnEndedOneStartsClean) {
    // States and frames of ended routines are reused once nothing holds them: what the next routine sees
    // of its state is its own name, its own waiters and its own wait.
    RoutineHandle first = a->startCoroutine(framesThenEnd(&engine, "first", 1), "ARoutineWithALongerName");
    a->startCoroutine(waitOn(&engine, "w", first));
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "first.end@1 w@1");
    // The handle and the finished waiter both refer to the ended routine; letting go of both makes
    // its state free for reuse.
    first = {};
    a->stopAllCoroutines();
    for (int i = 0; i < 3; ++i) {
        // Started without a name, so a name left over from the earlier routine would show in the
        // check below.
        const RoutineHandle next = a->startCoroutine(framesThenEnd(&engine, "next" + std::to_string(i), 1));
        EXPECT_TRUE(next.running());
        EXPECT_EQ(next.name(), "");
        a->startCoroutine(waitOn(&engine, "w" + std::to_string(i), next));
        clock.advanceFrames(1);
        // Frame 1 went to the routine above, so pass i runs in frame i + 2: pass 0 expects
        // "next0.end@2 w0@2".
        EXPECT_EQ(drain(), "next" + std::to_string(i) + ".end@" + std::to_string(i + 2) + " w" +
                               std::to_string(i) + "@" + std::to_string(i + 2));
        a->stopAllCoroutines();
    }
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(Routines, StopByHandleByNameAndAllRunsNoMoreOfTheirCode) {
    const RoutineHandle one = a->startCoroutine(loop(&engine, "one"), "Loop");
    a->startCoroutine(loop(&engine, "named"), "Rail");
    a->startCoroutine(loop(&engine, "named too"), "Rail");  // a name may match several
    b->startCoroutine(loop(&engine, "other"), "Rail");
    a->startCoroutine(loop(&engine, "kept"), "Keep");
    clock.advanceFrames(1);
    drain();
    one.stop();
    EXPECT_FALSE(one.running());
    // Stops both routines of that name on A, but not the one of the same name on B: names are
    // matched within the component asked.
    a->stopCoroutine("Rail");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "other@2 kept@2");
    a->stopAllCoroutines();
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "other@3");
    EXPECT_EQ(engine.routines().liveCount(), 1u);
}

TEST_F(Routines, OwnerDestroyedOrDeactivatedStopsItsRoutinesButDisablingDoesNot) {
    a->startCoroutine(loop(&engine, "a"));
    b->startCoroutine(loop(&engine, "b"));
    // Started on A although the routine might belong to another component: A owns it.
    a->startCoroutine(loop(&engine, "onA"));
    // A second component on B, so that one can be disabled while the other stays enabled.
    Quiet* c = engine.find("B")->addComponent<Quiet>();
    c->startCoroutine(loop(&engine, "c"));
    clock.advanceFrames(1);
    drain();
    c->setEnabled(false);
    engine.destroy(engine.find("A"));
    clock.advanceFrames(1);
    // Destroying A ended both of its loops, while "c" runs on although its component is disabled.
    EXPECT_EQ(drain(), "b@2 c@2");
    SceneObject* objB = engine.find("B");
    objB->setActive(false);
    // Activating the object again does not bring back the routines that deactivation stopped.
    objB->setActive(true);
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(Routines, AStoppedChildStopsEveryRoutineWaitingOnItTransitively) {
    const RoutineHandle child = b->startCoroutine(loop(&engine, "child"));
    const RoutineHandle mid = a->startCoroutine(waitOn(&engine, "mid", child));
    const RoutineHandle top = a->startCoroutine(waitOn(&engine, "top", mid));
    clock.advanceFrames(1);
    drain();
    // The stop runs along the chain at once, from child to mid to top, though the waiters belong
    // to another component. No frame has to pass before the handles show it.
    child.stop();
    EXPECT_FALSE(mid.running());
    EXPECT_FALSE(top.running());
    // Waiting on a routine already stopped stops the waiter too.
    const RoutineHandle late = a->startCoroutine(waitOn(&engine, "late", child));
    EXPECT_FALSE(late.running());
    clock.advanceFrames(3);
    EXPECT_EQ(drain(), "");
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    Quiet* off = engine.graph().findAny("Off")->getComponent<Quiet>();
    // This routine would note "ran" inside its start, so the empty trace below proves that its
    // body was never entered.
    const RoutineHandle h = off->startCoroutine(noWait("ran"), "Blink");
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(h.running());
    EXPECT_EQ(drain(), "");
    EXPECT_TRUE(log->contains("routine \"Blink\" not started: \"Off\" is inactive"));
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    const RoutineHandle bad = a->startCoroutine(throwsAfterAFrame("r"), "Bad");
    a->startCoroutine(waitOn(&engine, "waiter", bad));
    a->startCoroutine(loop(&engine, "good"));
    clock.advanceFrames(2);
    // Failing counts as ending, not as being stopped: the waiter resumes in the same frame instead
    // of being stopped along with it.
    EXPECT_EQ(drain(), "waiter@1 good@1 good@2");
    EXPECT_TRUE(log->contains("routine \"Bad\" on \"A\" failed: r broke"));
    EXPECT_FALSE(bad.running());
}

TEST_F(Routines, ARoutineThatStopsItsOwnerFinishesItsStepAndNeverResumes) {
    a->startCoroutine(stopsOwnerThenWaits(a, "s"));
    clock.advanceFrames(3);
    EXPECT_EQ(drain(), "s.same-step");
    // Stopping from within cannot cut off the running step, but the routine is gone afterwards and
    // not merely left suspended.
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

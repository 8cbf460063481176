// One frame of the engine loop with idle objects, live routines and pending timed calls.

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace {

// Times engine frames at a fixed step of 1/60 s under different kinds of load. Each benchmark
// builds its own Setup, hangs routines or timed calls on the components it collected, then passes
// its state to frames(), whose loop times runFrame alone. Building the scene and registering the
// load therefore stay out of the measurement.
engine::Routine everyFrame() {
    for (;;) co_await engine::WaitNextFrame();
}

engine::Routine everySecond() {
    // At 1/60 s a frame, a one-second wait spans about 60 frames, so most frames find the routine
    // still waiting.
    for (;;) co_await engine::WaitSeconds(1.0);
}

// An engine holding a generated scene of `objects` objects.
struct Setup {
    explicit Setup(int objects) {
        bench::registerTypes();
        auto built = e.loader().buildScene(bench::makeScene(objects), "bench");
        e.graph().attach(std::move(built.roots), nullptr);
        // Goes one level deep: objects below a root's direct children count in "objects" but are
        // given no load.
        for (const auto& r : e.graph().sceneRoots()) {
            for (std::size_t i = 0; i < r->childCount(); ++i)
                comps.push_back(r->child(i)->getComponent<bench::Idle>());
            comps.push_back(r->getComponent<bench::Idle>());
        }
        e.runFrame(1 / 60.0);  // starts
    }
    void frames(benchmark::State& state) {
        for (auto _ : state) e.runFrame(1 / 60.0);
        state.counters["objects"] = static_cast<double>(e.graph().objectCount());
    }
    engine::Engine e;
    // Borrowed pointers to components of objects in e's graph. Must not be empty, since the
    // benchmarks take an index modulo its size.
    std::vector<bench::Idle*> comps;
};

void IdleObjects(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    s.frames(state);
}
BENCHMARK(IdleObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void LiveRoutinesResumingEveryFrame(benchmark::State& state) {
    Setup s(1000);
    // Dealt out in turn, wrapping round: with 400 components, i = 450 would land on component 50.
    for (int i = 0; i < state.range(0); ++i)
        s.comps[static_cast<std::size_t>(i) % s.comps.size()]->startCoroutine(everyFrame());
    s.frames(state);
    state.counters["routines"] = static_cast<double>(s.e.routines().liveCount());
}
BENCHMARK(LiveRoutinesResumingEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LiveRoutinesWaitingSeconds(benchmark::State& state) {
    Setup s(1000);
    for (int i = 0; i < state.range(0); ++i)
        s.comps[static_cast<std::size_t>(i) % s.comps.size()]->startCoroutine(everySecond());
    s.frames(state);
}
BENCHMARK(LiveRoutinesWaitingSeconds)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PendingTimedCalls(benchmark::State& state) {
    Setup s(1000);
    for (int i = 0; i < state.range(0); ++i) {
        auto* c = s.comps[static_cast<std::size_t>(i) % s.comps.size()];
        // 1e6 s is 60 million frames away, so the calls stay pending while the frames are timed.
        c->invoke("Later", 1e6, [] {});
    }
    s.frames(state);
    state.counters["pending"] = static_cast<double>(s.e.timers().pendingCount());
}
BENCHMARK(PendingTimedCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RepeatingTimedCalls(benchmark::State& state) {
    Setup s(1000);
    for (int i = 0; i < state.range(0); ++i) {
        auto* c = s.comps[static_cast<std::size_t>(i) % s.comps.size()];
        // Staggers the first calls over 60 frame slots: i = 90 starts at 30/60 = 0.5 s. With 1,000
        // calls, each slot gets 16 or 17, which keeps them from all falling due in one frame.
        c->invokeRepeating("Tick", (i % 60) / 60.0, 1.0, [] {});
    }
    s.frames(state);
}
BENCHMARK(RepeatingTimedCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The goal case: 2,000 objects and 500 routines resuming every frame, under 0.8 ms.
void Scene2000With500Routines(benchmark::State& state) {
    Setup s(2000);
    for (int i = 0; i < 500; ++i)
        s.comps[static_cast<std::size_t>(i) % s.comps.size()]->startCoroutine(everyFrame());
    s.frames(state);
}
BENCHMARK(Scene2000With500Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

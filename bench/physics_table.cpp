// Physics on a pool table: a full-power break until every ball rests, a 30 s idle rack, and the aim sweep
// the length of the table. Prints steps, time per step (median, worst) and allocations per step.
//
// The table is the test table scene of the assets (assets/scenes/PhysicsTestTable.json).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "CountedAllocations.h"

using namespace engine;

namespace {

// The test table of the assets, loaded into an engine; the steps are run by hand.
struct Table {
    Engine engine{settings()};
    std::shared_ptr<Physics> physics;
    std::vector<Rigidbody*> balls;  // "1".."15", then "CueBall"
    Rigidbody* aim = nullptr;

    static Engine::Settings settings() {
        Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        return s;
    }
    Table() {
        Physics::registerComponents();
        if (!engine.loadSceneNow("PhysicsTestTable").empty()) std::abort();
        physics = Physics::of(engine);
        for (int i = 1; i <= 15; ++i)
            balls.push_back(engine.find(std::to_string(i))->getComponent<Rigidbody>());
        balls.push_back(engine.find("CueBall")->getComponent<Rigidbody>());
        aim = engine.find("DummyCueBall")->getComponent<Rigidbody>();
    }
    PhysicsWorld& world() { return physics->world(); }

    /// What the game does each step: balls slower than 0.5 stop; a potted ball is parked off the table.
    void stepLikeTheGame() {
        for (Rigidbody* b : balls)
            if (b->velocity().magnitude() < 0.5f) {
                b->setVelocity({});
                b->setAngularVelocity({});
            }
        physics->step();
        for (const PhysicsReport& r : world().reports()) {
            if (r.kind != ReportKind::TriggerEnter || world().tag(r.other) != "goal" || !r.selfBody) continue;
            Rigidbody* b = physics->colliderOf(r.self)->attachedRigidbody();
            if (!b || b->isKinematic()) continue;
            b->setKinematic(true);
            b->transform().setPosition({b->transform().position().x, 60, 0});
        }
    }

    bool atRest() const {
        return std::all_of(balls.begin(), balls.end(),
                           [](Rigidbody* b) { return b->velocity().magnitude() == 0; });
    }
    static int staticShapes(const SceneObject& o) {
        const Collider* c = o.getComponent<Collider>();
        int n = c && !c->attachedRigidbody() && !c->isTrigger() ? 1 : 0;
        for (std::size_t i = 0; i < o.childCount(); ++i) n += staticShapes(*o.child(i));
        return n;
    }
};

struct StepStats {
    std::vector<double> micros;
    std::uint64_t allocations = 0;  // after the first steps
    int countedSteps = 0;
    int maxSubsteps = 0;

    void print(const char* what) {
        if (micros.empty()) return;
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        const auto over = std::count_if(sorted.begin(), sorted.end(), [](double us) { return us > 50; });
        std::printf(
            "%s: %zu steps, per step median %.1f us, 90th %.1f us, worst %.1f us (%td over 50 us), "
            "%.3f allocations per step after warm-up, up to %d sub-steps\n",
            what, micros.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 9 / 10], sorted.back(),
            over, countedSteps ? double(allocations) / countedSteps : 0.0, maxSubsteps);
    }
};

template <typename Step>
void timeStep(StepStats& stats, int index, Step&& step, PhysicsWorld& w) {
    const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
    const auto t0 = std::chrono::steady_clock::now();
    step();
    const auto t1 = std::chrono::steady_clock::now();
    const std::uint64_t after = gAllocations.load(std::memory_order_relaxed);
    stats.micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    stats.maxSubsteps = std::max(stats.maxSubsteps, w.lastSubsteps());
    if (index >= 5) {
        stats.allocations += after - before;
        ++stats.countedSteps;
    }
}

StepStats gBreak, gIdle;

void BM_BreakUntilRest(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Table table;
        gBreak = {};
        // Full power along the aim at the apex ball, a touch off centre.
        table.balls[15]->setVelocity({40, 0, 0.05f});
        state.ResumeTiming();
        int steps = 0;
        for (; steps < 5000 && !(steps > 0 && table.atRest()); ++steps)
            timeStep(
                gBreak, steps, [&] { table.stepLikeTheGame(); }, table.world());
        state.counters["steps"] = steps;
    }
}
BENCHMARK(BM_BreakUntilRest)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleRack30s(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Table table;
        gIdle = {};
        state.ResumeTiming();
        std::size_t persists = 0;
        for (int steps = 0; steps < 1500; ++steps) {
            timeStep(
                gIdle, steps, [&] { table.stepLikeTheGame(); }, table.world());
            persists +=
                std::count_if(table.world().reports().begin(), table.world().reports().end(),
                              [](const PhysicsReport& r) { return r.kind == ReportKind::ContactPersist; });
        }
        state.counters["persist_reports"] = double(persists);
    }
}
BENCHMARK(BM_IdleRack30s)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AimSweepLengthOfTable(benchmark::State& state) {
    // The aim object on the cue ball, swept toward the rack: the cue ball and the bed are started in.
    Table table;
    const BodyId aim = table.aim->id();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        auto hit = table.world().sweep(aim, {1, 0, 0}, 100);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs_per_sweep"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AimSweepLengthOfTable)->Unit(benchmark::kMicrosecond);

void BM_AimSweepTestWithPoseSync(benchmark::State& state) {
    // The same through the component, which first pushes moved objects' poses to the world.
    Table table;
    for (auto _ : state) benchmark::DoNotOptimize(table.aim->sweepTest({1, 0, 0}, 100));
}
BENCHMARK(BM_AimSweepTestWithPoseSync)->Unit(benchmark::kMicrosecond);

void BM_AimSweepAlongTheRail(benchmark::State& state) {
    // Along the front cushion: the long way past the side pocket to the corner.
    Table table;
    table.aim->transform().setPosition({-7.68f, 6.04f, 3.55f - 0.26f});
    for (auto _ : state) benchmark::DoNotOptimize(table.aim->sweepTest({1, 0, 0}, 100));
}
BENCHMARK(BM_AimSweepAlongTheRail)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    {
        Table t;
        std::printf("table: %zu balls, %d solid static shapes (and its triggers)\n", t.balls.size(),
                    Table::staticShapes(*t.engine.find("Table")));
    }
    gBreak.print("break until rest");
    gIdle.print("idle rack 30 s");
    return 0;
}

// The pool table with every rule of its balls, cue ball and rail, on scene "Pool": a full-power break until
// every ball and the rail rest (steps, time per step, allocations per step), the same break a hundred times
// (final poses and pot order must match bit for bit), a cue ball resting on a cushion for 30 s (its
// contact lists' size and allocations per step after the first second), the aiming guide's DrawLine() at
// rest, and a frame at rest with the guide drawn and one rolling with its physics steps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Facilities.h"
#include "lobby/LobbyComponents.h"
#include "pool/Constant.h"
#include "pool/CueBall.h"
#include "pool/DrawLineHandler.h"
#include "pool/GamePlayController.h"
#include "pool/PoolComponents.h"
#include "shell/ShellComponents.h"

#include "CountedAllocations.h"

namespace {

using engine::Vec3;

// Scene "Pool" on a manual clock whose frames last one physics step each.
struct Table {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;

    Table() {
        static const bool registered = [] {
            engine::Physics::registerComponents();
            RegisterShellComponents();
            RegisterLobbyComponents();
            RegisterPoolComponents();
            return true;
        }();
        (void)registered;
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(s);
        facilities = std::make_unique<engine::Facilities>(*engine);
        clock = std::make_unique<engine::ManualClock>(*engine);
        engine::Random::shared() = engine::Random(7);
        if (!engine->loadSceneNow("Pool").empty()) std::abort();
        frame();
    }
    ~Table() {
        facilities.reset();
        clock.reset();
        engine.reset();
    }
    void frame() { clock->advanceFrames(1, engine->time().fixedDelta()); }
    GamePlayController& gp() { return *GamePlayController::Inst; }
    void breakAtFullPower() {
        static const std::string kApex = "1";
        CueBall& cue = *CueBall::Inst;
        Vec3 dir = engine->find(kApex)->transform().position() - cue.transform().position();
        dir.y = 0;
        gp().OnHitCueCollisionName = kApex;
        gp().onSickSliderUpCueBallToOtherBallDir = dir.normalized();
        gp().SetBallsToIsTrigger(true);
        cue.body->addVelocityChange(dir.normalized() * Constant::Inst->StickForceFactor_Ball);
    }
};

void Report(const char* what, std::vector<double> us, double allocsPerStep) {
    std::sort(us.begin(), us.end());
    std::printf("%s: %zu steps, per step median %.1f us, worst %.1f us, %.3f allocations per step\n", what,
                us.size(), us[us.size() / 2], us.back(), allocsPerStep);
}

// The slowest steps, with their number and their allocations, to tell a first-time cost from a recurring one.
void ReportSlowest(const std::vector<double>& us, const std::vector<std::uint64_t>& allocs, std::size_t n) {
    std::vector<std::size_t> order(us.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    n = std::min(n, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](std::size_t a, std::size_t b) { return us[a] > us[b]; });
    std::printf("  slowest steps:");
    for (std::size_t k = 0; k < n; ++k)
        std::printf(" #%zu %.0f us (%llu allocs)", order[k], us[order[k]],
                    static_cast<unsigned long long>(allocs[order[k]]));
    std::printf("\n");
}

void BM_PoolBreakUntilRest(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Table t;
        t.breakAtFullPower();
        state.ResumeTiming();
        std::vector<double> us;
        std::vector<std::uint64_t> stepAllocs;
        us.reserve(20000);
        stepAllocs.reserve(20000);
        std::uint64_t allocs = 0;
        int counted = 0;
        for (int step = 0; step < 20000 && !(step > 0 && t.gp().IsTableAtRest()); ++step) {
            const std::uint64_t before = gAllocations.load();
            const auto t0 = std::chrono::steady_clock::now();
            t.frame();
            us.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            stepAllocs.push_back(gAllocations.load() - before);
            if (step >= 50) {
                allocs += gAllocations.load() - before;
                ++counted;
            }
        }
        state.PauseTiming();
        Report("break until rest", us, counted ? double(allocs) / counted : 0);
        ReportSlowest(us, stepAllocs, 6);
        state.counters["steps"] = double(us.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PoolBreakUntilRest)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PoolBreakHundredTimesSameEnd(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<float> first;
        std::vector<std::string> firstOrder;
        int differing = 0;
        for (int run = 0; run < 100; ++run) {
            Table t;
            t.breakAtFullPower();
            for (int step = 0; step < 20000 && !(step > 0 && t.gp().IsTableAtRest()); ++step) t.frame();
            std::vector<float> poses;
            for (int i = 1; i <= 15; ++i) {
                const Vec3 p = t.engine->find(std::to_string(i))->transform().position();
                poses.insert(poses.end(), {p.x, p.y, p.z});
            }
            std::vector<std::string> order;
            for (auto* o : t.gp().AllPotedBall_List) order.push_back(o->name());
            if (run == 0) {
                first = poses;
                firstOrder = order;
            } else if (poses != first || order != firstOrder) {
                ++differing;
            }
        }
        std::printf("100 breaks: %d ended differently from the first\n", differing);
        state.counters["differing_runs"] = differing;
    }
}
BENCHMARK(BM_PoolBreakHundredTimesSameEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PoolCueBallOnACushion30s(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Table t;
        CueBall& cue = *CueBall::Inst;
        // At rest against the bottom cushion (its face at z 3.55).
        cue.transform().setPosition({-5.5f, 6.04f, 3.3f});
        state.ResumeTiming();
        std::uint64_t allocs = 0;
        int counted = 0;
        for (int step = 0; step < 1500; ++step) {
            const std::uint64_t before = gAllocations.load();
            t.frame();
            if (step >= 50) {
                allocs += gAllocations.load() - before;
                ++counted;
            }
        }
        state.PauseTiming();
        const std::size_t bytes =
            (cue.CueBallColliderObjs.capacity() + cue.CueBallCollisionStayObjs.capacity()) *
            sizeof(engine::SceneObject*);
        std::printf(
            "cue ball on a cushion 30 s: %zu stay entries, lists %.1f KiB, %.3f allocations per step\n",
            cue.CueBallCollisionStayObjs.size(), bytes / 1024.0, double(allocs) / counted);
        state.counters["list_KiB"] = bytes / 1024.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PoolCueBallOnACushion30s)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

void BM_PoolDrawLineAtRest(benchmark::State& state) {
    Table t;
    for (int i = 0; i < 5; ++i) t.frame();
    DrawLineHandler& guide = *DrawLineHandler::Inst;
    std::uint64_t allocs = 0, calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load();
        guide.DrawLine();
        allocs += gAllocations.load() - before;
        ++calls;
    }
    state.counters["allocs_per_call"] = calls ? double(allocs) / double(calls) : 0;
}
BENCHMARK(BM_PoolDrawLineAtRest)->Unit(benchmark::kMicrosecond);

// A frame of the 60-per-second clock (the physics steps it holds included), at rest with the guide drawn.
void BM_PoolFrameAtRestWithGuide(benchmark::State& state) {
    Table t;
    for (int i = 0; i < 5; ++i) t.frame();
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        t.clock->advanceFrames(1);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["worst_us"] = us.back();
}
BENCHMARK(BM_PoolFrameAtRestWithGuide)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same while the break rolls.
void BM_PoolFrameRolling(benchmark::State& state) {
    Table t;
    for (int i = 0; i < 5; ++i) t.frame();
    t.breakAtFullPower();
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        t.clock->advanceFrames(1);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["worst_us"] = us.back();
}
BENCHMARK(BM_PoolFrameRolling)->Unit(benchmark::kMicrosecond)->Iterations(120);

BENCHMARK_MAIN();

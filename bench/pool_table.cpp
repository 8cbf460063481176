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
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <time.h>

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

// The sixteen balls ("1".."15", then "CueBall"), looked up once.
std::vector<engine::SceneObject*> BallObjects(Table& t) {
    std::vector<engine::SceneObject*> out;
    for (int i = 1; i <= 15; ++i) out.push_back(t.engine->find(std::to_string(i)));
    out.push_back(t.engine->find("CueBall"));
    return out;
}

// Folds every ball's position and rotation, bit for bit, into a digest of the whole path of the break.
std::uint64_t FoldPoses(std::uint64_t h, const std::vector<engine::SceneObject*>& balls) {
    auto fold = [&h](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const engine::SceneObject* b : balls) {
        const Vec3 p = b->transform().position();
        const engine::Quaternion q = b->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) fold(f);
    }
    return h;
}

// The end of a break as exact hex floats (each ball's position) and the pot order, for comparing builds.
void PrintEnd(Table& t, const std::vector<engine::SceneObject*>& balls) {
    std::printf("  end poses:");
    for (const engine::SceneObject* b : balls) {
        const Vec3 p = b->transform().position();
        std::printf(" %s=(%a,%a,%a)", b->name().c_str(), p.x, p.y, p.z);
    }
    std::printf("\n  pot order:");
    for (auto* o : t.gp().AllPotedBall_List) std::printf(" %s", o->name().c_str());
    std::printf("\n");
}

void Report(const char* what, std::vector<double> us, double allocsPerStep) {
    std::sort(us.begin(), us.end());
    std::printf("%s: %zu steps, per step median %.1f us, worst %.1f us, %.3f allocations per step\n", what,
                us.size(), us[us.size() / 2], us.back(), allocsPerStep);
}

// This thread's processor time in microseconds: unlike the wall clock, it leaves out the time the machine
// gave to other programs, so the slow steps it shows are the table's own.
double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// One physics step of the break, measured.
struct StepCost {
    double wallUs = 0;
    double cpuUs = 0;
    std::uint64_t allocs = 0;
    int substeps = 0;
};

// The slowest steps by processor time, with their number, wall time, sub-steps and allocations, to tell a
// first-time cost from a recurring one.
void ReportSlowest(const std::vector<StepCost>& steps, std::size_t n) {
    std::vector<std::size_t> order(steps.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    n = std::min(n, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](std::size_t a, std::size_t b) { return steps[a].cpuUs > steps[b].cpuUs; });
    std::printf("  slowest steps (processor time):");
    for (std::size_t k = 0; k < n; ++k) {
        const StepCost& c = steps[order[k]];
        std::printf(" #%zu %.0f us (wall %.0f, %d sub-steps, %llu allocs)", order[k], c.cpuUs, c.wallUs,
                    c.substeps, static_cast<unsigned long long>(c.allocs));
    }
    std::printf("\n");
}

void BM_PoolBreakUntilRest(benchmark::State& state) {
    // POOL_ALLOC_TRACE=1 writes the call stack of every allocation after step 50 to standard error.
    const bool traceAllocations = std::getenv("POOL_ALLOC_TRACE") != nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        Table t;
        t.breakAtFullPower();
        const std::vector<engine::SceneObject*> balls = BallObjects(t);
        engine::PhysicsWorld& world = engine::Physics::of(*t.engine)->world();
        std::uint64_t path = 14695981039346656037ull;
        state.ResumeTiming();
        std::vector<StepCost> steps;
        steps.reserve(20000);
        std::uint64_t allocs = 0;
        int counted = 0;
        for (int step = 0; step < 20000 && !(step > 0 && t.gp().IsTableAtRest()); ++step) {
            const bool trace = traceAllocations && step >= 50;
            if (trace) std::fprintf(stderr, "step %d\n", step);
            const std::uint64_t before = gAllocations.load();
            const double cpu0 = ThreadCpuUs();
            const auto t0 = std::chrono::steady_clock::now();
            gTraceAllocations = trace;
            t.frame();
            gTraceAllocations = false;
            const auto t1 = std::chrono::steady_clock::now();
            const double cpu1 = ThreadCpuUs();
            const std::uint64_t made = gAllocations.load() - before;
            steps.push_back({std::chrono::duration<double, std::micro>(t1 - t0).count(), cpu1 - cpu0, made,
                             world.lastSubsteps()});
            path = FoldPoses(path, balls);
            if (step >= 50) {
                allocs += made;
                ++counted;
            }
        }
        state.PauseTiming();
        std::vector<double> wall, cpu;
        for (const StepCost& c : steps) {
            wall.push_back(c.wallUs);
            cpu.push_back(c.cpuUs);
        }
        Report("break until rest", wall, counted ? double(allocs) / counted : 0);
        std::sort(cpu.begin(), cpu.end());
        std::printf("  processor time per step: median %.1f us, worst %.1f us\n", cpu[cpu.size() / 2],
                    cpu.back());
        ReportSlowest(steps, 6);
        // On this machine's build the digest is 37d9dea2dc54fb62: each sub-step is planned again after its
        // solve (a touching pair closing in no longer caps it beforehand), a pair within the touch slop but
        // not yet meeting is swept rather than left to the solve, and a sub-step cut short after its solve
        // keeps the gravity of the length it takes. Before those it was b4903ec5e15cbd35. A change that
        // keeps every result keeps the digest.
        std::printf("  path digest %016llx\n", static_cast<unsigned long long>(path));
        PrintEnd(t, balls);
        state.counters["steps"] = double(steps.size());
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

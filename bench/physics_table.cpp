// Physics on a pool table: a full-power break until every ball rests, a 30 s idle rack, and the aim sweep
// the length of the table. Prints steps, time per step (median, worst) and allocations per step.
//
// The table: playing area x -8.68..9.35, z -5.55..3.55, ball centres at y 6.04 (radius 0.25), six rail
// cushions, twelve jaws, six pocket triggers and floors, the bed and a ball-return rail: 35 static shapes.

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

#include "engine/physics/PhysicsWorld.h"

// --- Allocation counting -----------------------------------------------------------------------------------

namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* countedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void release(void* p) noexcept {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

using namespace engine;

namespace {

constexpr float kY = 6.04f;
constexpr float kR = 0.25f;
constexpr float kLeft = -8.68f, kRight = 9.35f, kBack = -5.55f, kFront = 3.55f;
constexpr float kMidX = (kLeft + kRight) / 2;
constexpr int kPocketLayer = 1;

Quaternion yaw(float degrees) {
    const float h = degrees * 3.14159265f / 360;
    return {0, std::sin(h), 0, std::cos(h)};
}

ColliderId box(PhysicsWorld& w, Vec3 at, Vec3 half, const char* tag, bool trigger = false,
               Quaternion rot = {}) {
    ColliderDesc d;
    d.shape = ShapeKind::Box;
    d.position = at;
    d.rotation = rot;
    d.halfExtents = half;
    d.tag = tag;
    d.trigger = trigger;
    d.restitution = 0.8f;
    d.friction = 0.2f;
    d.layer = trigger ? kPocketLayer : 0;
    return w.createCollider(d);
}

struct Table {
    PhysicsWorld world;
    std::vector<BodyId> balls;  // "1".."15", then "CueBall"
    BodyId aim;
    int staticShapes = 0;

    Table() {
        PhysicsWorld& w = world;
        const float top = kY - kR;
        box(w, {kMidX, top - 0.5f, (kBack + kFront) / 2}, {(kRight - kLeft) / 2, 0.5f, (kFront - kBack) / 2},
            "base");
        // Cushions: two on each long side (split by the side pockets), one on each short side.
        const float gapCorner = 0.6f, gapSide = 0.55f, t = 0.25f, h = 0.3f;
        const float longHalf = ((kMidX - gapSide) - (kLeft + gapCorner)) / 2;
        for (float z : {kFront + t, kBack - t})
            for (float cx : {kLeft + gapCorner + longHalf, kMidX + gapSide + longHalf})
                box(w, {cx, kY, z}, {longHalf, h, t}, "border");
        const float shortHalf = ((kFront - gapCorner) - (kBack + gapCorner)) / 2;
        for (float x : {kLeft - t, kRight + t})
            box(w, {x, kY, (kBack + kFront) / 2}, {t, h, shortHalf}, "border");
        // Pockets: jaws at both cushion ends, the opening trigger and the floor.
        struct Pocket {
            float x, z;
            bool corner;
        };
        const std::array<Pocket, 6> pockets{{{kLeft, kBack, true},
                                             {kLeft, kFront, true},
                                             {kRight, kBack, true},
                                             {kRight, kFront, true},
                                             {kMidX, kBack, false},
                                             {kMidX, kFront, false}}};
        for (const Pocket& p : pockets) {
            const float sx = p.x < kMidX ? -1.0f : 1.0f, sz = p.z < 0 ? -1.0f : 1.0f;
            if (p.corner) {
                box(w, {p.x - sx * gapCorner, kY, p.z + sz * 0.25f}, {0.3f, h, 0.08f}, "Corner", false,
                    yaw(sx * sz * 45));
                box(w, {p.x + sx * 0.25f, kY, p.z - sz * gapCorner}, {0.08f, h, 0.3f}, "Corner", false,
                    yaw(sx * sz * 45));
            } else {
                for (float side : {-1.0f, 1.0f})
                    box(w, {p.x + side * gapSide, kY, p.z + sz * 0.25f}, {0.08f, h, 0.3f}, "Corner", false,
                        yaw(side * sz * 20));
            }
            box(w, {p.x + (p.corner ? sx * 0.2f : 0), kY, p.z + sz * 0.2f}, {0.4f, h, 0.4f}, "goal", true);
            box(w, {p.x, kY - 1.5f, p.z + sz * 0.2f}, {0.6f, 0.1f, 0.6f}, "goalbottom");
        }
        // The ball-return rail beside the table and its counter.
        box(w, {kRight + 1.5f, kY - 3, kBack - 2}, {0.3f, 0.3f, 0.3f}, "grillturn");
        box(w, {kLeft, kY - 3, kBack - 2}, {0.3f, 0.3f, 0.3f}, "grillend");
        box(w, {0, kY - 3, kBack - 2}, {0.3f, 0.3f, 0.3f}, "GrillCounter", true);
        staticShapes = 1 + 6 + 12 + 6 + 6 + 3;

        // The rack: apex on the foot spot, rows 0.525 apart, balls 0.6 apart; the 8 in the middle.
        const std::array<int, 15> order{1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
        std::array<Vec3, 16> at{};
        for (int row = 0, k = 0; row < 5; ++row)
            for (int j = 0; j <= row; ++j, ++k)
                at[order[k] - 1] = {4.85f + 0.525f * row, kY, -1 + 0.6f * (j - row / 2.0f)};
        at[15] = {-5.5f, kY, -1};
        for (const Vec3& p : at) balls.push_back(ball(p, 0));
        aim = ball(at[15], 2);
        world.setKinematic(aim, true);
        world.setTrigger(world.colliderOf(aim), true);
    }

    BodyId ball(Vec3 p, int layer) {
        ColliderDesc c;
        c.radius = kR;
        c.position = p;
        c.restitution = 0.95f;
        c.friction = 0.05f;
        c.tag = layer == 0 ? "ball" : "aim";
        c.layer = layer;
        BodyDesc b;
        b.position = p;
        b.useGravity = false;
        b.freezeY = true;
        b.continuous = true;
        b.linearDamping = 0.5f;
        b.angularDamping = 0.5f;
        const BodyId id = world.createBody(b);
        world.attach(world.createCollider(c), id);
        return id;
    }

    /// What the game does each step: balls slower than 0.5 stop; a potted ball is parked off the table.
    void stepLikeTheGame() {
        for (BodyId b : balls)
            if (world.velocity(b).magnitude() < 0.5f) {
                world.setVelocity(b, {});
                world.setAngularVelocity(b, {});
            }
        world.simulate();
        for (const PhysicsReport& r : world.reports())
            if (r.kind == ReportKind::TriggerEnter && world.tag(r.other) == "goal" &&
                world.tag(r.self) == "ball") {
                world.setKinematic(r.selfBody, true);
                world.setPosition(r.selfBody, {world.position(r.selfBody).x, kY + 50, 0});
            }
    }

    bool atRest() const {
        return std::all_of(balls.begin(), balls.end(),
                           [&](BodyId b) { return world.velocity(b).magnitude() == 0; });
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
        table.world.setVelocity(table.balls[15], {40, 0, 0.02f});
        state.ResumeTiming();
        int steps = 0;
        for (; steps < 5000 && !(steps > 0 && table.atRest()); ++steps)
            timeStep(
                gBreak, steps, [&] { table.stepLikeTheGame(); }, table.world);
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
                gIdle, steps, [&] { table.stepLikeTheGame(); }, table.world);
            persists +=
                std::count_if(table.world.reports().begin(), table.world.reports().end(),
                              [](const PhysicsReport& r) { return r.kind == ReportKind::ContactPersist; });
        }
        state.counters["persist_reports"] = double(persists);
    }
}
BENCHMARK(BM_IdleRack30s)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AimSweepLengthOfTable(benchmark::State& state) {
    Table table;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        auto hit = table.world.sweep(table.aim, {1, 0, 0}, 100);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs_per_sweep"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AimSweepLengthOfTable)->Unit(benchmark::kMicrosecond);

void BM_AimSweepAlongTheRail(benchmark::State& state) {
    // Along the front cushion: the long way with nothing but the cushions and pockets in reach.
    Table table;
    table.world.setPosition(table.aim, {kLeft + 1, kY, kFront - kR - 0.01f});
    for (auto _ : state) benchmark::DoNotOptimize(table.world.sweep(table.aim, {1, 0, 0}, 100));
}
BENCHMARK(BM_AimSweepAlongTheRail)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    {
        Table t;
        std::printf("table: %zu balls, %d static shapes\n", t.balls.size(), t.staticShapes);
    }
    gBreak.print("break until rest");
    gIdle.print("idle rack 30 s");
    return 0;
}

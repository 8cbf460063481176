// Drawing on the CPU at 1920 x 1080: the rummy lobby screen as the runner shows it (scene "RumyyDashboard"
// with the app's components), every frame. Goals: median under 8 ms, worst under 16 ms, no allocation per
// frame once running (the run fails otherwise). Beside it, the same scene's frame loop without drawing:
// the headless loop, which drawing leaves alone (compare bench_core_frame in the same run).
// The six-seat rummy table comes when the table screen lands.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Facilities.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Every allocation of the process is counted: the global operators, over malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

struct Lobby {
    Lobby() {
        static const bool registered = [] {
            engine::Physics::registerComponents();
            ventro::registerSubsystems();
            return true;
        }();
        (void)registered;
        engine::Screen::reset();  // 1920 x 1080, landscape
        ok = e.loadSceneNow("RumyyDashboard").empty();
        for (int i = 0; i < 10; ++i) e.runFrame(1 / 60.0);
    }
    static engine::Engine::Settings settings() {
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        return s;
    }
    engine::Engine e{settings()};
    engine::Facilities f{e};
    bool ok = false;
};

void report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

void LobbyDrawn1920x1080(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.ok) return state.SkipWithError("the lobby scene did not load");
    engine::SceneRenderer renderer(lobby.e, VENTRO_ASSETS_DIR);
    engine::Picture picture;
    for (int i = 0; i < 3; ++i) renderer.draw(picture, 1920, 1080);  // fills the glyph and picture caches
    std::vector<double> ms;
    ms.reserve(100000);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        const auto t0 = std::chrono::steady_clock::now();
        renderer.draw(picture, 1920, 1080);
        const auto t1 = std::chrono::steady_clock::now();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(picture.data());
        if (ms.size() < ms.capacity())
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    report(state, ms);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    if (allocations > 0) state.SkipWithError("drawing allocated once running");
}
BENCHMARK(LobbyDrawn1920x1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void LobbyFrameHeadless(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.ok) return state.SkipWithError("the lobby scene did not load");
    for (auto _ : state) lobby.e.runFrame(1 / 60.0);
}
BENCHMARK(LobbyFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

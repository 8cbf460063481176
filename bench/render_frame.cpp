// Drawing on the CPU at 1920 x 1080, every frame: the rummy lobby screen as the runner shows it (scene
// "RumyyDashboard" with the app's components) and a six-seat rummy table mid-deal (scene "Rummy": six players
// seated, the wild-card indicator, the open deck and the player's thirteen cards sorted into labelled
// groups, drawn by the table's drawers). Goals: median under 8 ms, worst under 16 ms, no allocation per frame
// once running (the run fails otherwise). Beside them, the same scenes' frame loops without drawing: the
// headless loop, which drawing leaves alone (compare bench_core_frame in the same run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "AppOnClock.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/device/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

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

struct Lobby : benchapp::App {
    Lobby() : App(nullptr) {
        engine::Screen::reset();  // 1920 x 1080, landscape
        ok = engine->loadSceneNow("RumyyDashboard").empty();
        for (int i = 0; i < 10; ++i) engine->runFrame(1 / 60.0);
    }
    bool ok = false;
};

/// Scene "Rummy" on a manual clock: a six-seat table with the player at seat 3, the deal of "SDC" and "SMC"
/// played to its end and the hand sorted.
struct Table : benchapp::App {
    Table() : App(nullptr) {
        engine::Screen::reset();
        ok = engine->loadSceneNow("Rummy").empty();
        if (!ok) return;
        engine::SceneObject* shared = engine->createObject("Shared");
        shared->addComponent<GS>()->_userData.Id = "u-3";
        RummyPlayingManager* model = shared->addComponent<RummyPlayingManager>();
        clock->advanceFrames(2);
        if (!PlayingController::Inst || !CardManager::Inst) {
            ok = false;
            return;
        }
        model->_TableData.MaximumSeatOnTable = 6;
        model->_TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
        model->_MyData.seatIndex = 3;
        static const char* kNames[] = {"Ravi", "Meena", "Kabir", "Asha", "Dev", "Noor"};
        engine::Json pi = engine::Json::array();
        for (int si = 0; si < 6; ++si) {
            pi.push_back(benchapp::TablePlayer(si, kNames[si]));
        }
        model->AllUserOnTableData = pi;
        PlayingController::Inst->SetAndShowOnTable();
        PlayingController::Inst->SetOtherPlayerSitPositionBasedOnMySeatInsex();
        CardManager::Inst->SetWildCardAndOpenDeck(
            engine::Json::parse(R"({"wildCard":"k-7-2","tCard":"f-9-1"})"));
        PlayingController::Inst->SetCardAndStartGame(engine::Json::parse(
            R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
            R"("k-11-1","f-4-1","l-9-1"]})"));
        for (int i = 0; i < 60 * 8 && model->_TableData.TableStatus != "CardsDealt"; ++i)
            clock->advanceFrames(1);
        clock->advanceFrames(60 * 6);  // the dealing animation's cards are gone
        CardManager::Inst->OnClickShortButton();
        clock->advanceFrames(60);
        ok = CardManager::Inst->Cards().size() >= 13;
    }
    bool ok = false;
};

void report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

void drawFrames(benchmark::State& state, engine::Engine& e) {
    engine::SceneRenderer renderer(e, VENTRO_ASSETS_DIR);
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

void LobbyDrawn1920x1080(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.ok) return state.SkipWithError("the lobby scene did not load");
    drawFrames(state, *lobby.engine);
}
BENCHMARK(LobbyDrawn1920x1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void LobbyFrameHeadless(benchmark::State& state) {
    Lobby lobby;
    if (!lobby.ok) return state.SkipWithError("the lobby scene did not load");
    for (auto _ : state) lobby.engine->runFrame(1 / 60.0);
}
BENCHMARK(LobbyFrameHeadless)->Unit(benchmark::kMicrosecond);

void SixSeatTableDrawn1920x1080(benchmark::State& state) {
    Table table;
    if (!table.ok) return state.SkipWithError("the rummy table was not dealt");
    drawFrames(state, *table.engine);
}
BENCHMARK(SixSeatTableDrawn1920x1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void SixSeatTableFrameHeadless(benchmark::State& state) {
    Table table;
    if (!table.ok) return state.SkipWithError("the rummy table was not dealt");
    for (auto _ : state) table.clock->advanceFrames(1);
}
BENCHMARK(SixSeatTableFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

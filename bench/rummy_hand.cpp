// The rummy hand on the real scene "Rummy", joined as the app joins a table: the lobby signed in, the link
// on a client the benchmark plays, "RMGTI" for a six-seat table with five others, then "SDC" and "SMC".
//   RummyCardArrangement  CardManager::CardArrangement() of a 14-card hand in five groups, the player's
//                         own order each time (groups in class order, 14 card moves, labels rebuilt,
//                         score, "SCD" built and handed to the link). Goals: median under 100 us, p99
//                         under 250 us; heap allocations per call reported.
//   RummySixSeatDeal      the deal's animation, each frame timed from "SMC" until the last throw-away card
//                         is gone. Goals: median under 100 us, worst frame under 1 ms; every throw-away
//                         card gone 5 s after it was made.
// Each prints a summary line; the frames between two layouts run untimed. Frames are timed by the wall
// clock and by the thread's CPU time, which leaves out the time a loaded machine gives to others.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "RummyBenchApp.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"

namespace {

using engine::Json;
using rummybench::App;
using rummybench::quantile;
using rummybench::threadCpuUs;
using Clock = std::chrono::steady_clock;

constexpr const char* kDeal =
    R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
    R"("k-11-1","f-4-1","l-9-1"]})";
/// The hand after a pick: the deal and "k-9-1" on the extra card.
constexpr const char* kFourteen =
    R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1","f-5-1","l-7-1","c-2-2",)"
    R"("k-11-1","f-4-1","l-9-1","k-9-1"]})";

App& app() {
    static App* a = new App("rummy_hand");  // lives until the process ends, as the app's own run does
    return *a;
}

// ---- The six-seat deal ----

/// Every throw-away card seen: made (first seen) and gone (its handle dead), in game seconds.
struct ThrowAways {
    struct Card {
        engine::Handle<engine::SceneObject> object;
        const engine::SceneObject* address = nullptr;
        double made = 0;
        double gone = -1;
    };
    std::vector<Card> cards;

    void scan(double now) {
        for (Card& c : cards) {
            if (c.gone < 0 && !c.object) c.gone = now;
        }
        PlayingController& t = *PlayingController::Inst;
        std::vector<engine::SceneObject*> parents{t.closeCard.get()};
        for (const auto& seat : t.playerList) {
            if (seat) parents.push_back(&seat->object());
        }
        for (engine::SceneObject* parent : parents) {
            if (!parent) continue;
            for (engine::SceneObject* o : parent->children()) {
                if (!o->alive() || o->name() != "dealCardPrefab") continue;
                const bool known = std::any_of(cards.begin(), cards.end(),
                                               [&](const Card& c) { return c.gone < 0 && c.address == o; });
                if (!known) cards.push_back({engine::Handle<engine::SceneObject>(o), o, now});
            }
        }
    }
    std::size_t alive() const {
        return static_cast<std::size_t>(
            std::count_if(cards.begin(), cards.end(), [](const Card& c) { return c.gone < 0; }));
    }
};

void BM_RummySixSeatDeal(benchmark::State& state) {
    App& a = app();
    std::vector<double> all, allCpu;
    double worstAll = 0, worstCpu = 0;
    int deal = 0;
    for (auto _ : state) {
        ++deal;
        a.event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
        a.frames(1);
        ThrowAways seen;
        std::vector<double> us, cpu;
        const std::uint64_t allocsBefore = gAllocations.load();
        a.event("SMC", kDeal);
        // The animation: until the hand is dealt and every throw-away card made is gone (at most 12 s).
        const double end = a.now() + 12;
        bool done = false;
        while (!done && a.now() < end) {
            const auto t0 = Clock::now();
            const double c0 = threadCpuUs();
            a.frames(1);
            cpu.push_back(threadCpuUs() - c0);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            state.PauseTiming();
            seen.scan(a.now());
            done = a.dealt() && !seen.cards.empty() && seen.alive() == 0;
            state.ResumeTiming();
        }
        const std::uint64_t allocs = gAllocations.load() - allocsBefore;
        state.PauseTiming();
        double longest = 0;
        std::size_t late = 0;
        constexpr double kFrame = 1.0 / 60;
        for (const auto& c : seen.cards) {
            const double life = (c.gone < 0 ? a.now() : c.gone) - c.made;
            longest = std::max(longest, life);
            // Seen at the end of the frame it was made in and of the frame it was gone in.
            if (c.gone < 0 || life > 5 + kFrame + 1e-6) ++late;
        }
        std::sort(us.begin(), us.end());
        std::sort(cpu.begin(), cpu.end());
        worstAll = std::max(worstAll, us.empty() ? 0 : us.back());
        worstCpu = std::max(worstCpu, cpu.empty() ? 0 : cpu.back());
        all.insert(all.end(), us.begin(), us.end());
        allCpu.insert(allCpu.end(), cpu.begin(), cpu.end());
        std::printf(
            "six-seat deal %d: %zu frames, frame median %.1f us, 99th %.1f us, worst %.1f us (on the CPU: "
            "median %.1f us, worst %.1f us), %.1f allocations per frame; %zu throw-away cards, longest "
            "lived %.3f s, %zu not gone 5 s after made%s\n",
            deal, us.size(), quantile(us, 0.5), quantile(us, 0.99), us.empty() ? 0 : us.back(),
            quantile(cpu, 0.5), cpu.empty() ? 0 : cpu.back(),
            us.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(us.size()), seen.cards.size(),
            longest, late, done ? "" : " (the animation did not end in 12 s)");
        if (!done || late) state.SkipWithError("a throw-away card outlived 5 s");
        a.frames(30);
        state.ResumeTiming();
    }
    std::sort(all.begin(), all.end());
    std::sort(allCpu.begin(), allCpu.end());
    std::printf(
        "six-seat deal, all %zu frames: median %.1f us, worst %.1f us; on the CPU median %.1f us, worst "
        "%.1f us (goals: median < 100 us, worst < 1000 us)\n",
        all.size(), quantile(all, 0.5), worstAll, quantile(allCpu, 0.5), worstCpu);
    state.counters["worst_cpu_us"] = worstCpu;
    state.counters["median_us"] = quantile(all, 0.5);
    state.counters["worst_us"] = worstAll;
}
BENCHMARK(BM_RummySixSeatDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- CardArrangement of a 14-card hand ----

/// Two layouts of the 14 cards as the player left them (indices into CardManager::Cards()): the class
/// order moves groups in both.
const std::vector<std::vector<int>> kLayouts[2] = {
    {{8, 4}, {3, 12, 13}, {5, 10, 0}, {2, 9, 6}, {1, 11, 7}},
    {{1, 11, 7, 4}, {2, 9}, {5, 10, 0, 13}, {3, 12, 6}, {8}},
};

void BM_RummyCardArrangement(benchmark::State& state) {
    App& a = app();
    if (!a.dealt()) {
        a.event("SDC", R"({"wildCard":"k-7-2","tCard":"f-9-1"})");
        a.event("SMC", kDeal);
        a.must(a.runUntil([&a] { return a.dealt(); }, 12), "the hand was not dealt");
        a.frames(30);
    }
    CardManager& hand = *CardManager::Inst;
    a.must(hand.SetMyCardData(Json::parse(kFourteen)), "the 14 cards do not read");
    hand.SetThirteenCard();
    const std::vector<CardController*> cards = hand.Cards();
    a.must(cards.size() == 14, "the hand has no 14 card objects");
    auto layOut = [&](int which) {
        hand.card_group_list.clear();
        for (const auto& g : kLayouts[which]) {
            CardManager::Group& group = hand.card_group_list.emplace_back();
            for (int i : g) group.emplace_back(cards[static_cast<std::size_t>(i)]);
        }
    };
    std::vector<double> us;
    std::uint64_t allocs = 0;
    const long scdBefore = a.link->scd;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.frames(13);  // the last layout's moves and its 0.2 s of ignored input are over
        layOut(n++ % 2);
        const std::uint64_t before = gAllocations.load();
        const auto t0 = Clock::now();
        state.ResumeTiming();
        hand.CardArrangement();
        const auto t1 = Clock::now();
        allocs += gAllocations.load() - before;
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const long reports = a.link->scd - scdBefore;
    std::sort(us.begin(), us.end());
    std::printf(
        "CardArrangement, 14 cards in 5 groups: %zu calls, median %.1f us, 99th %.1f us, worst %.1f us, "
        "%.1f allocations per call, %ld \"SCD\" handed to the link (goals: median < 100 us, 99th < 250 us)\n",
        us.size(), quantile(us, 0.5), quantile(us, 0.99), us.empty() ? 0 : us.back(),
        us.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(us.size()), reports);
    if (reports != static_cast<long>(us.size())) state.SkipWithError("not one \"SCD\" per layout");
    state.counters["median_us"] = quantile(us, 0.5);
    state.counters["p99_us"] = quantile(us, 0.99);
    state.counters["allocs_per_call"] =
        us.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(us.size());
}
BENCHMARK(BM_RummyCardArrangement)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();

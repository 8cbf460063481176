// The account screens on the real scene "GameSelection": a support conversation ("GFM") of 100, 500 and
// 2,000 messages shown (the frame that builds the bubbles and the end-of-frame layout that places them);
// a friends list of 1,000 rows rebuilt from its answer; one row click fanned out to 1,000 listening rows.
// Goals: 500 bubbles under 10 ms, time linear in the count; a 1,000-row rebuild under 10 ms with no growth
// over rebuilds; a click over 1,000 rows under 50 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppOnClock.h"
#include "CountedAllocations.h"
#include "Modules.h"
#include "account/FindFriend.h"
#include "account/UserSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/UiSystem.h"
#include "shell/GS.h"

namespace {

struct Lobby : benchapp::App {
    Lobby() : App("GameSelection") {
        engine->createObject("Shared")->addComponent<GS>()->_userData.Id = "u-0";
        clock->advanceFrames(2);
    }
};

engine::Json conversation(int n) {
    engine::Json msg = engine::Json::array();
    for (int i = 0; i < n; ++i)
        msg.push_back({{"message", "Message number " + std::to_string(i) + " about a deposit"},
                       {"from", i % 2 ? "admin" : "user"}});
    return {{"msg", msg}};
}

// One iteration: the answer, the frame that makes the bubbles, the frame whose end lays them out.
void BM_SupportConversation(benchmark::State& state) {
    Lobby l;
    const engine::Json data = conversation(static_cast<int>(state.range(0)));
    UserSupport& screen = *UserSupport::Inst;
    engine::UiSystem* ui = engine::UiSystem::of(l.engine.get());
    if (!ui) {
        state.SkipWithError("no UI on the engine");
        return;
    }
    const engine::LayoutSystem& layout = ui->layout();
    std::uint64_t allocations = 0;
    const std::uint64_t passesBefore = layout.passes();
    const std::uint64_t walkedBefore = layout.objectsWalked();
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load();
        screen.OnReceiveUserSupport(data);
        l.clock->advanceFrames(1);
        allocations += gAllocations.load() - before;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    // One frame an iteration.
    state.counters["layout_passes_per_frame"] =
        benchmark::Counter(static_cast<double>(layout.passes() - passesBefore) / state.iterations());
    // Flat when the layout's work per bubble does not grow with the conversation.
    state.counters["layout_objects_per_bubble"] =
        benchmark::Counter(static_cast<double>(layout.objectsWalked() - walkedBefore) /
                           (static_cast<double>(state.iterations()) * static_cast<double>(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SupportConversation)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

engine::Json players(int n) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back(
            {{"un", "Player " + std::to_string(i)}, {"_id", "u-" + std::to_string(i)}, {"pp", "3"}});
    return list;
}

// Ten rebuilds of 1,000 rows (each rebuild replaces the rows of the one before, destroyed at frame end).
void BM_FriendsListRebuild(benchmark::State& state) {
    Lobby l;
    const engine::Json data = players(1000);
    FindFriend& screen = *FindFriend::Inst;
    std::size_t objects = 0;
    for (auto _ : state) {
        for (int r = 0; r < 10; ++r) {
            screen.OnReceveSearchFriendData(data);
            l.clock->advanceFrames(1);
        }
        objects = l.engine->graph().objectCount();
    }
    state.counters["objects_after"] = benchmark::Counter(static_cast<double>(objects));
}
BENCHMARK(BM_FriendsListRebuild)->Unit(benchmark::kMillisecond);

// One row's click raised to 1,000 live rows; one of them matches and sends (no link: dropped).
void BM_RowClickFanOut(benchmark::State& state) {
    Lobby l;
    FindFriend::Inst->OnReceveSearchFriendData(players(1000));
    l.clock->advanceFrames(1);
    for (auto _ : state) {
        FindFriend::OnClickSearchedFrndButton("u-500");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RowClickFanOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

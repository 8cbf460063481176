// The profile's two histories on the real scene "GameSelection": an "RT" and a "GH" answer of 100, 1,000
// and 5,000 rows taken the whole way (parse the received text, route it through the dispatcher, refill the
// rows of the answer before and set their texts, the frame after); the same answers into an empty list,
// where every row is made from its template; the heap and the objects over 100 rebuilds of 1,000 rows; the
// masked receive log line of a 1,000-row answer.
// Goals: 1,000 rows under 10 ms, 5,000 under 50 ms, no growth over rebuilds, the log line under 1 ms.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "AppOnClock.h"
#include "CountedAllocations.h"
#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Facilities.h"
#include "link/LinkLog.h"
#include "link/SocketEventReceiver.h"
#include "lobby/GameHistory.h"
#include "shell/GS.h"
#include "wallet/TransactionHistory.h"

namespace {

struct Lobby : benchapp::App {
    Lobby() : App("GameSelection") {
        engine::SceneObject* shared = engine->createObject("Shared");
        shared->addComponent<GS>()->_userData.Id = "u-0";
        receiver = shared->addComponent<SocketEventReceiver>();
        clock->advanceFrames(2);
    }
    /// One answer the whole way: parsed, routed, and the frame after it.
    void take(const std::string& text) {
        const auto message = engine::parseJson(text);
        receiver->ReceiveData(*message);
        clock->advanceFrames(1);
    }
    SocketEventReceiver* receiver = nullptr;
};

engine::Json transactions(int n) {
    engine::Json th = engine::Json::array();
    for (int i = 0; i < n; ++i)
        th.push_back({{"cd", "2026-12-" + std::to_string(1 + i % 28)},
                      {"time", std::to_string(i % 24) + ":05"},
                      {"tp", i % 2 ? "Withdrawal to bank" : "Deposit by UPI"},
                      {"c", i % 2 ? "-" + std::to_string(i) + ".50" : std::to_string(i)}});
    return {{"en", "RT"}, {"data", {{"type", "all"}, {"th", th}}}};
}

engine::Json games(int n) {
    engine::Json gh = engine::Json::array();
    for (int i = 0; i < n; ++i)
        gh.push_back({{"level", "Points 2 Player"},
                      {"cd", "2026-12-" + std::to_string(1 + i % 28)},
                      {"time", std::to_string(i % 24) + ":05"},
                      {"status", i % 3 == 0   ? "Loss"
                                 : i % 3 == 1 ? "Won"
                                              : "Drop"},
                      {"amount", std::to_string(i % 100) + ".5"}});
    return {{"en", "GH"}, {"data", {{"type", "Rummy"}, {"GH", gh}}}};
}

void Rows(benchmark::State& state, const engine::Json& answer, const char* content) {
    Lobby l;
    const std::string text = engine::writeJson(answer);
    for (auto _ : state) l.take(text);
    engine::SceneObject* list = l.engine->graph().findAny(content);
    state.counters["rows"] = benchmark::Counter(list ? static_cast<double>(list->childCount()) : 0);
    state.SetComplexityN(state.range(0));
}

void BM_TransactionHistory(benchmark::State& state) {
    Rows(state, transactions(static_cast<int>(state.range(0))), "Content_TransactionHistory");
}
BENCHMARK(BM_TransactionHistory)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GameHistory(benchmark::State& state) {
    Rows(state, games(static_cast<int>(state.range(0))), "Content_GameHistory");
}
BENCHMARK(BM_GameHistory)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// The same answers into an empty list each time (an empty answer between them, not timed): every row is
// made from its template, and destroyed by the empty answer.
void FreshRows(benchmark::State& state, const engine::Json& answer, const engine::Json& empty) {
    Lobby l;
    const std::string text = engine::writeJson(answer);
    const std::string none = engine::writeJson(empty);
    for (auto _ : state) {
        state.PauseTiming();
        l.take(none);
        state.ResumeTiming();
        l.take(text);
    }
    state.SetComplexityN(state.range(0));
}

void BM_TransactionHistoryIntoEmptyList(benchmark::State& state) {
    FreshRows(state, transactions(static_cast<int>(state.range(0))), transactions(0));
}
BENCHMARK(BM_TransactionHistoryIntoEmptyList)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_GameHistoryIntoEmptyList(benchmark::State& state) {
    FreshRows(state, games(static_cast<int>(state.range(0))), games(0));
}
BENCHMARK(BM_GameHistoryIntoEmptyList)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// 100 rebuilds of 1,000 rows of each list; the heap in use and the objects after the first 10 and after
// all 100 (growth: the difference).
void BM_HundredRebuilds(benchmark::State& state) {
    Lobby l;
    const std::string rt = engine::writeJson(transactions(1000));
    const std::string gh = engine::writeJson(games(1000));
    double heapAfter10 = 0, heapAfter100 = 0, objectsAfter10 = 0, objectsAfter100 = 0;
    for (auto _ : state) {
        for (int r = 1; r <= 100; ++r) {
            l.take(rt);
            l.take(gh);
            if (r == 10 || r == 100) {
                malloc_trim(0);
                const double heap = static_cast<double>(mallinfo2().uordblks);
                const double objects = static_cast<double>(l.engine->graph().objectCount());
                (r == 10 ? heapAfter10 : heapAfter100) = heap;
                (r == 10 ? objectsAfter10 : objectsAfter100) = objects;
            }
        }
    }
    state.counters["heap_kb_after_10"] = heapAfter10 / 1024;
    state.counters["heap_growth_kb_10_to_100"] = (heapAfter100 - heapAfter10) / 1024;
    state.counters["objects_after_10"] = objectsAfter10;
    state.counters["objects_after_100"] = objectsAfter100;
}
BENCHMARK(BM_HundredRebuilds)->Unit(benchmark::kMillisecond)->Iterations(3);

// The link's receive log line of a 1,000-row answer, its secret values masked.
void BM_MaskedReceiveLine(benchmark::State& state) {
    const engine::Json answer = transactions(1000);
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string line = LinkLog::ReceiveLine(answer);
        length = line.size();
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["line_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_MaskedReceiveLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

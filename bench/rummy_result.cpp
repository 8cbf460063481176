// The rummy result on the real scene "Rummy": a six-row "RMWD" read from its text and its rows built
// (labels, avatars, thirteen cards each in their slots, points and amounts), and a hundred deals on a
// six-seat table under the manual clock (boot chips, the deal, the result with its prize chips and glow,
// the next round's countdown) with the live object count checked after every deal and the heap
// allocations per deal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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
#include "rummy/PlayingController.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/GS.h"

namespace {

using engine::Json;

/// The component the result routine runs on, as the dispatcher's does.
class Host : public engine::Component {};

/// The scene "Rummy" on a manual clock with a six-seat points table seated.
struct Table : benchapp::App {
    Table() : App("Rummy") {
        engine::SceneObject* shared = engine->createObject("Shared");
        shared->addComponent<GS>()->_userData.Id = "u-0";
        host = shared->addComponent<Host>();
        model = shared->addComponent<RummyPlayingManager>();
        clock->advanceFrames(2);
        model->_TableData.MaximumSeatOnTable = 6;
        model->_TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
        model->_MyData.seatIndex = 0;
        model->_MyData.userId = "u-0";
        Json pi = Json::array();
        for (int si = 0; si < 6; ++si) {
            pi.push_back(benchapp::TablePlayer(si, "Player " + std::to_string(si)));
        }
        model->AllUserOnTableData = pi;
        PlayingController::Inst->SetAndShowOnTable();
        PlayingController::Inst->SetOtherPlayerSitPositionBasedOnMySeatInsex();
    }
    void run(double seconds) { clock->advanceSeconds(seconds); }
    RummyPlayingManager* model = nullptr;
    Host* host = nullptr;
};

/// A six-row points result: the first seat declared and won, the others lost; thirteen cards each.
std::string sixRowResult() {
    Json pi = Json::array();
    const char* suits[] = {"f", "k", "l", "c"};
    for (int si = 0; si < 6; ++si) {
        Json hand = {
            {"pure", Json::array()}, {"seq", Json::array()}, {"set", Json::array()}, {"dwd", Json::array()}};
        Json group = Json::array();
        for (int n = 1; n <= 13; ++n) {
            group.push_back(std::string(suits[(si + n) % 4]) + "-" + std::to_string(n) + "-1");
            if (n % 3 == 0 || n == 13) {
                hand[n <= 3 ? "pure" : n <= 9 ? "seq" : "set"].push_back(group);
                group = Json::array();
            }
        }
        pi.push_back({{"uid", "u-" + std::to_string(si)},
                      {"un", "Player " + std::to_string(si)},
                      {"pp", std::to_string(si + 1)},
                      {"si", std::to_string(si)},
                      {"s", si == 0 ? "declare" : "playing"},
                      {"ps", si == 0 ? "0" : std::to_string(10 * si)},
                      {"wc", si == 0 ? "1234567.89" : "-" + std::to_string(10 * si)},
                      {"pts", "0"},
                      {"dps", "0"},
                      {"dCards", hand},
                      {"gCards", hand},
                      {"cards", Json::array()}});
    }
    const Json message = {{"en", "RMWD"},
                          {"data",
                           {{"tst", "winnerDeclared"},
                            {"pv", "54"},
                            {"win", Json::array({"0"})},
                            {"wildCard", "k-5-1"},
                            {"pi", pi}}}};
    return engine::writeJson(message);
}

void BM_ResultSixRows(benchmark::State& state) {
    Table t;
    WinningRummy& screen = *WinningRummy::Inst;
    const std::string text = sixRowResult();
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        std::optional<Json> message = engine::parseJson(text);
        const Json* data = message ? engine::getField(*message, "data") : nullptr;
        if (!data) {
            state.SkipWithError("the result does not parse");
            break;
        }
        t.host->startCoroutine(screen.OnReceiveWinningData(*data, "winning"), "OnReceiveWinningData");
        state.PauseTiming();
        if (screen.Rows().size() != 6) {
            state.SkipWithError("the result did not build six rows");
            break;
        }
        t.run(3);  // the prize chips, the glow and the opening
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResultSixRows)->Unit(benchmark::kMicrosecond);

void BM_HundredDealsObjectCount(benchmark::State& state) {
    Table t;
    PlayingController& table = *PlayingController::Inst;
    WinningRummy& screen = *WinningRummy::Inst;
    const Json boot = {{"bv", "10"}, {"finalPrize", "54"}};
    const Json deal = Json::parse(R"({"cards":["k-12-1","f-3-1","l-2-1","c-9-1","f-6-1","k-10-1","j-1-1",)"
                                  R"("f-5-1","l-7-1","c-2-2","k-11-1","f-4-1","l-9-1"]})");
    const Json result = *engine::getField(*engine::parseJson(sixRowResult()), "data");
    const Json balance = {{"uid", "u-1"}, {"si", "1"}, {"totalCash", "70.5"}, {"chips", "1490"}};
    const auto oneDeal = [&] {
        table.CollectBootValue(boot);
        t.run(1.6);
        table.SetCardAndStartGame(deal);
        t.run(5);
        table.AddUpdatedCashInList(balance);
        t.host->startCoroutine(screen.OnReceiveWinningData(result, "winning"), "OnReceiveWinningData");
        t.run(3);
        if (TimeManager::Inst) TimeManager::Inst->StartNewRoundTimer(4);
        t.run(5);
    };
    for (auto _ : state) {
        oneDeal();  // the level: the table after one whole deal (the last result's rows stay)
        const std::size_t level = t.engine->graph().objectCount();
        std::int64_t worst = 0;
        const std::uint64_t before = gAllocations.load();
        for (int i = 0; i < 100; ++i) {
            oneDeal();
            const auto now = static_cast<std::int64_t>(t.engine->graph().objectCount());
            worst = std::max(worst, std::abs(now - static_cast<std::int64_t>(level)));
        }
        state.counters["objects"] = static_cast<double>(level);
        state.counters["worst drift"] = static_cast<double>(worst);
        state.counters["allocs/deal"] = static_cast<double>(gAllocations.load() - before) / 100.0;
        if (worst != 0) state.SkipWithError("the live object count moved between deals");
    }
}
BENCHMARK(BM_HundredDealsObjectCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

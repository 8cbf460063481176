// The rummy table's layout work on the real scene "Rummy": a raise table's header laid out again (its
// fifteen slots measured and placed) and the seating of a six-seat "pi" (the ring turned, six players
// seated with their avatars, badges and tags).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/ui/Facilities.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

namespace {

/// The scene "Rummy" on a manual clock, with a table model and a signed-in player.
struct Table {
    Table() {
        engine::Log::clearSinks();
        ventro::registerSubsystems();
        engine::Engine::Settings s;
        s.assetsDir = VENTRO_ASSETS_DIR;
        engine = std::make_unique<engine::Engine>(s);
        facilities = std::make_unique<engine::Facilities>(*engine);
        clock = std::make_unique<engine::ManualClock>(*engine);
        engine->loadSceneNow("Rummy");
        engine::SceneObject* shared = engine->createObject("Shared");
        shared->addComponent<GS>()->_userData.Id = "u-0";
        model = shared->addComponent<RummyPlayingManager>();
        clock->advanceFrames(2);
    }
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Facilities> facilities;
    std::unique_ptr<engine::ManualClock> clock;
    RummyPlayingManager* model = nullptr;
};

void BM_RaiseHeaderRelayout(benchmark::State& state) {
    Table t;
    t.model->_TypeOfRummy = TypeOfRummy::RAISE_RUMMY;
    TableData& d = t.model->_TableData;
    d.BootValue = 20;
    d.RaiseNextValue = 40;
    d.RaiseMaxValue = 160.5;
    d.PlayingTableHeaderId = "T-4412";
    PlayingUIRummy& ui = *PlayingUIRummy::Inst;
    ui.SetTableBetValue(20, "Raise");
    for (auto _ : state) {
        ui.ArrangeHeaderSize();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RaiseHeaderRelayout);

void BM_SeatSixPlayers(benchmark::State& state) {
    Table t;
    t.model->_TableData.MaximumSeatOnTable = 6;
    t.model->_TypeOfRummy = TypeOfRummy::POOL_RUMMY;
    t.model->_MyData.seatIndex = 3;
    engine::Json pi = engine::Json::array();
    for (int si = 0; si < 6; ++si) {
        pi.push_back({{"si", std::to_string(si)},
                      {"uid", "u-" + std::to_string(si)},
                      {"un", "Player " + std::to_string(si)},
                      {"pp", std::to_string(si + 1)},
                      {"Chips", "1500"},
                      {"totalCash", "75.5"},
                      {"upc", "1200"},
                      {"s", "playing"},
                      {"dps", "40"},
                      {"tdps", "0"}});
    }
    t.model->AllUserOnTableData = pi;
    PlayingController& table = *PlayingController::Inst;
    table.SetAndShowOnTable();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& v : table.playerList) v->_SeatStatus = SeatStatus::Empty;
        state.ResumeTiming();
        table.SetOtherPlayerSitPositionBasedOnMySeatInsex();
    }
}
BENCHMARK(BM_SeatSixPlayers);

}  // namespace

BENCHMARK_MAIN();

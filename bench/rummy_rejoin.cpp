// The rejoin of a running six-seat rummy table on the real scene "Rummy": an "RJTR" text in status
// "RoundStarted" (the player's turn, 13 cards in 4 stored groups, a long open deck; about 5 KB) parsed,
// handed to the dispatcher and the table rebuilt from it (seats and tags, table cards, hand and groups laid
// out, the turn ring). A frame runs between two rebuilds, outside the timing, so that the destroyed objects
// go as they would on the table.
//
//   bench_rummy_rejoin --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppOnClock.h"
#include "Modules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Facilities.h"
#include "link/SocketEventReceiver.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"

namespace {

using engine::Json;

const char* const kHand[] = {"k-12-1", "f-3-1", "l-2-1", "c-9-1",  "f-6-1", "k-10-1", "j-1-1",
                             "f-5-1",  "l-7-1", "c-2-2", "k-11-1", "f-4-1", "l-9-1"};

/// The six-seat "RJTR" text: every seat with its hand, groups and declared groups (the rebuild reads the
/// player's own), an open deck of 80 cards.
std::string RejoinText() {
    Json hand = Json::array();
    for (const char* c : kHand) hand.push_back(c);
    const Json groups = Json::parse(R"([["f-3-1","f-4-1","f-5-1","f-6-1"],["k-10-1","k-11-1","k-12-1"],)"
                                    R"(["l-2-1","l-7-1","l-9-1"],["c-2-2","c-9-1","j-1-1"]])");
    Json pi = Json::array();
    for (int si = 0; si < 6; ++si) {
        Json player = benchapp::TablePlayer(si, "Player " + std::to_string(si));
        player["cards"] = hand;
        player["gCards"] = groups;
        player["dCards"] = groups;
        pi.push_back(std::move(player));
    }
    Json deck = Json::array();
    const char* suits[] = {"f", "k", "l", "c"};
    for (int i = 0; i < 80; ++i)
        deck.push_back(std::string(suits[i % 4]) + "-" + std::to_string(i % 13 + 1) + "-" +
                       std::to_string(i / 52 + 1));
    Json data = {{"_id", "rt-6"},
                 {"minS", "2"},
                 {"ms", "6"},
                 {"bv", "10"},
                 {"gt", "Classic"},
                 {"next", "0"},
                 {"maxbv", "0"},
                 {"raise", "0"},
                 {"tjid", "T-rt-6"},
                 {"deck", "2"},
                 {"round", "0"},
                 {"ap", "6"},
                 {"tst", "RoundStarted"},
                 {"tci", ""},
                 {"_ip", "0"},
                 {"firstPick", "false"},
                 {"mode", "cash"},
                 {"pi", pi},
                 {"stdP", Json::array()},
                 {"wildCard", "k-7-2"},
                 {"oDeck", deck},
                 {"trnuid", "u-3"},
                 {"Timer", "18"}};
    return engine::writeJson(Json{{"en", "RJTR"}, {"data", data}});
}

void BM_RejoinSixSeatsRoundStarted(benchmark::State& state) {
    benchapp::App app("Rummy");
    engine::Engine* eng = app.engine.get();
    engine::ManualClock* clock = app.clock.get();
    engine::SceneObject* shared = eng->createObject("Shared");
    shared->addComponent<GS>()->_userData.Id = "u-3";
    RummyPlayingManager* model = shared->addComponent<RummyPlayingManager>();
    shared->addComponent<SocketEventReceiver>();
    model->_TableData.MaximumSeatOnTable = 6;
    clock->advanceFrames(2);
    const std::string text = RejoinText();
    for (auto _ : state) {
        const auto message = engine::parseJson(text);
        SocketEventReceiver::Inst->ReceiveData(*message);
        state.PauseTiming();
        clock->advanceFrames(1);
        state.ResumeTiming();
    }
    if (!CardManager::Inst || CardManager::Inst->card_group_list.size() != 4)
        state.SkipWithError("the table was not rebuilt with its four groups");
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RejoinSixSeatsRoundStarted)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

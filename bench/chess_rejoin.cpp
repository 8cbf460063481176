// Cost of the chess rejoin's reading and planning: a worst-case snapshot (all 32 pieces between the board
// and the captured lists, every value as received text) read from its text, and, from the parsed snapshot,
// the seat records, the board and the rebuild plan (the pieces' objects, names and slots). The scene's
// own share (sprites and positions) is the chess table benchmark's.
#include <benchmark/benchmark.h>

#include <string>

#include "chess/ChessRejoin.h"
#include "engine/json/JsonWriter.h"

namespace {

engine::Json WorstCase() {
    // Eleven White and ten Black pieces captured, the eleven others on the board.
    const int rows[8][8] = {{-2, 0, 0, 0, -6, 0, 0, -2}, {-1, 0, -1, 0, 0, 0, -1, 0},
                            {0, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 0, 0, 0},
                            {0, 1, 0, 0, 1, 0, 0, 1},    {2, 0, 0, 0, 6, 0, 0, 0}};
    engine::Json board = engine::Json::array();
    for (const auto& row : rows) {
        engine::Json r = engine::Json::array();
        for (int code : row) r.push_back("\"" + std::to_string(code) + "\"");
        board.push_back(r);
    }
    auto player = [](const char* id, const char* token, engine::Json killed) {
        return engine::Json{{"name", "Player"}, {"userId", id}, {"pp", "3"},       {"turn", "0"},
                            {"chips", "5000"},  {"index", "0"}, {"token", token},  {"timer", "600"},
                            {"bv", "50"},       {"si", "0"},    {"killed", killed}};
    };
    const engine::Json whiteLost = {"1", "1", "1", "1", "1", "2", "3", "3", "4", "4", "5"};
    const engine::Json blackLost = {"-1", "-1", "-1", "-1", "-1", "-3", "-3", "-4", "-4", "-5"};
    return engine::Json{{"game", "chess"},
                        {"mode", "cash"},
                        {"plyer", {player("u-1", "white", whiteLost), player("u-2", "black", blackLost)}},
                        {"board", board},
                        {"crtUserId", "u-2"},
                        {"Timer", 42}};
}

void BM_RejoinSnapshotParse(benchmark::State& state) {
    const std::string text = engine::writeJson(WorstCase());
    for (auto _ : state) {
        auto parsed = engine::parseJson(text);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_RejoinSnapshotParse)->Unit(benchmark::kMicrosecond);

void BM_RejoinRebuildPlan(benchmark::State& state) {
    const engine::Json snapshot = WorstCase();
    int pieces = 0;
    for (auto _ : state) {
        const ChessRejoinSeats seats = ReadChessRejoinSeats(snapshot);
        std::string error;
        const auto board = ReadChessRejoinBoard(snapshot, "\"", error);
        const ChessRejoinPlan plan = PlanChessRejoin(*board, seats.seats[0].MyKilledTokenList,
                                                     seats.seats[1].MyKilledTokenList, 0, 32, 15, 15);
        pieces = static_cast<int>(plan.pieces.size());
        benchmark::DoNotOptimize(plan);
    }
    state.counters["pieces"] = pieces;
}
BENCHMARK(BM_RejoinRebuildPlan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

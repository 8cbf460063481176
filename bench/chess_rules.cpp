// Cost of the board's own move rules: a walk of every line from the start position with the leaves counted
// in bulk (the last ply counts list sizes instead of playing them), on one thread; and the attack scans
// alone. The "nodes/s" counter is what to read.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chess/ChessAttacks.h"
#include "chess/ChessMoveRules.h"

namespace {

std::uint64_t walk(ChessBoardModel& b, int sign, int depth) {
    std::uint64_t nodes = 0;
    for (int r = 0; r < kChessBoardSize; ++r) {
        for (int c = 0; c < kChessBoardSize; ++c) {
            if (b.codes[r][c] * sign <= 0) continue;
            const ChessMoveList moves = ChessMoveRules::MovesFrom(b, {r, c});
            if (depth == 1) {
                nodes += moves.size();
                continue;
            }
            // Play each move in place and take it back: the walk copies no board.
            for (const ChessSquare to : moves) {
                const int taken = b.codes[to.row][to.column];
                const bool takenFirst = b.firstStep[to.row][to.column], moverFirst = b.firstStep[r][c];
                b.codes[to.row][to.column] = b.codes[r][c];
                b.codes[r][c] = 0;
                b.firstStep[to.row][to.column] = b.firstStep[r][c] = false;
                nodes += walk(b, -sign, depth - 1);
                b.codes[r][c] = b.codes[to.row][to.column];
                b.codes[to.row][to.column] = taken;
                b.firstStep[to.row][to.column] = takenFirst;
                b.firstStep[r][c] = moverFirst;
            }
        }
    }
    return nodes;
}

void BM_LocalRulesWalk(benchmark::State& state) {
    ChessBoardModel start = ChessBoardModel::Start();
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = walk(start, 1, depth);
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(
        static_cast<double>(nodes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LocalRulesWalk)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// Every square of a middle-game board tested against both kings' opponents.
void BM_SquareAttackScans(benchmark::State& state) {
    ChessBoardModel board = ChessBoardModel::Start();
    board.codes[6][4] = 0;
    board.codes[4][4] = 1;
    board.codes[1][3] = 0;
    board.codes[3][3] = -1;
    board.codes[7][6] = 0;
    board.codes[5][5] = 3;
    board.codes[0][2] = 0;
    board.codes[4][6] = -4;
    for (auto _ : state) {
        int attacked = 0;
        for (int r = 0; r < kChessBoardSize; ++r)
            for (int c = 0; c < kChessBoardSize; ++c)
                attacked += ChessAttacks::IsSquareAttacked(board.codes, {r, c}, 6) +
                            ChessAttacks::IsSquareAttacked(board.codes, {r, c}, -6);
        benchmark::DoNotOptimize(attacked);
    }
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(BM_SquareAttackScans);

}  // namespace

BENCHMARK_MAIN();

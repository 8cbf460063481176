// Meld evaluation of one hand layout: every group's class, points and label kind, both hand tests and the
// score, for 13- and 14-card hands in 1 to 7 groups. Reports allocations per evaluation (expected 0: the
// evaluation is reused, as the hand reuses it from one layout to the next).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "rummy/MeldRules.h"

#include "../tests/src/rummy/HandText.h"
#include "CountedAllocations.h"

namespace {

// Typical hands while a player arranges: melds, near-melds and loose cards; wild number 7.
const char* const kHands[2][7] = {
    {
        "f-1-1 k-7-1 l-2-1 c-9-1 f-12-1 k-13-2 j-0-1 l-5-1 c-5-1 f-6-1 k-3-1 l-10-1 c-11-1",
        "f-3-1 f-4-1 f-5-1 f-6-1 f-8-1 f-11-1 | k-2-1 k-9-1 l-5-1 l-7-1 c-1-1 c-12-1 j-0-1",
        "f-3-1 f-4-1 f-5-1 | k-9-1 l-9-1 c-9-1 j-0-1 | l-1-1 l-2-1 l-4-1 k-11-1 c-6-1 f-13-1",
        "f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-2 | k-9-1 l-11-1 c-2-1 l-1-1",
        "c-10-1 c-11-1 c-12-1 c-13-1 | f-2-1 k-2-1 l-2-1 | k-5-1 k-6-1 k-7-2 | l-8-1 l-9-1 | f-13-1",
        "f-1-1 f-2-1 f-3-1 | k-12-1 k-13-1 k-1-1 | l-4-1 l-5-1 l-7-1 | c-9-1 f-9-1 | k-3-1 c-4-1 | l-13-1",
        "f-1-1 f-2-1 f-3-1 | k-5-1 j-0-1 k-7-1 | l-9-1 c-9-1 k-9-1 | c-3-1 c-4-1 | f-10-1 | l-12-1 | c-13-2",
    },
    {
        "f-1-1 k-7-1 l-2-1 c-9-1 f-12-1 k-13-2 j-0-1 l-5-1 c-5-1 f-6-1 k-3-1 l-10-1 c-11-1 f-9-2",
        "f-3-1 f-4-1 f-5-1 f-6-1 f-8-1 f-11-1 f-12-1 | k-2-1 k-9-1 l-5-1 l-7-1 c-1-1 c-12-1 j-0-1",
        "f-3-1 f-4-1 f-5-1 f-6-1 | k-9-1 l-9-1 c-9-1 j-0-1 | l-1-1 l-2-1 l-4-1 k-11-1 c-6-1 f-13-1",
        "f-3-1 f-4-1 f-5-1 | k-4-1 j-0-1 k-6-1 | l-7-1 c-7-1 f-7-2 k-7-2 | k-9-1 l-11-1 c-2-1 l-1-1",
        "c-10-1 c-11-1 c-12-1 c-13-1 c-1-1 | f-2-1 k-2-1 l-2-1 | k-5-1 k-6-1 k-7-2 | l-8-1 l-9-1 | f-13-1",
        "f-1-1 f-2-1 f-3-1 | k-12-1 k-13-1 k-1-1 | l-4-1 l-5-1 l-7-1 | c-9-1 f-9-1 k-9-2 | k-3-1 c-4-1 | "
        "l-13-1",
        "f-1-1 f-2-1 f-3-1 | k-5-1 j-0-1 k-7-1 | l-9-1 c-9-1 k-9-1 f-9-1 | c-3-1 c-4-1 | f-10-1 | l-12-1 | "
        "c-13-2",
    },
};

void EvaluateLayout(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    const int groups = static_cast<int>(state.range(1));
    const HandGroups cardsInGroups = hand(kHands[cards == 14 ? 1 : 0][groups - 1], 7);
    HandEvaluation evaluation;
    MeldRules::EvaluateHand(cardsInGroups, evaluation);  // warm-up sizes the reused evaluation
    const std::uint64_t before = gAllocations.load();
    for (auto _ : state) {
        MeldRules::EvaluateHand(cardsInGroups, evaluation);
        benchmark::DoNotOptimize(evaluation.TotalScore);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_eval"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before) /
                                                           static_cast<double>(state.iterations()));
}

/// The console's table, and the slowest case and the most allocations kept for the summary line.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            ++cases;
            const double ns = r.GetAdjustedRealTime();
            if (ns > slowestNs) {
                slowestNs = ns;
                slowest = r.benchmark_name();
            }
            const auto a = r.counters.find("allocs_per_eval");
            if (a != r.counters.end()) mostAllocs = std::max(mostAllocs, static_cast<double>(a->second));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    int cases = 0;
    double slowestNs = 0;
    std::string slowest;
    double mostAllocs = 0;
};

}  // namespace

BENCHMARK(EvaluateLayout)->ArgsProduct({{13, 14}, {1, 2, 3, 4, 5, 6, 7}})->ArgNames({"cards", "groups"});

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf(
        "meld evaluation of one layout: %d cases, slowest %s %.1f ns, at most %.3f allocations per "
        "evaluation (goals: < 250 ns, 0 allocations)\n",
        reporter.cases, reporter.slowest.c_str(), reporter.slowestNs, reporter.mostAllocs);
    return 0;
}

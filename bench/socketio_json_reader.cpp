// Cost of reading one event frame whose object has many members (a few megabytes at the top size): the
// reader keeps the later of two equal names, so a slow name search would make this grow as N^2. The
// fitted complexity should stay near O(N).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/net/SocketIoJsonReader.h"

namespace {

std::string frameWithMembers(int count) {
    std::string text = R"(["res",{)";
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":0,";
    text += R"("k7":1}])";
    return text;
}

void BM_ReadEventWithManyMembers(benchmark::State& state) {
    const std::string frame = frameWithMembers(static_cast<int>(state.range(0)));
    std::string name, error;
    nlohmann::ordered_json arg;
    for (auto _ : state) {
        if (!engine::SocketIoJsonReader::parseEvent(frame, name, arg, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(arg);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_ReadEventWithManyMembers)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

}  // namespace

BENCHMARK_MAIN();

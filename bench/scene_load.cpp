// Loading a scene file of 2,000 objects: read, parse, validate, build, then swap in (unloading the last).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "BenchScene.h"
#include "engine/core/Engine.h"

namespace {

// Writes a generated scene into a temporary folder named by process id, then times two paths over
// that file: the engine's whole load, and the scene loader's build with no engine around it.
struct SceneDir {
    SceneDir()
        : dir(std::filesystem::temp_directory_path() / ("ventro-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "scenes");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a benchmark reads it.
        std::ofstream(dir / "scenes" / "Big.json") << bench::makeScene(2000).dump(1);
    }
    ~SceneDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which would end the process
        // from a destructor.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

void LoadScene2000(benchmark::State& state) {
    bench::registerTypes();
    // Declared before the engine, so the folder is removed only after the engine is destroyed.
    SceneDir files;
    engine::Engine::Settings settings;
    settings.assetsDir = files.dir;
    engine::Engine e(settings);
    for (auto _ : state) {
        if (!e.loadSceneNow("Big").empty()) state.SkipWithError("load failed");
    }
    state.counters["objects"] = static_cast<double>(e.graph().objectCount());
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(files.dir / "scenes" / "Big.json"));
}
BENCHMARK(LoadScene2000)->Unit(benchmark::kMillisecond);

void BuildScene2000WithoutSwap(benchmark::State& state) {
    bench::registerTypes();
    SceneDir files;
    engine::SceneLoader loader(files.dir);
    for (auto _ : state) {
        // Destroyed at the end of each pass, so the timing includes freeing the built scene.
        auto built = loader.loadScene("Big");
        benchmark::DoNotOptimize(built.roots.data());
    }
}
BENCHMARK(BuildScene2000WithoutSwap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

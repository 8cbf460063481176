// A document photo from the pick to a ready upload form, at 1, 12 and 48 megapixels: reading the picked
// JPEG and decoding it once for the preview, PNG-encoding the preview's pixels for the upload, and the
// multipart form. Counters: peak heap in use above the start, as a multiple of the photo's RGBA size; bytes
// allocated; and the main thread's own share (the preview sprite and handing the PNG to the form), since the
// reading, decoding and encoding run on workers.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/assets/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/TextureSprite.h"
#include "engine/net/WebRequestForm.h"
#include "wallet/WebApi.h"

namespace {
std::atomic<std::int64_t> gLive{0}, gPeak{0}, gAllocated{0};

void* tracked(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const auto n = static_cast<std::int64_t>(malloc_usable_size(p));
    gAllocated += n;
    const std::int64_t live = gLive += n;
    std::int64_t peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void untracked(void* p) noexcept {
    if (!p) return;
    gLive -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return tracked(size);
}
void* operator new[](std::size_t size) {
    return tracked(size);
}
void operator delete(void* p) noexcept {
    untracked(p);
}
void operator delete[](void* p) noexcept {
    untracked(p);
}
void operator delete(void* p, std::size_t) noexcept {
    untracked(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    untracked(p);
}

namespace {

using engine::ImageCodec;

/// A camera-like JPEG of w × h written to a temporary file; its path.
std::string photo(int w, int h) {
    const auto path = std::filesystem::temp_directory_path() / ("bench-photo-" + std::to_string(w) + ".jpg");
    if (!std::filesystem::exists(path)) {
        engine::Texture t(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t.setPixel(x, y,
                           engine::Rgba{static_cast<std::uint8_t>(x * 7 / (w / 64 + 1)),
                                        static_cast<std::uint8_t>(y * 5 / (h / 64 + 1)),
                                        static_cast<std::uint8_t>((x ^ y) & 0x3f), 255});
        const auto jpeg = ImageCodec::encodeJpeg(t, 90);
        engine::Files::writeAllBytes(path, std::string(jpeg.begin(), jpeg.end()));
    }
    return path.string();
}

void PickToForm(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::string path = photo(w, h);
    double mainThreadSeconds = 0;
    std::int64_t peak = 0, allocated = 0;
    for (auto _ : state) {
        const std::int64_t base = gLive.load();
        gPeak = base;
        const std::int64_t allocatedBefore = gAllocated.load();
        // Worker: the routing's read and decode for the preview.
        const auto bytes = engine::Files::readAllBytes(path);
        auto decoded = ImageCodec::decode(*bytes);
        // Main thread: the preview sprite.
        auto t0 = std::chrono::steady_clock::now();
        auto icon = std::make_shared<const engine::TextureSprite>(std::move(decoded.texture));
        mainThreadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Worker: the upload's PNG encoding of the preview's pixels.
        WebApi::PreparedPhoto prepared = WebApi::PreparePhoto(*icon->texture());
        // Main thread: the form takes the PNG.
        t0 = std::chrono::steady_clock::now();
        engine::WebRequestForm form;
        form.addFile("file", "screenShot.png", "image/png", std::move(prepared.png));
        mainThreadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(form);
        benchmark::DoNotOptimize(icon);
        peak = std::max(peak, gPeak.load() - base);
        allocated = gAllocated.load() - allocatedBefore;
    }
    const double rgba = static_cast<double>(w) * h * 4;
    state.counters["peak_x_rgba"] = static_cast<double>(peak) / rgba;
    state.counters["allocated_MB"] = static_cast<double>(allocated) / 1e6;
    state.counters["main_thread_ms"] =
        benchmark::Counter(mainThreadSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(PickToForm)
    ->Args({1155, 866})
    ->Args({4000, 3000})
    ->Args({8000, 6000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_MAIN();

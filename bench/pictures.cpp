// Picture decoding and encoding at the sizes the app meets: avatars and a 12 MP document photo.
#include <benchmark/benchmark.h>

#include "engine/assets/ImageCodec.h"

using namespace engine;

namespace {

// Channels keep the low 8 bits of x, y and x ^ y, so the pattern repeats every 256 pixels: (300,
// 5) gives red 44, green 5, blue 41. Alpha stays 255.
Texture gradient(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y,
                       Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(x ^ y), 255});
    return t;
}

void DecodePng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    // Encoded before the loop, so only decoding is timed.
    const auto png = ImageCodec::encodePng(gradient(side, side));
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::decode(png));
    // Throughput counts raw RGBA bytes, not PNG bytes: side 128 gives 65536 per iteration. The
    // cast comes first so the whole product is computed in 64 bits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * side * side * 4);
}

void EncodePng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto texture = gradient(side, side);
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::encodePng(texture));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * side * side * 4);
}

void DecodeJpegPhoto(benchmark::State& state) {
    // 4000 by 3000 is 12 million pixels; the source texture is a temporary, gone before timing
    // starts.
    const auto jpeg = ImageCodec::encodeJpeg(gradient(4000, 3000));
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::decode(jpeg));
}

}  // namespace

BENCHMARK(DecodePng)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodePng)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpegPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// Picture decoding and encoding at the sizes the app meets: avatars and a 12 MP document photo.
#include <benchmark/benchmark.h>

#include <stb/stb_image_write.h>

#include "engine/assets/ImageCodec.h"

using namespace engine;

namespace {

Texture gradient(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y, Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(x ^ y), 255});
    return t;
}

std::vector<std::uint8_t> jpegOf(const Texture& t) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &out, t.width(), t.height(), 4, t.pixels().data(), 90);
    return out;
}

void DecodePng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto png = ImageCodec::encodePng(gradient(side, side));
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::decode(png));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * side * side * 4);
}

void EncodePng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto texture = gradient(side, side);
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::encodePng(texture));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * side * side * 4);
}

void DecodeJpegPhoto(benchmark::State& state) {
    const auto jpeg = jpegOf(gradient(4000, 3000));
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::decode(jpeg));
}

}  // namespace

BENCHMARK(DecodePng)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodePng)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpegPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

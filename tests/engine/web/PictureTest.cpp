#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/TextureSprite.h"

using namespace engine;

namespace {

Texture checker(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y, (x + y) % 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 128});
    return t;
}

}  // namespace

TEST(Picture, PngRoundTripKeepsSizeAndPixels) {
    const Texture original = checker(7, 3);
    const auto png = ImageCodec::encodePng(original);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto decoded = ImageCodec::decode(png);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 7);
    EXPECT_EQ(decoded.texture->height(), 3);
    EXPECT_EQ(decoded.texture->pixels(), original.pixels());
}

TEST(Picture, JpegDecodesToItsSize) {
    const auto jpeg = ImageCodec::encodeJpeg(Texture(40, 24, Rgba{10, 200, 30, 255}));
    ASSERT_FALSE(jpeg.empty());
    const auto decoded = ImageCodec::decode(jpeg);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 40);
    EXPECT_EQ(decoded.texture->height(), 24);
    EXPECT_EQ(decoded.texture->pixel(5, 5).a, 255);
    EXPECT_NEAR(decoded.texture->pixel(5, 5).g, 200, 8);
}

TEST(Picture, BadBytesAreAnErrorValue) {
    auto png = ImageCodec::encodePng(checker(16, 16));
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 40);
    // A PNG header claiming 10000 x 10000 pixels: refused before any allocation.
    auto huge = ImageCodec::encodePng(Texture(1, 1));
    for (int i : {16, 20}) {
        huge[i] = 0x00, huge[i + 1] = 0x00, huge[i + 2] = 0x27, huge[i + 3] = 0x10;
    }
    const std::string gif = "GIF89a\x01\x00\x01\x00\x80\x00\x00";
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, truncated, huge, {gif.begin(), gif.end()}};
    for (const auto& bytes : cases) {
        const auto r = ImageCodec::decode(bytes);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.texture, nullptr);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_NE(ImageCodec::decode(huge).error.find("too large"), std::string::npos);
    EXPECT_TRUE(ImageCodec::encodePng(Texture()).empty());
}

TEST(Picture, DecodeFileReadsTheWholeFileOrReportsWhy) {
    const auto path =
        std::filesystem::temp_directory_path() / ("picture-test-" + std::to_string(getpid()) + ".png");
    const auto png = ImageCodec::encodePng(checker(5, 9));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const auto ok = ImageCodec::decodeFile(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.texture->width(), 5);
    const auto missing = ImageCodec::decodeFile(path.string());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find(path.string()), std::string::npos);
}

TEST(Picture, SpriteCoversTheTextureWithCentrePivotAndSharesIt) {
    auto texture = std::make_shared<Texture>(12, 8);
    TextureSprite sprite(texture);
    EXPECT_EQ(sprite.width(), 12);
    EXPECT_EQ(sprite.height(), 8);
    EXPECT_EQ(sprite.pivot(), (Pivot{0.5f, 0.5f}));
    EXPECT_EQ(sprite.name(), "");
    std::weak_ptr<Texture> watch = texture;
    {
        TextureSprite copy = sprite;
        texture.reset();
        EXPECT_FALSE(watch.expired());
    }
    sprite = TextureSprite(nullptr);
    EXPECT_TRUE(watch.expired());  // replacing the picture releases the old texture
    EXPECT_EQ(sprite.width(), 0);
}

TEST(Picture, TextureRejectsPixelBuffersOfTheWrongSize) {
    EXPECT_TRUE(Texture(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_EQ(Texture(2, 2, std::vector<std::uint8_t>(16, 7)).pixel(1, 1), (Rgba{7, 7, 7, 7}));
    EXPECT_EQ(Texture(-3, 4).width(), 0);
    EXPECT_EQ(Texture(2, 2).pixel(5, 5), Rgba{});
}

/*
 * Checks the picture codec and the Texture and TextureSprite types that hold its results. Textures
 * with known pixels are encoded, the PNG bytes are verified independently with zlib, and the
 * decoded pixels are compared with the originals. The remaining tests cover damaged input, files,
 * shared ownership of a texture and the limits of its constructors.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/TextureSprite.h"

using namespace engine;

namespace {

// Neighbours differ both across and down, so swapped axes or a row offset change the pixels. The
// even squares have alpha 128, which forces the encoder to keep the alpha channel.
Texture checker(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y, (x + y) % 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 128});
    return t;
}

/// Every chunk's CRC matches and the image data inflates, Adler-32 checked, to `rawBytes` (our decoder
/// checks neither).
::testing::AssertionResult checksumsHold(const std::vector<std::uint8_t>& png, std::size_t rawBytes) {
    // PNG stores its integers with the most significant byte first.
    auto be32 = [&](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
               std::uint32_t{png[at + 2]} << 8 | std::uint32_t{png[at + 3]};
    };
    std::vector<std::uint8_t> idat;
    // Skips the 8-byte PNG signature; the first chunk follows it.
    std::size_t at = 8;
    // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = be32(at);
        if (at + 12 + length > png.size()) return ::testing::AssertionFailure() << "chunk past the end";
        // The CRC covers the type and the data but not the length field, hence the start at 4 and
        // the length + 4 bytes.
        const uLong crc = crc32(0, png.data() + at + 4, length + 4);
        if (crc != be32(at + 8 + length)) return ::testing::AssertionFailure() << "bad CRC at " << at;
        // The IDAT chunks together form one zlib stream, so they are joined before inflating.
        if (std::memcmp(png.data() + at + 4, "IDAT", 4) == 0)
            idat.insert(idat.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        at += 12 + length;
    }
    if (at != png.size()) return ::testing::AssertionFailure() << "trailing bytes";
    // The spare byte lets a stream that is one byte too long show up as a wrong size; a longer one
    // makes uncompress fail for lack of room.
    std::vector<std::uint8_t> raw(rawBytes + 1);
    uLongf size = raw.size();
    const int r = uncompress(raw.data(), &size, idat.data(), idat.size());
    if (r != Z_OK) return ::testing::AssertionFailure() << "inflate: " << r;
    if (size != rawBytes) return ::testing::AssertionFailure() << "inflated " << size << " bytes";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Picture, PngRoundTripKeepsSizeAndPixels) {
    const Texture original = checker(7, 3);
    const auto png = ImageCodec::encodePng(original);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Each row is stored as a filter byte and its pixels: 3 * (1 + 28) = 87 bytes.
    EXPECT_TRUE(checksumsHold(png, 3 * (1 + 7 * 4)));
    const auto decoded = ImageCodec::decode(png);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 7);
    EXPECT_EQ(decoded.texture->height(), 3);
    EXPECT_EQ(decoded.texture->pixels(), original.pixels());
}

TEST(Picture, LargePicturesWrittenInBandsDecodeToTheSamePixels) {
    // Big enough to be deflated in several bands at once; noisy enough that the output buffers grow.
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "RGBA" : "RGB");
        Texture t(1200, 900);
        std::uint32_t seed = 12345;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                // Unsigned arithmetic wraps, so the fixed seed gives the same noise on every run.
                // The top byte is taken because the low bits of such a generator repeat quickly.
                seed = seed * 1664525u + 1013904223u;
                const auto noise = static_cast<std::uint8_t>(seed >> 24);
                t.setPixel(x, y,
                           Rgba{static_cast<std::uint8_t>(x + (noise & 7)), static_cast<std::uint8_t>(y),
                                noise, static_cast<std::uint8_t>(translucent ? x ^ y : 255)});
            }
        const auto png = ImageCodec::encodePng(t);
        ASSERT_GT(png.size(), 33u);
        // Offset 25 is 8 of signature, 8 of chunk length and type, 4 each of width and height, and
        // 1 of bit depth. Colour type 2 is RGB and 6 is RGBA.
        EXPECT_EQ(png[25], translucent ? 6 : 2) << "colour type: opaque pictures are written as RGB";
        EXPECT_TRUE(checksumsHold(png, 900 * (1 + 1200 * (translucent ? 4 : 3))));
        const auto decoded = ImageCodec::decode(png);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.texture->width(), 1200);
        EXPECT_EQ(decoded.texture->height(), 900);
        // Compared inside EXPECT_TRUE so that a mismatch does not print millions of bytes.
        EXPECT_TRUE(decoded.texture->pixels() == t.pixels());
    }
}

TEST(Picture, JpegDecodesToItsSize) {
    const auto jpeg = ImageCodec::encodeJpeg(Texture(40, 24, Rgba{10, 200, 30, 255}));
    ASSERT_FALSE(jpeg.empty());
    const auto decoded = ImageCodec::decode(jpeg);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 40);
    EXPECT_EQ(decoded.texture->height(), 24);
    EXPECT_EQ(decoded.texture->pixel(5, 5).a, 255);
    // JPEG is lossy, so the colour may be slightly off; it has no alpha, so that must be exactly
    // 255.
    EXPECT_NEAR(decoded.texture->pixel(5, 5).g, 200, 8);
}

TEST(Picture, BadBytesAreAnErrorValue) {
    auto png = ImageCodec::encodePng(checker(16, 16));
    // Keeps the signature and the whole header chunk, 33 bytes, and cuts the next chunk after 7,
    // so the size is readable but the image data is missing.
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 40);
    // A PNG header claiming 10000 x 10000 pixels: refused before any allocation.
    auto huge = ImageCodec::encodePng(Texture(1, 1));
    // Width and height sit at offsets 16 and 20, and 0x2710 is 10000. The header's CRC is left as
    // it was, which the decoder does not check, so the claimed size is what gets the picture
    // refused.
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
    // The process id keeps test runs at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("picture-test-" + std::to_string(getpid()) + ".png");
    const auto png = ImageCodec::encodePng(checker(5, 9));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const auto ok = ImageCodec::decodeFile(path.string());
    // Removed before the assertions, so a failure leaves nothing behind, and the same path then
    // serves as the missing file.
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
    // Observes the texture without owning it, so expired() tells when the last sprite has let go.
    std::weak_ptr<Texture> watch = texture;
    {
        TextureSprite copy = sprite;
        texture.reset();
        EXPECT_FALSE(watch.expired());
    }
    // The copy went with its scope and the local pointer was reset, so this sprite is the last
    // owner.
    sprite = TextureSprite(nullptr);
    EXPECT_TRUE(watch.expired());  // replacing the picture releases the old texture
    EXPECT_EQ(sprite.width(), 0);
}

TEST(Picture, TextureRejectsPixelBuffersOfTheWrongSize) {
    // 2 x 2 pixels of four bytes need 16; with 15 the texture ends up empty instead of partly
    // filled.
    EXPECT_TRUE(Texture(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_EQ(Texture(2, 2, std::vector<std::uint8_t>(16, 7)).pixel(1, 1), (Rgba{7, 7, 7, 7}));
    EXPECT_EQ(Texture(-3, 4).width(), 0);
    // Reading outside the picture yields a default pixel.
    EXPECT_EQ(Texture(2, 2).pixel(5, 5), Rgba{});
}

#pragma once
// Picture decoding (PNG and JPEG) into textures, and encoding of textures as PNG or JPEG.
// Failures are values, never exceptions. Safe to use from any thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

struct ImageDecodeResult {
    std::shared_ptr<Texture> texture;  ///< the decoded picture at its own size; null on failure
    std::string error;                 ///< why decoding failed; empty on success
    explicit operator bool() const { return texture != nullptr; }
};

class ImageCodec {
  public:
    /// Largest picture accepted, in pixels (a 12 MP photo is well inside).
    static constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

    /// Decodes PNG or JPEG bytes into an RGBA texture; anything else is an error.
    static ImageDecodeResult decode(std::span<const std::uint8_t> bytes);
    /// Reads the whole file and decodes it; a missing or unreadable file is an error.
    static ImageDecodeResult decodeFile(const std::string& path);
    /// PNG bytes of the texture (RGBA); empty for an empty texture.
    static std::vector<std::uint8_t> encodePng(const Texture& texture);
    /// JPEG bytes of the texture at `quality` 1..100 (alpha dropped); empty for an empty texture.
    static std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality = 90);
};

}  // namespace engine

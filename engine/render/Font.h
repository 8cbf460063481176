#pragma once
// The typeface texts are drawn in: DejaVu Sans, regular and bold, from Debian's fonts-dejavu-core
// (/usr/share/fonts/truetype/dejavu/, or the folder named by VENTRO_FONT_DIR), rasterised by FreeType.
// Glyphs are cached by code point, pixel size and weight, so a screen drawn again allocates nothing.
// Without the font files texts are not drawn (logged once); everything else still is.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    int width = 0, height = 0;           ///< of the coverage bitmap
    int left = 0, top = 0;               ///< bitmap offset from the pen: right, and up from the baseline
    float advance = 0;                   ///< pen movement in pixels
    std::vector<std::uint8_t> coverage;  ///< width x height bytes
};

class Font {
  public:
    /// The shared font, loaded on first use; null when the font files are missing.
    static Font* shared();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph of `codePoint` at `pixelSize` (clamped to 1..512); the missing-glyph box when the face
    /// has none.
    const Glyph& glyph(char32_t codePoint, int pixelSize, bool bold);
    /// Distance from the baseline to the top of the tallest letters, and the line spacing, in pixels.
    float ascender(int pixelSize, bool bold);
    float lineHeight(int pixelSize, bool bold);

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::unordered_map<std::uint64_t, Glyph> cache_;
};

}  // namespace engine

/*
 * Loads two font faces once for the process and turns characters into coverage bitmaps on demand.
 * Font::glyph looks in its cache first and rasterises on a miss; the metric calls go straight to
 * the face. Both paths get their face from Impl::face, which sets the pixel size, so a face must
 * not be used without going through it.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};  // regular, bold
    // The size each face is set to now; 0 means none yet. Requests are clamped to at least 1, so
    // the first one always sets a size.
    int sizes[2] = {0, 0};

    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
    // The null checks cover a load that stopped halfway.
    ~Impl() {
        for (FT_Face f : faces) {
            if (f) FT_Done_Face(f);
        }
        if (library) FT_Done_FreeType(library);
    }
    FT_Face face(int pixelSize, bool bold) {
        const int i = bold ? 1 : 0;
        if (sizes[i] != pixelSize) {
            FT_Set_Pixel_Sizes(faces[i], 0, static_cast<FT_UInt>(pixelSize));
            sizes[i] = pixelSize;
        }
        return faces[i];
    }
};

namespace {

std::filesystem::path fontDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("VENTRO_FONT_DIR"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

int clampSize(int px) {
    return std::clamp(px, 1, 512);
}

}  // namespace

Font* Font::shared() {
    // The initialiser runs once, even with several threads calling. A failure is stored as null,
    // so later calls return null without trying the files again.
    static std::unique_ptr<Font> font = [] {
        auto impl = std::make_unique<Impl>();
        const std::filesystem::path dir = fontDir();
        const std::string files[2] = {(dir / "DejaVuSans.ttf").string(),
                                      (dir / "DejaVuSans-Bold.ttf").string()};
        if (FT_Init_FreeType(&impl->library) != 0) {
            Log::error("font: FreeType did not start; texts are not drawn");
            return std::unique_ptr<Font>();
        }
        for (int i = 0; i < 2; ++i) {
            if (FT_New_Face(impl->library, files[i].c_str(), 0, &impl->faces[i]) != 0) {
                Log::error("font: cannot read \"" + files[i] +
                           "\" (Debian package fonts-dejavu-core); texts are not drawn");
                return std::unique_ptr<Font>();
            }
        }
        // The constructor is private, which std::make_unique could not reach.
        return std::unique_ptr<Font>(new Font(std::move(impl)));
    }();
    return font.get();
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const Glyph& Font::glyph(char32_t codePoint, int pixelSize, bool bold) {
    pixelSize = clampSize(pixelSize);
    // Code point in bits 0 to 31, size from bit 32, weight in bit 48. The size was clamped first,
    // so at most 512 it cannot run into the weight bit, and requests for 600 and 512 share one
    // entry.
    const std::uint64_t key = static_cast<std::uint64_t>(codePoint) |
                              (static_cast<std::uint64_t>(pixelSize) << 32) |
                              (static_cast<std::uint64_t>(bold) << 48);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // If loading fails, this empty glyph with zero advance is cached as well, and the load is not
    // repeated.
    Glyph g;
    FT_Face face = impl_->face(pixelSize, bold);
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        for (int y = 0; y < g.height; ++y) {
            // The pitch is the signed byte step between rows and may differ from the width, so
            // rows are copied one by one into a tightly packed array. The copy is needed because
            // the next load reuses the slot.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::copy(row, row + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
        }
    }
    // References to unordered_map elements survive rehashing and nothing is erased here, so the
    // returned glyph lives as long as the font.
    return cache_.emplace(key, std::move(g)).first->second;
}

float Font::ascender(int pixelSize, bool bold) {
    // The metrics read below belong to the face's current size, so the size has to be set first.
    // They too are in 64ths of a pixel.
    FT_Face face = impl_->face(clampSize(pixelSize), bold);
    return static_cast<float>(face->size->metrics.ascender) / 64.0f;
}

float Font::lineHeight(int pixelSize, bool bold) {
    FT_Face face = impl_->face(clampSize(pixelSize), bold);
    return static_cast<float>(face->size->metrics.height) / 64.0f;
}

}  // namespace engine

#pragma once
// A picture being drawn: width x height RGBA pixels (rows top to bottom, y down) and the painting
// primitives the scene drawing uses. Coordinates are picture pixels as floats; rectangles snap to whole
// pixels (a pixel is inside when its centre is), round shapes and lines are smoothed at their edges.
// Everything is clipped to the current clip rectangle. The buffer is kept between frames: resizing to
// the same or a smaller size allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Color.h"

namespace engine {

/// A rectangle of whole pixels, half open: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& o) const {
        PixelRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1,
                    y1 < o.y1 ? y1 : o.y1};
        if (r.empty()) r = {};
        return r;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A rectangle in picture pixels (y down).
struct PictureRect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    float centerX() const { return x + width / 2; }
    float centerY() const { return y + height / 2; }
    /// The pixels whose centres lie inside.
    PixelRect pixels() const;
};

/// How much of a picture a filled image shows: from the left, from the bottom, or clockwise from the top.
enum class FillShape { Whole, Horizontal, Vertical, Radial360 };

class Picture {
  public:
    Picture() = default;
    Picture(int width, int height) { resize(width, height); }

    int width() const { return width_; }
    int height() const { return height_; }
    /// Changes the size (the content is undefined until cleared); resets the clip to the whole picture.
    void resize(int width, int height);
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }
    /// The pixel at (x, y), y from the top; transparent black outside.
    Rgba pixel(int x, int y) const;
    /// A copy as a texture (for PNG encoding).
    Texture toTexture() const;

    // ---- Clip ----
    const PixelRect& clip() const { return clip_; }
    /// Sets the clip, kept inside the picture.
    void setClip(const PixelRect& clip);
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    // ---- Painting (colours blend by their alpha) ----
    /// Sets every pixel inside the clip to `c` (no blending).
    void clear(Color c);
    void fillRect(const PictureRect& r, Color c);
    /// `fill` of the rectangle (0..1) in the given shape.
    void fillRect(const PictureRect& r, Color c, FillShape shape, float fill);
    /// A one-pixel (or `thickness`) frame just inside the rectangle.
    void strokeRect(const PictureRect& r, Color c, float thickness = 1);
    /// A rectangle with round corners of `radius` pixels, smoothed at the edges.
    void fillRoundRect(const PictureRect& r, float radius, Color c);
    void fillDisc(float cx, float cy, float radius, Color c);
    /// A ring between `inner` and `outer` radii.
    void fillRing(float cx, float cy, float inner, float outer, Color c);
    /// A segment whose width and colour go from (w0, c0) at the start to (w1, c1) at the end, round-capped.
    void line(float x0, float y0, float x1, float y1, float w0, float w1, Color c0, Color c1);
    /// A convex polygon of `n` points (x, y pairs), either winding.
    void fillPolygon(const float* xy, int n, Color c);
    /// An RGBA picture (rows top to bottom) stretched over the rectangle, tinted by `tint`; flips mirror it.
    void drawPixels(const std::uint8_t* rgba, int w, int h, const PictureRect& r, Color tint,
                    FillShape shape = FillShape::Whole, float fill = 1, bool flipX = false,
                    bool flipY = false);
    /// A glyph's coverage (one byte a pixel, `pitch` bytes a row) with its top-left at (x, y).
    void drawCoverage(const std::uint8_t* coverage, int w, int h, int pitch, int x, int y, Color c);

  private:
    /// Blends `c` (0..255 channels, alpha premultiplied by `cover` 0..255) into pixel p.
    static void blend(std::uint8_t* p, const std::uint8_t c[4], unsigned cover);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    PixelRect clip_;
};

/// A colour's 0..255 channels.
void colorBytes(Color c, std::uint8_t out[4]);

}  // namespace engine

/*
 * A software painter that writes shapes, images and glyph coverage into an array of RGBA bytes,
 * four per pixel, with y growing downwards. A shape is first turned into a whole-pixel box cut to
 * clip_, then each pixel centre in that box is tested or given a coverage, and blend() mixes the
 * colour in. The pixel loops do no bounds checks: they rely on clip_ staying inside the picture,
 * which resize() and setClip() ensure. Opaque rectangles take a shorter way through clear(), which
 * overwrites instead of mixing.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// The nearest whole pixel, kept within a range that no picture reaches (and where adding a picture's size
// cannot overflow), so a huge or broken coordinate clips instead of wrapping; not a number is 0.
int snap(float v) {
    constexpr float kFar = 1 << 30;
    if (!(v == v)) return 0;
    // Halves go up for negative values too: 2.5 gives 3 and -1.5 gives -1. Clamping before the
    // cast matters, as converting a float outside the range of int is undefined.
    return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar) + 0.5f));
}

std::uint8_t channel(float v) {
    // Written as a negated comparison so that NaN also ends at 0. In between, values round to
    // nearest: 0.5 gives 128.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Coverage 0..255 of a pixel whose centre lies `d` pixels inside an edge (negative: outside).
unsigned edgeCover(float d) {
    // A ramp one pixel wide, centred on the edge: d = 0 gives 128 and d = 0.25 gives 191. This is
    // what smooths round shapes and lines.
    if (d >= 0.5f) return 255;
    if (d <= -0.5f) return 0;
    return static_cast<unsigned>((d + 0.5f) * 255.0f + 0.5f);
}

// Whether the pixel centre (px, py) lies inside the shown part of a filled rectangle.
bool inFill(const PictureRect& r, FillShape shape, float fill, float px, float py) {
    switch (shape) {
        case FillShape::Whole:
            return true;
        case FillShape::Horizontal:
            return px < r.x + r.width * fill;
        case FillShape::Vertical:
            // Fills from the bottom up, since y grows downwards.
            return py > r.yMax() - r.height * fill;
        case FillShape::Radial360: {
            if (fill >= 1) return true;
            const float dx = px - r.centerX(), dy = py - r.centerY();
            // With y pointing down, these swapped arguments put zero at the top. A point to the
            // right gives a quarter turn; one to the left gives minus a quarter, which the next
            // line turns into three quarters. A fill of 0.25 therefore shows the upper right
            // quarter.
            float a = std::atan2(dx, -dy);  // 0 straight up, growing clockwise
            if (a < 0) a += 2 * std::numbers::pi_v<float>;
            return a < fill * 2 * std::numbers::pi_v<float>;
        }
    }
    return true;
}

}  // namespace

void colorBytes(Color c, std::uint8_t out[4]) {
    out[0] = channel(c.r);
    out[1] = channel(c.g);
    out[2] = channel(c.b);
    out[3] = channel(c.a);
}

// Snaps the edges rather than the size, so neighbours that share an edge meet without gap or
// overlap: 0 to 2.5 and 2.5 to 5 both use 3.
PixelRect PictureRect::pixels() const {
    return {snap(x), snap(y), snap(x + width), snap(y + height)};
}

// Negative sizes count as 0. Bytes already held are not cleared or moved to fit a new width, so
// the old image is not preserved. The clip is opened to the whole picture, so a clear() right
// after covers it all.
void Picture::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    clip_ = bounds();
}

Rgba Picture::pixel(int x, int y) const {
    // Reading outside the picture gives a default Rgba rather than an error.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Texture Picture::toTexture() const {
    return Texture(width_, height_, pixels_);
}

void Picture::setClip(const PixelRect& clip) {
    // Keeps the rule that the drawing loops index by: the clip never reaches beyond the pixels,
    // whatever the caller passes.
    clip_ = clip.intersect(bounds());
}

// Mixes colour c over the pixel at p, with its alpha scaled by a coverage of 0 to 255. The two
// weights add up to 255, so no channel can overflow. With a = 128, 200 over 100 gives (25600 +
// 12700 + 127) / 255 = 150.
void Picture::blend(std::uint8_t* p, const std::uint8_t c[4], unsigned cover) {
    const unsigned a = c[3] * cover / 255;
    if (a == 0) return;
    if (a == 255) {
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
        p[3] = 255;
        return;
    }
    const unsigned na = 255 - a;
    p[0] = static_cast<std::uint8_t>((c[0] * a + p[0] * na + 127) / 255);
    p[1] = static_cast<std::uint8_t>((c[1] * a + p[1] * na + 127) / 255);
    p[2] = static_cast<std::uint8_t>((c[2] * a + p[2] * na + 127) / 255);
    // An opaque pixel stays opaque: 128 + 255 * 127 / 255 is 255 again.
    p[3] = static_cast<std::uint8_t>(a + p[3] * na / 255);
}

// Overwrites the pixels inside the clip, alpha included, so a transparent colour erases instead of
// leaving the picture as it was.
void Picture::clear(Color c) {
    std::uint8_t b[4];
    colorBytes(c, b);
    std::uint32_t word;
    // Copying the bytes keeps them in RGBA order in memory on any byte order, while the fill below
    // writes a pixel at a time.
    std::memcpy(&word, b, 4);
    for (int y = clip_.y0; y < clip_.y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(&pixels_[(static_cast<std::size_t>(y) * width_) * 4]);
        std::fill(row + clip_.x0, row + clip_.x1, word);
    }
}

void Picture::fillRect(const PictureRect& r, Color c) {
    const PixelRect px = r.pixels().intersect(clip_);
    if (px.empty()) return;
    std::uint8_t b[4];
    colorBytes(c, b);
    if (b[3] == 0) return;
    // Nothing shows through an opaque colour, so clear() can do the work with the clip narrowed to
    // the rectangle for the call. The clip must be restored afterwards.
    if (b[3] == 255) {
        const PixelRect saved = clip_;
        clip_ = px;
        clear(c);
        clip_ = saved;
        return;
    }
    for (int y = px.y0; y < px.y1; ++y) {
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) blend(p, b, 255);
    }
}

void Picture::fillRect(const PictureRect& r, Color c, FillShape shape, float fill) {
    // Whole ignores the amount, so it is tested before an amount of 0 ends the call. The negated
    // test on the next line also stops NaN.
    if (shape == FillShape::Whole || fill >= 1) return fillRect(r, c);
    if (!(fill > 0)) return;
    if (shape == FillShape::Horizontal) return fillRect({r.x, r.y, r.width * fill, r.height}, c);
    if (shape == FillShape::Vertical) {
        // Keeps the lower part: y 0, height 100 and fill 0.25 give a strip from 75 to 100.
        return fillRect({r.x, r.yMax() - r.height * fill, r.width, r.height * fill}, c);
    }
    // Only the radial shape gets here; it is no rectangle and so has to be tested pixel by pixel.
    const PixelRect px = r.pixels().intersect(clip_);
    std::uint8_t b[4];
    colorBytes(c, b);
    for (int y = px.y0; y < px.y1; ++y) {
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            if (inFill(r, shape, fill, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
                blend(p, b, 255);
            }
        }
    }
}

void Picture::strokeRect(const PictureRect& r, Color c, float thickness) {
    // Capped at half the smaller side so that opposite bands do not overlap: a 10 x 4 rectangle
    // with thickness 3 gets bands of 2.
    const float t = std::min({thickness, r.width / 2, r.height / 2});
    if (!(t > 0)) return;
    fillRect({r.x, r.y, r.width, t}, c);
    fillRect({r.x, r.yMax() - t, r.width, t}, c);
    // The side bands run between the top and bottom ones, so a translucent colour is not blended
    // twice in the corners.
    fillRect({r.x, r.y + t, t, r.height - 2 * t}, c);
    fillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, c);
}

void Picture::fillRoundRect(const PictureRect& r, float radius, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    const PixelRect px = r.pixels().intersect(clip_);
    std::uint8_t b[4];
    colorBytes(c, b);
    // The rectangle left after moving each side in by the radius. A pixel's distance to it,
    // compared with the radius, decides the coverage, which rounds the corners and leaves the
    // sides straight. With radius 8 at the origin, pixel (2, 2) is 7.78 away and gets 184, while
    // pixel (0, 0) is 10.6 away and gets none.
    const float ix0 = r.x + radius, ix1 = r.xMax() - radius, iy0 = r.y + radius, iy1 = r.yMax() - radius;
    for (int y = px.y0; y < px.y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const float dy = cy < iy0 ? iy0 - cy : (cy > iy1 ? cy - iy1 : 0);
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float dx = cx < ix0 ? ix0 - cx : (cx > ix1 ? cx - ix1 : 0);
            if (dx == 0 && dy == 0) {
                blend(p, b, 255);
                continue;
            }
            blend(p, b, edgeCover(radius - std::sqrt(dx * dx + dy * dy)));
        }
    }
}

void Picture::fillDisc(float cx, float cy, float radius, Color c) {
    fillRing(cx, cy, 0, radius, c);
}

void Picture::fillRing(float cx, float cy, float inner, float outer, Color c) {
    if (!(outer > 0)) return;
    // One pixel wider on each side, because the soft edge reaches half a pixel past the radius.
    const PixelRect px =
        PictureRect{cx - outer - 1, cy - outer - 1, 2 * outer + 2, 2 * outer + 2}.pixels().intersect(clip_);
    std::uint8_t b[4];
    colorBytes(c, b);
    for (int y = px.y0; y < px.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - cy;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            unsigned cover = edgeCover(outer - d);
            // Skipped for a disc: at the centre d is 0, and an inner edge of 0 would cut the
            // coverage there to 128.
            if (inner > 0) cover = std::min(cover, edgeCover(d - inner));
            blend(p, b, cover);
        }
    }
}

// Draws a segment whose width and colour run evenly from one end to the other. Each pixel is
// measured against the nearest point of the segment, so the ends come out round.
void Picture::line(float x0, float y0, float x1, float y1, float w0, float w1, Color c0, Color c1) {
    const float half = std::max(w0, w1) / 2 + 1;
    const PixelRect px = PictureRect{std::min(x0, x1) - half, std::min(y0, y1) - half,
                                     std::fabs(x1 - x0) + 2 * half, std::fabs(y1 - y0) + 2 * half}
                             .pixels()
                             .intersect(clip_);
    const float vx = x1 - x0, vy = y1 - y0;
    const float len2 = vx * vx + vy * vy;
    std::uint8_t b0[4], b1[4], b[4];
    colorBytes(c0, b0);
    colorBytes(c1, b1);
    for (int y = px.y0; y < px.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            const float pxf = static_cast<float>(x) + 0.5f;
            // How far along the segment the nearest point lies. Clamping holds it at the ends:
            // from (0, 0) to (10, 0), a centre at x 12.5 gives 1.25 and becomes 1. Equal end
            // points would divide by zero, so t stays 0 and a disc of width w0 is drawn.
            float t = len2 > 0 ? ((pxf - x0) * vx + (py - y0) * vy) / len2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = pxf - (x0 + vx * t), dy = py - (y0 + vy * t);
            // Widths 4 and 2 give 3 halfway along, so 1.5 to each side.
            const float halfWidth = (w0 + (w1 - w0) * t) / 2;
            const unsigned cover = edgeCover(halfWidth - std::sqrt(dx * dx + dy * dy));
            if (!cover) continue;
            for (int k = 0; k < 4; ++k) {
                b[k] = static_cast<std::uint8_t>(static_cast<float>(b0[k]) +
                                                 (static_cast<float>(b1[k]) - static_cast<float>(b0[k])) * t);
            }
            blend(p, b, cover);
        }
    }
}

// Fills a convex polygon of n points given as x, y pairs, in either winding. A pixel is drawn when
// its centre lies on the inner side of every edge, which is why the shape has to be convex. Edges
// are not smoothed.
void Picture::fillPolygon(const float* xy, int n, Color c) {
    if (n < 3) return;
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const float x = xy[2 * i], y = xy[2 * i + 1];
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        const int j = (i + 1) % n;
        area += x * xy[2 * j + 1] - xy[2 * j] * y;
    }
    // This sum is twice the signed area, and its sign tells the winding. Zero means the points
    // enclose nothing. The points (0, 0), (10, 0), (0, 10) give 100, so the sign is 1.
    if (area == 0) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    const PixelRect px = PictureRect{minX, minY, maxX - minX, maxY - minY}.pixels().intersect(clip_);
    std::uint8_t b[4];
    colorBytes(c, b);
    for (int y = px.y0; y < px.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            const float pxf = static_cast<float>(x) + 0.5f;
            bool inside = true;
            for (int i = 0; i < n && inside; ++i) {
                const int j = (i + 1) % n;
                const float ex = xy[2 * j] - xy[2 * i], ey = xy[2 * j + 1] - xy[2 * i + 1];
                // The cross product of the edge and the vector to the pixel centre. Multiplying by
                // the winding's sign makes inside positive both ways round; a centre exactly on an
                // edge counts as inside.
                inside = sign * (ex * (py - xy[2 * i + 1]) - ey * (pxf - xy[2 * i])) >= 0;
            }
            if (inside) blend(p, b, 255);
        }
    }
}

// Stretches an image of w x h RGBA pixels over the rectangle, taking the nearest source pixel with
// no smoothing. The tint multiplies colour and alpha. The fill is tested in picture coordinates,
// so flipping turns the image but not the part shown.
void Picture::drawPixels(const std::uint8_t* rgba, int w, int h, const PictureRect& r, Color tint,
                         FillShape shape, float fill, bool flipX, bool flipY) {
    if (!rgba || w <= 0 || h <= 0 || !(r.width > 0) || !(r.height > 0)) return;
    if (shape != FillShape::Whole && !(fill > 0)) return;
    const PixelRect px = r.pixels().intersect(clip_);
    std::uint8_t t[4];
    colorBytes(tint, t);
    const float sx = static_cast<float>(w) / r.width, sy = static_cast<float>(h) / r.height;
    std::uint8_t c[4];
    for (int y = px.y0; y < px.y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        int v = static_cast<int>((cy - r.y) * sy);
        // The box is snapped to whole pixels and can reach slightly past the rectangle, where the
        // source position would fall outside the image. The flip comes after the clamp, so it
        // stays in range.
        v = std::clamp(v, 0, h - 1);
        if (flipY) v = h - 1 - v;
        const std::uint8_t* row = rgba + static_cast<std::size_t>(v) * w * 4;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + px.x0) * 4];
        for (int x = px.x0; x < px.x1; ++x, p += 4) {
            const float cx = static_cast<float>(x) + 0.5f;
            if (shape != FillShape::Whole && !inFill(r, shape, fill, cx, cy)) continue;
            // With 4 source pixels over a width of 8, sx is 0.5: column 5 samples 5.5 * 0.5 =
            // 2.75, so pixel 2, or pixel 1 when flipped.
            int u = static_cast<int>((cx - r.x) * sx);
            u = std::clamp(u, 0, w - 1);
            if (flipX) u = w - 1 - u;
            const std::uint8_t* s = row + static_cast<std::size_t>(u) * 4;
            for (int k = 0; k < 4; ++k) c[k] = static_cast<std::uint8_t>(s[k] * t[k] / 255);
            blend(p, c, 255);
        }
    }
}

// Paints one colour through a w x h mask of coverage bytes, such as a glyph, with its top left at
// (x, y). Source and target match pixel for pixel, and rows in the mask are `pitch` bytes apart.
void Picture::drawCoverage(const std::uint8_t* coverage, int w, int h, int pitch, int x, int y, Color c) {
    const PixelRect px = PixelRect{x, y, x + w, y + h}.intersect(clip_);
    if (px.empty()) return;
    std::uint8_t b[4];
    colorBytes(c, b);
    for (int yy = px.y0; yy < px.y1; ++yy) {
        // Skips the part of the mask that was clipped away: at x = -3 with the clip starting at 0,
        // reading begins at column 3.
        const std::uint8_t* src = coverage + static_cast<std::size_t>(yy - y) * pitch + (px.x0 - x);
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(yy) * width_ + px.x0) * 4];
        for (int xx = px.x0; xx < px.x1; ++xx, p += 4, ++src) {
            if (*src) blend(p, b, *src);
        }
    }
}

}  // namespace engine

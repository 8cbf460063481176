/*
 * Stores a picture as one byte vector, four bytes per pixel, row after row. Both constructors keep
 * the rule that the vector's size equals width x height x 4, with 0 x 0 for an empty texture;
 * pixel and setPixel rely on it after their bounds check.
 */
#include "engine/assets/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // One zero side empties both, so 5 x 0 becomes 0 x 0.
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        return;
    }
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) return;
    // A mismatched buffer is dropped and the members keep their empty defaults, so callers detect
    // it through empty().
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

// Does no range check; callers must check first. With width 10, pixel (3, 2) starts at (2 x 10 +
// 3) x 4 = 92.
std::size_t Texture::offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Rgba Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::size_t i = offset(x, y);
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::setPixel(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = offset(x, y);
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
}

}  // namespace engine

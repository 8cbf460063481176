#pragma once
// A picture in memory: width × height pixels, 8-bit RGBA, rows top to bottom.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class Texture {
  public:
    /// An empty 0 × 0 texture.
    Texture() = default;
    /// A width × height texture filled with `fill` (transparent black by default); negative sizes count as 0.
    Texture(int width, int height, Rgba fill = {});
    /// Takes `rgba` as the pixels; its size must be width × height × 4, otherwise the texture is left empty.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The pixel bytes, 4 per pixel, row after row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// The pixel at (x, y), y counted from the top row; outside the texture gives transparent black.
    Rgba pixel(int x, int y) const;
    /// Sets one pixel; outside the texture does nothing.
    void setPixel(int x, int y, Rgba colour);

  private:
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine

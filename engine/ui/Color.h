#pragma once
// An RGBA colour with float channels in 0..1.

#include <cstdint>
#include <string>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    /// From 0..255 channels: Color::bytes(0, 255, 0, 255) is green.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Channels within 1/512 of each other (one step of a byte).
    constexpr bool operator==(const Color& o) const {
        auto near = [](float x, float y) { return (x > y ? x - y : y - x) < 1.0f / 512.0f; };
        return near(r, o.r) && near(g, o.g) && near(b, o.b) && near(a, o.a);
    }
    /// "RGBA(1, 0.5, 0, 1)" for logs and the console.
    std::string text() const;
};

}  // namespace engine

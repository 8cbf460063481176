// What the binary decoder allocates for hostile content: never more than the bytes it has read justify.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/rooms/RoomCodec.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_requested{0};

}  // namespace

// Counts the bytes requested while g_counting is set; otherwise plain malloc and free.
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_requested.fetch_add(n, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using engine::RoomCodec;

TEST(RoomCodecAllocation, HostileCountsCostNoMoreThanTheContent) {
    // Each case claims as many elements as there are bytes left, nested where it can, and is broken at once:
    // the elements are never there.
    constexpr std::size_t kSize = 200000;
    auto count = [](std::string& out, std::size_t n) {
        do {
            out.push_back(static_cast<char>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
            n >>= 7;
        } while (n);
    };
    std::string nested;
    for (int level = 0; level < 8; ++level) {
        nested.push_back(static_cast<char>(engine::RoomValueType::Array));
        count(nested, kSize - 64);
    }
    std::string texts(1, static_cast<char>(engine::RoomValueType::TextArray));
    count(texts, kSize - 16);
    count(texts, kSize);       // the first text: longer than what is left
    nested.push_back('\x7f');  // an unknown tag
    for (std::string* bytes : {&nested, &texts}) {
        bytes->resize(kSize, '\0');
        std::string error;
        g_requested = 0;
        g_counting = true;
        const bool decoded = RoomCodec::decode(*bytes, error).has_value();
        g_counting = false;
        EXPECT_FALSE(decoded);
        EXPECT_LT(g_requested.load(), kSize) << error;
    }
}

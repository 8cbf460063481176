#pragma once
// Recycled memory blocks for small objects that come and go every frame (waiting routines' frames and
// states, delayed calls): a freed block waits on a per-thread list of its size and serves the next request
// of that size, so a steady frame loop allocates nothing. Blocks above kLargest bytes, and blocks freed
// once a size's list holds kKeep, go straight to the heap.

#include <cstddef>

namespace engine::blockpool {

inline constexpr std::size_t kLargest = 2048;
inline constexpr std::size_t kKeep = 256;

/// A block of at least `bytes` bytes, aligned as operator new aligns.
void* take(std::size_t bytes);
/// Gives back a block from take(bytes), with the same `bytes`.
void give(void* block, std::size_t bytes) noexcept;

/// An allocator over the recycled blocks, for std::allocate_shared and the like.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::blockpool

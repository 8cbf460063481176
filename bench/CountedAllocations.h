#pragma once
// Counts every heap allocation of a benchmark program: include it in exactly one source of the program
// (it replaces the global operator new and delete) and read gAllocations before and after the work. While
// gThreadToCount names a thread (its name as the system knows it), gThreadAllocations counts that thread's
// allocations alone.

#include <sys/prctl.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<const char*> gThreadToCount{nullptr};
std::atomic<std::uint64_t> gThreadAllocations{0};

void* countedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (const char* thread = gThreadToCount.load(std::memory_order_relaxed)) {
        char name[17] = {};
        prctl(PR_GET_NAME, name);
        if (std::strcmp(name, thread) == 0) gThreadAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void release(void* p) noexcept {
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

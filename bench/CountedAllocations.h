#pragma once
// Counts every heap allocation of a benchmark program: include it in exactly one source of the program
// (it replaces the global operator new and delete) and read gAllocations before and after the work. While
// gThreadToCount names a thread (its name as the system knows it), gThreadAllocations counts that thread's
// allocations alone. While gTraceAllocations is set, each allocation also writes its call stack to standard
// error (addresses as the object file's offsets: `addr2line -fiCe PROGRAM OFFSETS` names them).

#include <execinfo.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<const char*> gThreadToCount{nullptr};
std::atomic<std::uint64_t> gThreadAllocations{0};
std::atomic<bool> gTraceAllocations{false};

void traceAllocation(std::size_t size) {
    // The unwinder may allocate the first time it runs: those allocations are not traced themselves.
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    char head[64];
    const int len = std::snprintf(head, sizeof head, "allocation of %zu bytes:\n", size);
    if (len > 0) (void)!write(2, head, static_cast<std::size_t>(len));
    backtrace_symbols_fd(frames, n, 2);
    inside = false;
}

void* countedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (const char* thread = gThreadToCount.load(std::memory_order_relaxed)) {
        char name[17] = {};
        prctl(PR_GET_NAME, name);
        if (std::strcmp(name, thread) == 0) gThreadAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (gTraceAllocations.load(std::memory_order_relaxed)) traceAllocation(size);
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

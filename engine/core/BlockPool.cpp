#include "engine/core/BlockPool.h"

#include <new>

namespace engine::blockpool {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// Set once this thread's lists are gone (thread exit): blocks freed after that go to the heap.
thread_local bool tListsGone = false;

struct Lists {
    FreeBlock* head[kClasses] = {};
    std::size_t count[kClasses] = {};
    ~Lists() {
        for (FreeBlock*& h : head) {
            while (h) {
                FreeBlock* b = h;
                h = b->next;
                ::operator delete(b);
            }
        }
        tListsGone = true;
    }
};

thread_local Lists tLists;

std::size_t classOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* take(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = classOf(bytes);
    // Always the whole class: a block taken here may be given back on a thread whose lists are alive, and
    // must then serve any request of its class.
    if (tListsGone) return ::operator new((c + 1) * kGrain);
    if (FreeBlock* b = tLists.head[c]) {
        tLists.head[c] = b->next;
        --tLists.count[c];
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest || tListsGone) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(bytes);
    if (tLists.count[c] >= kKeep) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = tLists.head[c];
    tLists.head[c] = b;
    ++tLists.count[c];
}

}  // namespace engine::blockpool

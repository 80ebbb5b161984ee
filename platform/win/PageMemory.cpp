#include "platform/win/PageMemory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace plat::win {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;

bool Large(size_t bytes) { return bytes >= kLargePage; }
size_t Rounded(size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

// A 2 MB-aligned block of `size` bytes (a multiple of 2 MB) on large pages where the system offers
// them, zeroed; null when the system refuses.
void* MapLarge(size_t size) {
    // An aligned block inside a larger mapping; the ends beyond it go back at once. Anonymous mappings
    // come zeroed.
    void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + size + kLargePage;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
    // Advice only: without large pages the block works all the same.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

// Blocks of 256 KB, 512 KB and 1 MB (the pixels of 256 x 256 to 512 x 512 textures) are cut from shared
// 2 MB pages: alone on 4 KB pages such a block costs a fault for every 4 KB when it is first written,
// which made a 1 MB texture cost as much to load as a 4 MB one on large pages. A freed block waits for
// the next block of its size and is zeroed when taken again; the 2 MB pages stay for the program's life
// (a stage's small textures replace the last stage's).
constexpr size_t kSharedSizes[] = {size_t{256} << 10, size_t{512} << 10, size_t{1} << 20};
constexpr int kSharedClasses = 3;

int SharedClass(size_t bytes) {
    for (int c = 0; c < kSharedClasses; ++c) {
        if (bytes == kSharedSizes[c]) return c;
    }
    return -1;
}

// Under the address sanitizer a waiting block is out of bounds, so a surface written past its end
// into a neighbour that waits, or used after it was freed, is reported as with the C library's blocks.
void Waiting(uint8_t* at, size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
void Taken(uint8_t* at, size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }

struct FreeBlock {
    uint8_t* at;
    bool written;  // held before: zeroed when taken again
};

struct SharedPages {
    std::mutex lock;
    std::vector<FreeBlock> free[kSharedClasses];

    void* Take(int cls) {
        FreeBlock got{nullptr, false};
        {
            std::lock_guard<std::mutex> hold(lock);
            // The smallest free block that fits, halved down to the size asked; the halves not taken
            // wait in their own sizes.
            int from = cls;
            while (from < kSharedClasses && free[from].empty()) ++from;
            if (from < kSharedClasses) {
                got = free[from].back();
                free[from].pop_back();
            } else {
                auto* page = static_cast<uint8_t*>(MapLarge(kLargePage));
                if (page == nullptr) return nullptr;
                Waiting(page + kSharedSizes[kSharedClasses - 1], kSharedSizes[kSharedClasses - 1]);
                free[kSharedClasses - 1].push_back({page + kSharedSizes[kSharedClasses - 1], false});
                got = {page, false};
                from = kSharedClasses - 1;
            }
            for (int c = from - 1; c >= cls; --c) {
                Waiting(got.at + kSharedSizes[c], kSharedSizes[c]);
                free[c].push_back({got.at + kSharedSizes[c], got.written});
            }
            Taken(got.at, kSharedSizes[cls]);
        }
        if (got.written) std::memset(got.at, 0, kSharedSizes[cls]);
        return got.at;
    }

    void Give(void* block, int cls) {
        std::lock_guard<std::mutex> hold(lock);
        Waiting(static_cast<uint8_t*>(block), kSharedSizes[cls]);
        free[cls].push_back({static_cast<uint8_t*>(block), true});
    }
};

SharedPages& Shared() {
    // Never destroyed: surfaces freed while the program exits still find it.
    static auto* pages = new SharedPages;
    return *pages;
}

}  // namespace

void* AllocatePages(size_t bytes) {
    if (bytes == 0) return nullptr;
    if (const int cls = SharedClass(bytes); cls >= 0) return Shared().Take(cls);
    if (!Large(bytes)) return std::calloc(bytes, 1);
    return MapLarge(Rounded(bytes));
}

void FreePages(void* block, size_t bytes) {
    if (!block) return;
    if (const int cls = SharedClass(bytes); cls >= 0) {
        Shared().Give(block, cls);
        return;
    }
    if (!Large(bytes)) {
        std::free(block);
        return;
    }
    munmap(block, Rounded(bytes));
}

}  // namespace plat::win

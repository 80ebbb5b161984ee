#include "platform/win/PageMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace plat::win {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;

bool Large(size_t bytes) { return bytes >= kLargePage; }
size_t Rounded(size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

void* AllocatePages(size_t bytes) {
    if (bytes == 0) return nullptr;
    if (!Large(bytes)) return std::calloc(bytes, 1);
    // An aligned block inside a larger mapping; the ends beyond it go back at once. Anonymous mappings
    // come zeroed.
    const size_t size = Rounded(bytes);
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

void FreePages(void* block, size_t bytes) {
    if (!block) return;
    if (!Large(bytes)) {
        std::free(block);
        return;
    }
    munmap(block, Rounded(bytes));
}

}  // namespace plat::win

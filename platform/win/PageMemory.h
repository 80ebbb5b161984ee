// Zeroed memory straight from the system for large, long-lived blocks (surface pixels). Blocks of 2 MB
// and more are laid on 2 MB pages where the system offers them: a fresh 4 KB page costs a fault when
// first written, and a full-screen picture has hundreds of them, which made filling new textures the
// largest cost of loading. Blocks of exactly 256 KB, 512 KB or 1 MB (the smaller textures) share 2 MB
// pages and are kept for the next block of their size when freed.
#pragma once

#include <cstddef>

namespace plat::win {

// `bytes` of zeroed memory, or null. Free it with FreePages and the same size.
void* AllocatePages(size_t bytes);
void FreePages(void* block, size_t bytes);

}  // namespace plat::win

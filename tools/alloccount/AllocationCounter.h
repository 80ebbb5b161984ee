// Counts the heap allocations of the program that links this library: every malloc, calloc, realloc,
// aligned allocation and operator new (which allocates through malloc), by the calling thread. The
// game's frame runs on the main thread, so the count around a frame is that frame's own, untouched by
// the audio and music threads.
//
// Ordinary builds stand in front of the C library's allocator (its own entry points do the work);
// sanitizer builds, whose runtime owns the allocator, use the runtime's allocation hooks instead.
#pragma once

#include <cstdint>

namespace alloccount {

// Allocations made by the calling thread since it started (or since the counter was installed, in
// sanitizer builds: see Install).
uint64_t ThreadAllocations();

// Makes sure counting is on; call once before the first count that matters. In ordinary builds the
// count runs from the program's start and this only checks it; in sanitizer builds it installs the
// runtime's hooks. False when allocations cannot be counted in this build.
bool Install();

}  // namespace alloccount

#include "tools/alloccount/AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ALLOCCOUNT_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ALLOCCOUNT_SANITIZER 1
#endif

#ifdef ALLOCCOUNT_SANITIZER
// The sanitizer runtimes' allocation hooks (GCC ships the runtime without this declaration's header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

// Initial-exec: the count must never itself allocate (a dynamic TLS block would, on first use).
__attribute__((tls_model("initial-exec"))) thread_local uint64_t threadCount = 0;

}  // namespace

#ifdef ALLOCCOUNT_SANITIZER

namespace {
void OnMalloc(const volatile void*, size_t) { ++threadCount; }
void OnFree(const volatile void*) {}
bool installed = false;
}  // namespace

namespace alloccount {
uint64_t ThreadAllocations() { return threadCount; }
bool Install() {
    if (!installed) installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    return installed;
}
}  // namespace alloccount

#else

// The C library's own allocator under its internal names. Every block still comes from it, so free,
// malloc_usable_size and the rest need no stand-ins.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    ++threadCount;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    ++threadCount;
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    ++threadCount;
    return __libc_realloc(block, size);
}
void* memalign(size_t alignment, size_t size) {
    ++threadCount;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    ++threadCount;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    ++threadCount;
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}
}

namespace alloccount {
uint64_t ThreadAllocations() { return threadCount; }
bool Install() {
    // Seen by the stand-in malloc: the count moves when the program allocates.
    const uint64_t before = threadCount;
    void* volatile probe = std::malloc(16);
    std::free(probe);
    return threadCount != before;
}
}  // namespace alloccount

#endif

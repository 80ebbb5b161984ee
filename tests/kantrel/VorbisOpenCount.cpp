#include "tests/kantrel/VorbisOpenCount.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
// By the stream's record, once for each successful open: a record reused for a new stream while the
// old one was never cleared stays counted twice.
std::multiset<const OggVorbis_File*>& Open() {
    static std::multiset<const OggVorbis_File*> open;
    return open;
}
size_t opened = 0;
// A failed open clears its record itself, through the exported ov_clear; that clear belongs to no
// stream the caller holds (and must not take one that the same record held before).
thread_local int insideOpen = 0;

template <typename Fn>
Fn Real(const char* name) {
    Fn fn = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
    if (fn == nullptr) {
        std::fprintf(stderr, "VorbisOpenCount: no %s in the libraries\n", name);
        std::abort();
    }
    return fn;
}

}  // namespace

extern "C" int ov_open_callbacks(void* source, OggVorbis_File* vf, const char* initial, long ibytes,
                                 ov_callbacks callbacks) {
    using Fn = int (*)(void*, OggVorbis_File*, const char*, long, ov_callbacks);
    static const Fn real = Real<Fn>("ov_open_callbacks");
    ++insideOpen;
    const int result = real(source, vf, initial, ibytes, callbacks);
    --insideOpen;
    if (result == 0) {
        std::lock_guard<std::mutex> hold(Lock());
        Open().insert(vf);
        ++opened;
    }
    return result;
}

extern "C" int ov_clear(OggVorbis_File* vf) {
    using Fn = int (*)(OggVorbis_File*);
    static const Fn real = Real<Fn>("ov_clear");
    if (insideOpen == 0) {
        std::lock_guard<std::mutex> hold(Lock());
        const auto it = Open().find(vf);
        if (it != Open().end()) Open().erase(it);
    }
    return real(vf);
}

namespace vorbiscount {

size_t StillOpen() {
    std::lock_guard<std::mutex> hold(Lock());
    return Open().size();
}

size_t Opened() {
    std::lock_guard<std::mutex> hold(Lock());
    return opened;
}

}  // namespace vorbiscount

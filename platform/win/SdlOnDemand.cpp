/*
 * Resolves SDL functions by name from the system library, which is opened once on first need; a
 * failure to load it or to find a symbol ends the process with a message.
 */
#include "platform/win/SdlOnDemand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace plat::win {

namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

[[noreturn]] void Stop(const char* what, const char* name) {
    const char* why = dlerror();
    std::fprintf(stderr, "%s %s: %s\n", what, name, why ? why : "unknown error");
    std::exit(1);
}

void* Library() {
    static void* const handle = [] {
        void* h = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
        if (h == nullptr) Stop("SDL 2 could not be loaded:", kLibrary);
        return h;
    }();
    return handle;
}

}  // namespace

void* SdlFunction(const char* name) {
    void* const library = Library();
    // Clears any earlier message so that Stop reports this lookup's failure and not a stale one.
    dlerror();
    void* const address = dlsym(library, name);
    if (address == nullptr) Stop("SDL 2 lacks", name);
    return address;
}

}  // namespace plat::win

// The library's four exports and its process-wide state. They are called from the program's main
// thread only and take no lock; the players' stream threads never touch this state.
#include "kantrel/Kantrel.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <set>
#include <string>

#include "kantrel/CKantrel.h"
#include "kantrel/FileLookup.h"

namespace {

plat::sound::ISoundDevice* g_pDirectSound = nullptr;

FileLookup& Files() {
    static FileLookup files;
    return files;
}

// The program keeps the engine's log closed and a silent player looks like any other: one line on
// standard error, once per file, tells a person why the music is missing.
void ReportUnplayable(const char* name) {
    static std::mutex lock;
    static std::set<std::string> told;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!told.insert(name).second) return;
    }
    std::fprintf(stderr, "music file \"%s\": not an Ogg Vorbis stream this library can play, or damaged\n", name);
}

}  // namespace

KANTREL_EXPORT bool BGM_Initialize(plat::sound::ISoundDevice** device) {
    if (device == nullptr) return false;
    // Takes over the reference the caller obtained; no reference of its own.
    g_pDirectSound = *device;
    return true;
}

KANTREL_EXPORT bool BGM_SetRootPath(unsigned priority, const char* folder, const char* archive) {
    try {
        return Files().RegisterRootPath(priority, folder, archive);
    } catch (...) {
        return false;
    }
}

KANTREL_EXPORT IKantrel* BGM_CreateFromFile(const char* name, bool playInBackground) {
    try {
        PackIndexEntry located;
        if (!Files().LocateFile(name, &located)) return nullptr;
        auto* player = new CKantrel(located.path.c_str(), located.offset, located.size, playInBackground,
                                    g_pDirectSound);
        if (!player->HasDecoder()) ReportUnplayable(name);
        return player;
    } catch (...) {
        // Out of memory while building the player: no player.
        return nullptr;
    }
}

KANTREL_EXPORT void BGM_Uninitialize() {
    if (g_pDirectSound == nullptr) return;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
}

/*
 * Binds the music library at run time and keeps the one current music player. LoadBgmLibrary must
 * succeed before StartBgmLibrary or PlayBgm can reach the library. PlayBgm swaps tracks by
 * deleting bgmStream and creating a new player from the track table. ReleaseBgmLibrary deletes the
 * player before it uninitializes and unloads the library, and the four function pointers are
 * always set together or cleared together.
 */
#include "game/core/Bgm.h"

#include <string>

#include "game/core/cGameData.h"
#include "platform/win/Process.h"

plat::win::LibraryHandle bgmModule = nullptr;
BgmInitializeFn bgmInitialize = nullptr;
BgmSetRootPathFn bgmSetRootPath = nullptr;
BgmCreateFromFileFn bgmCreateFromFile = nullptr;
BgmUninitializeFn bgmUninitialize = nullptr;

IKantrel* bgmStream = nullptr;
int32_t bgmId = 0;
int32_t resumeBgmId = 0;

namespace {

// Clears all four pointers, so each null check elsewhere sees the library as absent.
void Unbind() {
    bgmInitialize = nullptr;
    bgmSetRootPath = nullptr;
    bgmCreateFromFile = nullptr;
    bgmUninitialize = nullptr;
}

}  // namespace

bool LoadBgmLibrary(const char* libraryName) {
    if (libraryName == nullptr) return false;
    // ".\" is the program's folder: the game makes it the current directory, and a test need not.
    std::string name = libraryName;
    // rfind with position 0 only tests for the prefix; ".\Kantrel.dll" becomes "<executable
    // folder>/Kantrel.dll" after substr(2) drops the two prefix characters.
    if (name.rfind(".\\", 0) == 0 || name.rfind("./", 0) == 0) {
        name = plat::win::GetExecutableFolder() + "/" + name.substr(2);
    }
    plat::win::LibraryHandle module = plat::win::LoadLibrary(name.c_str());
    if (module == nullptr) return false;
    auto init = reinterpret_cast<BgmInitializeFn>(plat::win::GetProcAddress(module, "BGM_Initialize"));
    auto setRoot = reinterpret_cast<BgmSetRootPathFn>(plat::win::GetProcAddress(module, "BGM_SetRootPath"));
    auto create =
        reinterpret_cast<BgmCreateFromFileFn>(plat::win::GetProcAddress(module, "BGM_CreateFromFile"));
    auto uninit = reinterpret_cast<BgmUninitializeFn>(plat::win::GetProcAddress(module, "BGM_Uninitialize"));
    // One missing export is enough to unload the module and clear everything, which keeps the
    // all-or-none binding.
    if (init == nullptr || setRoot == nullptr || create == nullptr || uninit == nullptr) {
        plat::win::FreeLibrary(module);
        bgmModule = nullptr;
        Unbind();
        return false;
    }
    bgmModule = module;
    bgmInitialize = init;
    bgmSetRootPath = setRoot;
    bgmCreateFromFile = create;
    bgmUninitialize = uninit;
    return true;
}

void StartBgmLibrary(plat::sound::ISoundDevice* device) {
    // bgmInitialize alone stands for the whole binding, since the four are bound together; it is
    // given the address of the local device pointer.
    if (bgmInitialize == nullptr) return;
    bgmInitialize(&device);
    bgmSetRootPath(0, "data2", "data2.bin");
    bgmSetRootPath(1, "data", "data.bin");
}

float BgmVolumePercent() { return static_cast<float>(gameData.bgmVolume); }

void PlayBgm(int32_t id, int32_t* current) {
    if (current == nullptr) current = &bgmId;
    // Returns early when the same id is asked for again while its player still plays, or while
    // there is no player. For id 12, which has no file, the first call leaves bgmStream null and
    // sets *current to 12, so later calls for 12 do nothing.
    if (*current == id && (bgmStream == nullptr || bgmStream->IsPlaying())) return;
    // The old player is deleted before the lookup, so switching to an id without a file, or
    // without a bound library, leaves silence.
    if (bgmStream != nullptr) {
        delete bgmStream;
        bgmStream = nullptr;
    }
    const BgmTrack* track = FindBgmTrack(id);
    if (track != nullptr && bgmCreateFromFile != nullptr) {
        bgmStream = bgmCreateFromFile(track->file, true);
        if (bgmStream != nullptr) {
            // Sample loops hand start and length to SetLoopSample as unsigned integers; kNone
            // tracks get no loop region.
            if (track->loop == BgmTrack::Loop::kSamples) {
                bgmStream->SetLoopSample(static_cast<uint32_t>(track->start),
                                         static_cast<uint32_t>(track->length));
            } else if (track->loop == BgmTrack::Loop::kSeconds) {
                bgmStream->SetLoopTime(track->start, track->length);
            }
        }
    }
    // The volume is read from gameData each time a track starts.
    if (bgmStream != nullptr) {
        bgmStream->SetVolume(BgmVolumePercent());
        bgmStream->PlayLoop();
    }
    *current = id;
}

void ReleaseBgmLibrary() {
    if (bgmStream != nullptr) {
        delete bgmStream;
        bgmStream = nullptr;
    }
    // With no module bound, bgmUninitialize is null and must not be called.
    if (bgmModule == nullptr) return;
    bgmUninitialize();
    plat::win::FreeLibrary(bgmModule);
    bgmModule = nullptr;
    Unbind();
}

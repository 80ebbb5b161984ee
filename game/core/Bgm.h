// Background music: the binding of the music library, loaded at run time from the program's folder,
// and the track table that turns a track id into a music file with its loop region.
#pragma once

#include <cstdint>

#include "game/core/BgmTracks.h"
#include "kantrel/Kantrel.h"
#include "platform/sound/SoundInterface.h"
#include "platform/win/DynamicLibrary.h"

// The library binding: all four functions are bound, or none is and no music function is ever called.
extern plat::win::LibraryHandle bgmModule;
extern BgmInitializeFn bgmInitialize;
extern BgmSetRootPathFn bgmSetRootPath;
extern BgmCreateFromFileFn bgmCreateFromFile;
extern BgmUninitializeFn bgmUninitialize;

// The current music player (owned by the game, deleted to change tracks), the id of the track last
// asked for, and the track to return to after the invincibility music or the shop.
extern IKantrel* bgmStream;
extern int32_t bgmId;
extern int32_t resumeBgmId;

// Loads the music library (".\Kantrel.dll": libKantrel.so in the program's folder) and binds its
// four functions. False, with nothing bound and the library unloaded, when it is missing or lacks any
// of them. A name starting with ".\" is taken from the program's folder whatever the current one.
bool LoadBgmLibrary(const char* libraryName = ".\\Kantrel.dll");

// When bound: hands the library the sound device (with the reference the caller obtained for it) and
// registers slot 0 ("data2", "data2.bin") and slot 1 ("data", "data.bin").
void StartBgmLibrary(plat::sound::ISoundDevice* device);

// Switches the music to track `id`; `current` is the caller's current-track variable (every caller
// passes &bgmId). Asking again for the track that plays changes nothing.
void PlayBgm(int32_t id, int32_t* current);

// The music volume of the game data (cGameData::bgmVolume) in percent, as the player takes it.
float BgmVolumePercent();

// Teardown: deletes the current player; when bound, BGM_Uninitialize and unloading the library.
void ReleaseBgmLibrary();

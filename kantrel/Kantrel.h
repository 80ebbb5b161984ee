// The music-streaming library as the program sees it: the player interface and the four exported
// functions. The program includes this header only for the types; it never links the library but
// loads it at run time and reaches the functions through the pointer types below.
#pragma once

#include <cstdint>

#include "platform/sound/SoundInterface.h"

#if defined(KANTREL_BUILD)
#define KANTREL_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define KANTREL_EXPORT extern "C"
#endif

// A music player. The caller owns it and ends it with delete, which stops the sound, joins the stream
// thread and frees the player inside the library. Every operation except IsPlaying returns true.
class IKantrel {
  public:
    virtual ~IKantrel() {}
    virtual bool IsPlaying() = 0;
    virtual bool Play() = 0;
    virtual bool PlayLoop() = 0;
    virtual bool Stop() = 0;
    virtual bool Pause() = 0;
    virtual bool SetVolume(float percent) = 0;
    virtual bool SetPan(float pan) = 0;
    virtual bool Close() = 0;
    virtual bool SetLoopSample(uint32_t start, uint32_t length) = 0;
    virtual bool SetLoopStartSample(uint32_t start) = 0;
    virtual bool SetLoopTime(double start, double length) = 0;
    virtual bool SetLoopStartTime(double start) = 0;
};

// Takes over the caller's reference to *device; false for a null address.
KANTREL_EXPORT bool BGM_Initialize(plat::sound::ISoundDevice** device);
// Registers a root folder and indexes a PACK archive under a priority (lower wins).
KANTREL_EXPORT bool BGM_SetRootPath(unsigned priority, const char* folder, const char* archive);
// A new player for the named music file, or null when the name is found nowhere.
KANTREL_EXPORT IKantrel* BGM_CreateFromFile(const char* name, bool playInBackground);
// Releases the device taken over by BGM_Initialize, once.
KANTREL_EXPORT void BGM_Uninitialize();

using BgmInitializeFn = bool (*)(plat::sound::ISoundDevice**);
using BgmSetRootPathFn = bool (*)(unsigned, const char*, const char*);
using BgmCreateFromFileFn = IKantrel* (*)(const char*, bool);
using BgmUninitializeFn = void (*)();

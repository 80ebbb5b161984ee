// Sound effects and voices. Each loaded sound occupies one slot of a fixed table and is addressed by
// its index, the SoundHandle; a slot holds up to 32 buffers (layers) over one sample block, so the
// same sound can overlap itself. Sounds are WAV files read through the pack file system, or
// instances of the optional outside decoder library when it is present. The module's sound device is
// also handed to the music library.
#pragma once

#include <cstdint>

#include "platform/sound/SoundInterface.h"

namespace VelaSound {

using SoundHandle = uint32_t;
constexpr SoundHandle kNoSound = 0xFFFFFFFFu;  // accepted and ignored by every operation
constexpr uint32_t kDefaultSlotCount = 64;
constexpr uint32_t kMaxLayers = 32;

// The table size; before Vela::Start only. 0 means the default 64.
void SetMax(uint32_t count);
// The decoder library is looked for as "<folder>\Suzuran.dll" (a trailing separator dropped).
void SetDecoderPath(const char* folder);
// Called by Vela::Start (option bit 2) and Vela::End. Without a sound device every handle stays -1.
bool Initialize();
void Uninitialize();

// Loads a sound into the first free slot with min(layers, 32) layers; -1 when no slot is free, the
// file is missing or unreadable, or its format cannot be played.
SoundHandle CreateFromFile(const char* name, uint32_t decoderFlags, bool useDecoder, bool allowHardware,
                           uint32_t layers);
// Drops one reference; at 0 the slot is emptied.
void Release(SoundHandle handle);
// Plays the layer once. A layer still playing goes on (it is not restarted); Stop first for that.
void Play(SoundHandle handle, uint32_t layer);
// Stops the layer and rewinds it.
void Stop(SoundHandle handle, uint32_t layer);
void SetVolume(SoundHandle handle, float percent, uint32_t layer);
// The module's device with one reference added for the receiver (who releases it), or null when the
// module did not start.
void GetDirectSound(plat::sound::ISoundDevice** out);

// Percent to hundredths of a decibel: 0 at 100 and above, -10000 below 0, else -(100 - percent)^2
// truncated toward zero.
int32_t PercentToHundredthsDb(float percent);
// Builds a sound's first layer from WAV file bytes on the module's device: full volume, centred,
// at position 0. Null when the bytes are no playable WAV or the module has no device.
plat::sound::ISoundBuffer* LoadWave(const void* bytes, uint32_t size, bool allowHardware);

// An instance of the outside decoder library. The module calls four of its virtual operations by
// their position in the object's table; the others are never called.
class DecoderInstance {
  public:
    virtual void Unused0() = 0;
    virtual void Play(uint32_t a, uint32_t b) = 0;  // called with 0, 0
    virtual void Unused2() = 0;
    virtual void Stop() = 0;
    virtual void Unused4() = 0;
    virtual void SetVolume(float percent) = 0;
    virtual void Unused6() = 0;
    virtual void Release() = 0;

  protected:
    ~DecoderInstance() = default;
};

// The decoder library's exports (plain C functions).
using DecoderInitializeFn = bool (*)(uint32_t zero, plat::sound::ISoundDevice** device, uint32_t, uint32_t);
using DecoderUninitializeFn = void (*)();
using DecoderCreateInstanceFromFileExFn = DecoderInstance* (*)(const char* path, uint32_t offset,
                                                               uint32_t size, uint32_t flags);
using DecoderGetLastErrorFn = void (*)(char* text512);

}  // namespace VelaSound

// The sound device as the engine and the music library see it: a DirectSound-shaped, reference
// counted interface. The music library is handed an ISoundDevice pointer and reaches the mixer only
// through these virtual calls, so it links none of the mixer's code.
#pragma once

#include <cstdint>

#include "platform/win/Sync.h"

namespace plat::sound {

// Result codes the callers test; 0 is success, negative values are failures.
using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kErrGeneric = -1;
constexpr Result kErrInvalidParam = -2;
constexpr Result kErrBufferLost = -3;
constexpr Result kErrOutOfMemory = -4;

// PCM format of a buffer (WAVEFORMATEX's fields that PCM uses).
struct WaveFormat {
    uint16_t formatTag = 1;  // 1 = PCM, the only one accepted
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// Buffer description flags (DirectSound's documented values).
constexpr uint32_t kCapsPrimaryBuffer = 0x00000001;
constexpr uint32_t kCapsStatic = 0x00000002;
constexpr uint32_t kCapsLocSoftware = 0x00000008;
constexpr uint32_t kCapsCtrlFrequency = 0x00000020;
constexpr uint32_t kCapsCtrlPan = 0x00000040;
constexpr uint32_t kCapsCtrlVolume = 0x00000080;
constexpr uint32_t kCapsCtrlPositionNotify = 0x00000100;
constexpr uint32_t kCapsGetCurrentPosition2 = 0x00010000;
constexpr uint32_t kCapsGlobalFocus = 0x00008000;

struct BufferDesc {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;  // 0 for the primary buffer
    const WaveFormat* format = nullptr;
};

// Play flags and status bits.
constexpr uint32_t kPlayLooping = 0x00000001;
constexpr uint32_t kStatusPlaying = 0x00000001;
constexpr uint32_t kStatusBufferLost = 0x00000002;
constexpr uint32_t kStatusLooping = 0x00000004;

// Lock flags.
constexpr uint32_t kLockFromWriteCursor = 0x00000001;
constexpr uint32_t kLockEntireBuffer = 0x00000002;

// Volume in hundredths of a decibel, pan from -10000 (left) to 10000 (right).
constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;

// A notification position: when the play cursor passes `offset`, `event` is set.
// kNotifyStop as the offset signals the event when the buffer stops.
constexpr uint32_t kNotifyStop = 0xFFFFFFFFu;
struct NotifyPosition {
    uint32_t offset = 0;
    plat::win::Event* event = nullptr;
};

class ISoundBuffer {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual Result GetFormat(WaveFormat* out) = 0;
    virtual Result GetStatus(uint32_t* status) = 0;
    virtual Result GetCurrentPosition(uint32_t* play, uint32_t* write) = 0;
    virtual Result SetCurrentPosition(uint32_t pos) = 0;
    // Locks `bytes` bytes from `offset` (wrapping at the end: the second part starts at 0).
    virtual Result Lock(uint32_t offset, uint32_t bytes, void** p1, uint32_t* n1, void** p2, uint32_t* n2,
                        uint32_t flags) = 0;
    virtual Result Unlock(void* p1, uint32_t n1, void* p2, uint32_t n2) = 0;
    virtual Result Play(uint32_t reserved, uint32_t priority, uint32_t flags) = 0;
    virtual Result Stop() = 0;
    virtual Result SetVolume(int32_t hundredthsDb) = 0;
    virtual Result GetVolume(int32_t* out) = 0;
    virtual Result SetPan(int32_t pan) = 0;
    virtual Result GetPan(int32_t* out) = 0;
    virtual Result SetFrequency(uint32_t hz) = 0;  // 0 restores the format's rate
    virtual Result GetFrequency(uint32_t* out) = 0;
    virtual Result SetFormat(const WaveFormat* fmt) = 0;  // primary buffer only
    virtual Result SetNotificationPositions(uint32_t count, const NotifyPosition* positions) = 0;
    virtual Result Restore() = 0;

protected:
    virtual ~ISoundBuffer() = default;
};

class ISoundDevice {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual Result CreateSoundBuffer(const BufferDesc* desc, ISoundBuffer** out) = 0;
    // A new buffer sharing `original`'s samples, with its own cursor, volume, pan and state.
    virtual Result DuplicateSoundBuffer(ISoundBuffer* original, ISoundBuffer** out) = 0;

protected:
    virtual ~ISoundDevice() = default;
};

}  // namespace plat::sound

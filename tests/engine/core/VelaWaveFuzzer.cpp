// Any bytes through the WAV reader, and what it accepts into a buffer of a manual sound device,
// played to its end.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/VelaWave.h"
#include "platform/sound/SoundDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly `size` bytes, so any read beyond them is seen by the sanitizers.
    std::vector<uint8_t> bytes(data, data + size);
    VelaWave::Wave wave;
    if (!VelaWave::Parse(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &wave)) return 0;
    if (wave.data < bytes.data() || wave.data + wave.dataSize > bytes.data() + bytes.size()) __builtin_trap();

    static plat::sound::ISoundDevice* device =
        plat::sound::CreateSoundDevice(plat::sound::OutputMode::Manual);
    plat::sound::BufferDesc desc;
    desc.flags = plat::sound::kCapsCtrlPan | plat::sound::kCapsCtrlVolume;
    desc.bufferBytes = wave.dataSize;
    desc.format = &wave.format;
    plat::sound::ISoundBuffer* buffer = nullptr;
    if (device->CreateSoundBuffer(&desc, &buffer) != plat::sound::kOk) return 0;
    void* p = nullptr;
    uint32_t n = 0;
    if (buffer->Lock(0, 0, &p, &n, nullptr, nullptr, plat::sound::kLockEntireBuffer) == plat::sound::kOk) {
        std::memcpy(p, wave.data, n);
        buffer->Unlock(p, n, nullptr, 0);
    }
    buffer->Play(0, 0, 0);
    std::vector<uint8_t> out(4096 * 4);
    plat::sound::MixManual(device, out.data(), 4096);
    buffer->Release();
    return 0;
}

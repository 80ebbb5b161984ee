/*
 * Helpers for tests that drive a manual-mode sound device. Bytes16 turns sample values into the
 * bytes that MakeBuffer copies into a new secondary buffer, whose format usually comes from
 * PcmFormat. MixFrames then pulls the device's mixed output back out as interleaved 16-bit
 * samples.
 */
#include "tests/support/SoundCapture.h"

#include <cstring>

#include "platform/sound/SoundDevice.h"

namespace testsupport {

std::vector<int16_t> MixFrames(plat::sound::ISoundDevice* device, uint32_t frames, uint32_t channels) {
    // The non-zero fill makes any sample the mix leaves unwritten differ from silence.
    std::vector<int16_t> out(static_cast<size_t>(frames) * channels, 0x5A5A);
    // A failed mix returns an empty vector rather than the fill.
    if (!plat::sound::MixManual(device, out.data(), frames)) out.clear();
    return out;
}

plat::sound::WaveFormat PcmFormat(uint32_t rate, uint16_t channels, uint16_t bits) {
    plat::sound::WaveFormat f;
    f.formatTag = 1;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    // For example, 2 channels of 16 bits give a blockAlign of 4, and at a rate of 44100 that makes
    // 176400 bytes per second.
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

plat::sound::ISoundBuffer* MakeBuffer(plat::sound::ISoundDevice* device,
                                      const plat::sound::WaveFormat& format,
                                      const std::vector<uint8_t>& bytes, uint32_t flags) {
    plat::sound::BufferDesc desc;
    desc.flags = flags;
    desc.bufferBytes = static_cast<uint32_t>(bytes.size());
    desc.format = &format;
    plat::sound::ISoundBuffer* buffer = nullptr;
    if (device->CreateSoundBuffer(&desc, &buffer) != plat::sound::kOk) return nullptr;
    void* p1 = nullptr;
    uint32_t n1 = 0;
    if (buffer->Lock(0, 0, &p1, &n1, nullptr, nullptr, plat::sound::kLockEntireBuffer) != plat::sound::kOk) {
        // The buffer is released when its lock fails, so a null result never leaves a buffer
        // behind; the caller owns and releases a returned one.
        buffer->Release();
        return nullptr;
    }
    std::memcpy(p1, bytes.data(), n1);
    buffer->Unlock(p1, n1, nullptr, 0);
    return buffer;
}

std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    out.reserve(samples.size() * 2);
    for (int16_t s : samples) {
        // The cast keeps the two's-complement bits for the shifts, so -2 becomes 0xFFFE and is
        // written as FE, FF.
        const auto u = static_cast<uint16_t>(s);
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

}  // namespace testsupport

// Test helpers over a manual-mode sound device: mix a number of output frames and get them back as
// 16-bit samples, and make buffers from sample values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundInterface.h"

namespace testsupport {

// Mixes `frames` frames of a manual device whose output is 16-bit (stereo unless the primary
// format was changed) and returns the interleaved samples.
std::vector<int16_t> MixFrames(plat::sound::ISoundDevice* device, uint32_t frames, uint32_t channels = 2);

plat::sound::WaveFormat PcmFormat(uint32_t rate, uint16_t channels, uint16_t bits);

// A secondary buffer of `format` holding `bytes` (null on failure).
plat::sound::ISoundBuffer* MakeBuffer(plat::sound::ISoundDevice* device,
                                      const plat::sound::WaveFormat& format,
                                      const std::vector<uint8_t>& bytes,
                                      uint32_t flags = plat::sound::kCapsCtrlVolume |
                                                       plat::sound::kCapsCtrlPan);

// A fixture with a fresh manual-mode device for each test.
class ManualSoundDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { device = plat::sound::CreateSoundDevice(plat::sound::OutputMode::Manual); }
    void TearDown() override { device->Release(); }
    plat::sound::ISoundDevice* device = nullptr;
};

// Little-endian bytes of 16-bit samples.
std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples);

}  // namespace testsupport

// The device mode: SDL's audio thread pulls the mixer (the dummy driver here, which consumes audio at
// its real rate), while other threads lock, write and query buffers.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/sound/SoundDevice.h"
#include "platform/win/Sync.h"
#include "tests/support/SoundCapture.h"

using namespace plat::sound;
using testsupport::PcmFormat;

TEST(SoundOutput, AudioThreadAdvancesBuffersAndSignalsWhileOthersWrite) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ISoundDevice* device = CreateSoundDevice(OutputMode::Device);
    ASSERT_NE(device, nullptr);
    // Manual mixing is refused: the audio thread owns time on this device.
    int16_t scratch[2];
    EXPECT_FALSE(MixManual(device, scratch, 1));

    // A 100 ms looping buffer at 22,050 Hz mono: signalled each time it wraps.
    const WaveFormat f = PcmFormat(22050, 1, 16);
    BufferDesc desc;
    desc.flags = kCapsCtrlPositionNotify | kCapsCtrlVolume;
    desc.bufferBytes = 2205 * 2;
    desc.format = &f;
    ISoundBuffer* b = nullptr;
    ASSERT_EQ(device->CreateSoundBuffer(&desc, &b), kOk);
    plat::win::Event wrapped;
    const NotifyPosition at[] = {{desc.bufferBytes - 1, &wrapped}};
    ASSERT_EQ(b->SetNotificationPositions(1, at), kOk);
    ASSERT_EQ(b->Play(0, 0, kPlayLooping), kOk);

    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done.load()) {
            void *p1, *p2;
            uint32_t n1, n2;
            if (b->Lock(0, 512, &p1, &n1, &p2, &n2, kLockFromWriteCursor) == kOk) {
                std::memset(p1, 0x11, n1);
                if (n2) std::memset(p2, 0x11, n2);
                b->Unlock(p1, n1, p2, n2);
            }
            uint32_t play, write;
            b->GetCurrentPosition(&play, &write);
            std::this_thread::yield();
        }
    });
    // Generous bounds: this waits for the audio thread, it does not time it.
    EXPECT_EQ(wrapped.Wait(10000), 0u);
    EXPECT_EQ(wrapped.Wait(10000), 0u);
    done = true;
    writer.join();
    uint32_t status = 0;
    b->GetStatus(&status);
    EXPECT_EQ(status, kStatusPlaying | kStatusLooping);

    // Changing the primary format reopens the output at the new rate and it keeps running.
    BufferDesc primaryDesc;
    primaryDesc.flags = kCapsPrimaryBuffer;
    ISoundBuffer* primary = nullptr;
    ASSERT_EQ(device->CreateSoundBuffer(&primaryDesc, &primary), kOk);
    const WaveFormat out = PcmFormat(22050, 2, 16);
    EXPECT_EQ(primary->SetFormat(&out), kOk);
    EXPECT_EQ(wrapped.Wait(10000), 0u);
    primary->Release();

    // Releasing the device stops the audio thread; the buffer is still safe to use and release.
    EXPECT_EQ(device->Release(), 0u);
    b->Stop();
    b->Release();
}

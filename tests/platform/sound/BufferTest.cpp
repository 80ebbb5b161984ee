// Buffer operations the engine and the music player rely on: creation rules, lock and unlock with
// wrap-around, duplicates sharing samples, notification positions, and release in any order.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sound/SoundDevice.h"
#include "platform/win/Sync.h"
#include "tests/support/SoundCapture.h"

using namespace plat::sound;
using testsupport::Bytes16;
using testsupport::MakeBuffer;
using testsupport::MixFrames;
using testsupport::PcmFormat;

namespace {

class SoundBuffers : public testsupport::ManualSoundDeviceTest {};

// A mono 16-bit buffer whose frame i holds the value i.
ISoundBuffer* Ramp(ISoundDevice* device, int frames) {
    std::vector<int16_t> v(frames);
    for (int i = 0; i < frames; ++i) v[i] = static_cast<int16_t>(i);
    return MakeBuffer(device, PcmFormat(44100, 1, 16), Bytes16(v));
}

bool Signalled(plat::win::Event& e) { return e.Wait(0) == 0; }

}  // namespace

TEST_F(SoundBuffers, CreationRefusesWhatCannotBePlayed) {
    const WaveFormat good = PcmFormat(22050, 2, 16);
    auto withFormat = [](WaveFormat f, void (*change)(WaveFormat&)) {
        change(f);
        return f;
    };
    const struct {
        const char* name;
        WaveFormat format;
        uint32_t bytes;
    } bad[] = {
        {"not PCM", withFormat(good, [](WaveFormat& f) { f.formatTag = 2; }), 1024},
        {"three channels", withFormat(good, [](WaveFormat& f) { f.channels = 3, f.blockAlign = 6; }), 1024},
        {"24 bits", withFormat(good, [](WaveFormat& f) { f.bitsPerSample = 24, f.blockAlign = 6; }), 1024},
        {"wrong block", withFormat(good, [](WaveFormat& f) { f.blockAlign = 2; }), 1024},
        {"rate 0", withFormat(good, [](WaveFormat& f) { f.samplesPerSec = 0; }), 1024},
        {"no bytes", good, 0},
        {"below the minimum", good, 3},
        {"too large", good, 0x10000000},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        BufferDesc desc;
        desc.bufferBytes = c.bytes;
        desc.format = &c.format;
        ISoundBuffer* b = reinterpret_cast<ISoundBuffer*>(1);
        EXPECT_EQ(device->CreateSoundBuffer(&desc, &b), kErrInvalidParam);
        EXPECT_EQ(b, nullptr);
    }
    BufferDesc noFormat;
    noFormat.bufferBytes = 64;
    ISoundBuffer* b = nullptr;
    EXPECT_EQ(device->CreateSoundBuffer(&noFormat, &b), kErrInvalidParam);
    BufferDesc primaryWithBytes;
    primaryWithBytes.flags = kCapsPrimaryBuffer;
    primaryWithBytes.bufferBytes = 64;
    EXPECT_EQ(device->CreateSoundBuffer(&primaryWithBytes, &b), kErrInvalidParam);

    // A fresh 8-bit buffer is silence (0x80), not a full negative swing.
    BufferDesc eight;
    const WaveFormat f8 = PcmFormat(44100, 1, 8);
    eight.bufferBytes = 16;
    eight.format = &f8;
    ASSERT_EQ(device->CreateSoundBuffer(&eight, &b), kOk);
    b->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 0);
    b->Release();
}

TEST_F(SoundBuffers, LockHandsOutTheRegionInTwoPartsAcrossTheEnd) {
    ISoundBuffer* b = Ramp(device, 8);  // 16 bytes
    void *p1 = nullptr, *p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    ASSERT_EQ(b->Lock(12, 8, &p1, &n1, &p2, &n2, 0), kOk);
    EXPECT_EQ(n1, 4u);
    EXPECT_EQ(n2, 4u);
    ASSERT_NE(p2, nullptr);
    // The parts start as the current contents: frames 6, 7 then 0, 1.
    int16_t seen[4];
    std::memcpy(seen, p1, 4);
    std::memcpy(seen + 2, p2, 4);
    EXPECT_EQ(seen[0], 6);
    EXPECT_EQ(seen[1], 7);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(seen[3], 1);
    const int16_t tail[2] = {-6, -7}, head[2] = {-10, -11};
    std::memcpy(p1, tail, 4);
    std::memcpy(p2, head, 4);
    // Only the first of the two head frames is declared written.
    ASSERT_EQ(b->Unlock(p1, 4, p2, 2), kOk);
    b->Play(0, 0, 0);
    std::vector<int16_t> out = MixFrames(device, 8);
    const int16_t expected[] = {-10, 1, 2, 3, 4, 5, -6, -7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[2 * i], expected[i]) << i;

    // Whole buffer, and from the write cursor (the play cursor while stopped).
    ASSERT_EQ(b->Lock(5, 3, &p1, &n1, &p2, &n2, kLockEntireBuffer), kOk);
    EXPECT_EQ(n1, 16u);
    EXPECT_EQ(n2, 0u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(b->Unlock(p1, n1, nullptr, 0), kOk);
    b->SetCurrentPosition(10);
    ASSERT_EQ(b->Lock(0, 8, &p1, &n1, &p2, &n2, kLockFromWriteCursor), kOk);
    EXPECT_EQ(n1, 6u);
    EXPECT_EQ(n2, 2u);
    std::memcpy(seen, p1, 2);
    EXPECT_EQ(seen[0], 5);
    // Unlock must name a region it handed out, with no more bytes than it handed.
    EXPECT_EQ(b->Unlock(p1, 8, p2, n2), kErrInvalidParam);
    EXPECT_EQ(b->Unlock(seen, 2, nullptr, 0), kErrInvalidParam);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), kOk);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), kErrInvalidParam);

    EXPECT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, 0), kErrInvalidParam);
    EXPECT_EQ(b->Lock(0, 17, &p1, &n1, &p2, &n2, 0), kErrInvalidParam);
    EXPECT_EQ(b->Lock(16, 1, &p1, &n1, &p2, &n2, 0), kErrInvalidParam);
    EXPECT_EQ(b->Lock(12, 8, &p1, &n1, nullptr, nullptr, 0), kErrInvalidParam);
    b->Release();
}

TEST_F(SoundBuffers, WriteCursorLeadsThePlayCursorWhilePlaying) {
    ISoundBuffer* b = Ramp(device, 4096);
    b->Play(0, 0, kPlayLooping);
    MixFrames(device, 100);
    uint32_t play = 0, write = 0;
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 200u);
    // Past the play cursor by at least one device period (512 frames at 44.1 kHz).
    EXPECT_GE(write, play + 512 * 2);
    EXPECT_LE(write, play + 1024 * 2);
    b->Release();
}

TEST_F(SoundBuffers, DuplicatesShareSamplesButNotState) {
    ISoundBuffer* original = Ramp(device, 8);
    original->SetVolume(-2000);
    original->SetPan(600);
    ISoundBuffer* dup = nullptr;
    ASSERT_EQ(device->DuplicateSoundBuffer(original, &dup), kOk);
    int32_t v = 0, pan = 0;
    dup->GetVolume(&v);
    dup->GetPan(&pan);
    EXPECT_EQ(v, -2000);
    EXPECT_EQ(pan, 600);
    dup->SetVolume(0);
    dup->SetPan(0);

    // Samples written through the original are heard from the duplicate.
    void* p1 = nullptr;
    uint32_t n1 = 0;
    ASSERT_EQ(original->Lock(0, 2, &p1, &n1, nullptr, nullptr, 0), kOk);
    const int16_t loud = 20000;
    std::memcpy(p1, &loud, 2);
    original->Unlock(p1, n1, nullptr, 0);
    dup->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 20000);
    uint32_t status = 0;
    original->GetStatus(&status);
    EXPECT_EQ(status, 0u);

    // Both playing overlap: the duplicate at frame 1, the original from frame 0 at -20 dB.
    original->SetPan(0);
    original->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 1 + 2000);

    // The samples outlive the original.
    original->Release();
    EXPECT_EQ(MixFrames(device, 1)[0], 2);
    dup->Stop();
    dup->SetCurrentPosition(0);
    dup->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 20000);

    BufferDesc desc;
    desc.flags = kCapsPrimaryBuffer;
    ISoundBuffer* primary = nullptr;
    device->CreateSoundBuffer(&desc, &primary);
    ISoundBuffer* none = reinterpret_cast<ISoundBuffer*>(1);
    EXPECT_EQ(device->DuplicateSoundBuffer(primary, &none), kErrInvalidParam);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(device->DuplicateSoundBuffer(nullptr, &none), kErrInvalidParam);
    primary->Release();
    dup->Release();
}

TEST_F(SoundBuffers, NotificationsFireAsTheCursorPassesThemInOrderAcrossTheWrap) {
    ISoundBuffer* b = Ramp(device, 100);  // 200 bytes
    plat::win::Event at10, at50, at90, stop;
    const NotifyPosition positions[] = {{181, &at90}, {20, &at10}, {kNotifyStop, &stop}, {100, &at50}};
    ASSERT_EQ(b->SetNotificationPositions(4, positions), kOk);
    b->SetCurrentPosition(160);
    b->Play(0, 0, kPlayLooping);

    MixFrames(device, 10);  // frames 80-89
    EXPECT_FALSE(Signalled(at90));
    MixFrames(device, 1);  // frame 90 (bytes 180-181) has played
    EXPECT_TRUE(Signalled(at90));
    MixFrames(device, 19);  // 91-99, 0-9
    EXPECT_FALSE(Signalled(at10));
    EXPECT_FALSE(Signalled(at90));
    MixFrames(device, 1);
    EXPECT_TRUE(Signalled(at10));
    EXPECT_FALSE(Signalled(at50));

    // One long pass across the wrap signals each position it crossed.
    MixFrames(device, 150);  // 11-99, 0-60
    EXPECT_TRUE(Signalled(at50));
    EXPECT_TRUE(Signalled(at90));
    EXPECT_TRUE(Signalled(at10));
    EXPECT_FALSE(Signalled(stop));
    b->Stop();
    EXPECT_TRUE(Signalled(stop));
    b->Stop();  // already stopped: nothing more
    EXPECT_FALSE(Signalled(stop));

    // A one-shot signals what it plays through and then the stop, and nothing beyond its end.
    b->SetCurrentPosition(180);
    b->Play(0, 0, 0);
    MixFrames(device, 30);
    EXPECT_TRUE(Signalled(at90));
    EXPECT_TRUE(Signalled(stop));
    EXPECT_FALSE(Signalled(at10));

    const NotifyPosition beyond[] = {{200, &at10}};
    EXPECT_EQ(b->SetNotificationPositions(1, beyond), kErrInvalidParam);
    const NotifyPosition noEvent[] = {{0, nullptr}};
    EXPECT_EQ(b->SetNotificationPositions(1, noEvent), kErrInvalidParam);
    // Clearing them silences them.
    ASSERT_EQ(b->SetNotificationPositions(0, nullptr), kOk);
    b->Play(0, 0, 0);
    MixFrames(device, 100);
    EXPECT_FALSE(Signalled(at90));
    EXPECT_FALSE(Signalled(stop));
    b->Release();
}

TEST_F(SoundBuffers, StreamingHalvesAreSignalledWhenEachHalfHasPlayed) {
    // The music player's shape: two notifications on the last byte of each half.
    const WaveFormat f = PcmFormat(44100, 2, 16);
    BufferDesc desc;
    desc.flags = kCapsCtrlPositionNotify | kCapsCtrlVolume | kCapsCtrlPan | kCapsGetCurrentPosition2;
    desc.bufferBytes = 2 * f.avgBytesPerSec;
    desc.format = &f;
    ISoundBuffer* b = nullptr;
    ASSERT_EQ(device->CreateSoundBuffer(&desc, &b), kOk);
    const uint32_t half = desc.bufferBytes / 2;
    plat::win::Event halfEvent, endEvent;
    const NotifyPosition positions[] = {{half - 1, &halfEvent}, {desc.bufferBytes - 1, &endEvent}};
    ASSERT_EQ(b->SetNotificationPositions(2, positions), kOk);
    b->Play(0, 0, kPlayLooping);
    MixFrames(device, 44099);
    EXPECT_FALSE(Signalled(halfEvent));
    MixFrames(device, 1);
    EXPECT_TRUE(Signalled(halfEvent));
    MixFrames(device, 44099);
    EXPECT_FALSE(Signalled(endEvent));
    MixFrames(device, 1);
    EXPECT_TRUE(Signalled(endEvent));
    uint32_t play = 1;
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 0u);
    b->Release();
}

TEST(SoundDevice, BuffersOutliveTheDeviceAndManualMixingNeedsAManualDevice) {
    ISoundDevice* device = CreateSoundDevice(OutputMode::Manual);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->AddRef(), 2u);
    EXPECT_EQ(device->Release(), 1u);
    ISoundBuffer* b = Ramp(device, 16);
    ISoundBuffer* dup = nullptr;
    ASSERT_EQ(device->DuplicateSoundBuffer(b, &dup), kOk);
    EXPECT_EQ(device->Release(), 0u);
    // The device is gone; its buffers still answer and release cleanly.
    EXPECT_EQ(b->Play(0, 0, 0), kOk);
    uint32_t status = 0;
    EXPECT_EQ(b->GetStatus(&status), kOk);
    EXPECT_EQ(b->AddRef(), 2u);
    EXPECT_EQ(b->Release(), 1u);
    EXPECT_EQ(b->Release(), 0u);
    EXPECT_EQ(dup->Release(), 0u);

    int16_t out[2];
    EXPECT_FALSE(MixManual(nullptr, out, 1));
}

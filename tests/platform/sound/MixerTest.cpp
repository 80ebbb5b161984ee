// What a buffer sounds like through the manual mixer: sample-exact copies, the volume and pan laws,
// resampling, one-shot and looped play, the primary format and master level.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundDevice.h"
#include "tests/support/SoundCapture.h"

using namespace plat::sound;
using testsupport::Bytes16;
using testsupport::MakeBuffer;
using testsupport::MixFrames;
using testsupport::PcmFormat;

namespace {

// The fixture supplies the `device` member used by every test below, and these tests move its
// output forward only by calling MixFrames.
class SoundMixing : public testsupport::ManualSoundDeviceTest {};

// A 16-bit stereo buffer at 44.1 kHz holding one value in every sample.
ISoundBuffer* Constant(ISoundDevice* device, int16_t value, size_t frames) {
    // Each frame holds two samples, so there are frames * 2 values; for example, Constant(device,
    // 20000, 64) makes 128 samples, or 256 bytes.
    return MakeBuffer(device, PcmFormat(44100, 2, 16), Bytes16(std::vector<int16_t>(frames * 2, value)));
}

}  // namespace

TEST_F(SoundMixing, SourceFormatsArePlayedSampleExact) {
    struct Case {
        const char* name;
        uint16_t channels, bits;
        std::vector<uint8_t> bytes;
        std::vector<int16_t> expected;  // stereo output
    };
    // 8-bit sources are unsigned around 0x80 and scaled by 256: 0xFF gives (255 - 128) * 256 = 127
    // * 256, and 0x40 gives -64 * 256. A mono sample is written to both output channels.
    const Case cases[] = {
        {"16-bit stereo", 2, 16, Bytes16({1000, -2000, 32767, -32768}), {1000, -2000, 32767, -32768}},
        {"16-bit mono", 1, 16, Bytes16({1234, -5}), {1234, 1234, -5, -5}},
        {"8-bit stereo", 2, 8, {0x80, 0xFF, 0x00, 0x81}, {0, 127 * 256, -128 * 256, 256}},
        {"8-bit mono", 1, 8, {0x40, 0xC0, 0x80, 0x80}, {-64 * 256, -64 * 256, 64 * 256, 64 * 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh buffer for each case, released at the end of the loop, so no earlier case adds
        // into this mix.
        ISoundBuffer* b = MakeBuffer(device, PcmFormat(44100, c.channels, c.bits), c.bytes);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->Play(0, 0, 0), kOk);
        std::vector<int16_t> out = MixFrames(device, 4);
        // The first four samples are the first two stereo output frames.
        std::vector<int16_t> head(out.begin(), out.begin() + 4);
        EXPECT_EQ(head, c.expected);
        // A one-shot that has ended leaves silence behind it.
        EXPECT_EQ(out[4], 0);
        // out[4] to out[7] are frames 2 and 3. They fall past the end of the two-frame sources,
        // and for the 8-bit mono case they are 0x80 bytes, which decode to 0.
        EXPECT_EQ(out[7], 0);
        b->Release();
    }
}

TEST_F(SoundMixing, VolumeIsAnAttenuationInHundredthsOfADecibel) {
    // 64 looping frames never run out across the 8-frame mixes below, so each level is heard on a
    // buffer that is still playing.
    ISoundBuffer* b = Constant(device, 20000, 64);
    ASSERT_EQ(b->Play(0, 0, kPlayLooping), kOk);
    const struct {
        int32_t level;
        double expected;
    } cases[] = {
        {0, 20000},    {-600, 20000 * std::pow(10.0, -0.3)},
        {-2000, 2000}, {-2500, 20000 * std::pow(10.0, -1.25)},
        {-10000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(b->SetVolume(c.level), kOk);
        // The start value is one that SetVolume rejects, so a GetVolume that writes nothing fails
        // the check.
        int32_t read = 1;
        b->GetVolume(&read);
        EXPECT_EQ(read, c.level);
        std::vector<int16_t> out = MixFrames(device, 8);
        // Frame 3 is checked, well after the level changed; the 1.0 margin allows for rounding of
        // the scaled sample.
        EXPECT_NEAR(out[6], c.expected, 1.0);
        EXPECT_NEAR(out[7], c.expected, 1.0);
    }
    // Nothing louder than the source, nothing below the floor.
    EXPECT_EQ(b->SetVolume(1), kErrInvalidParam);
    EXPECT_EQ(b->SetVolume(-10001), kErrInvalidParam);
    b->Release();
}

TEST_F(SoundMixing, PanAttenuatesOnlyTheOppositeChannel) {
    ISoundBuffer* b = Constant(device, 10000, 64);
    ASSERT_EQ(b->Play(0, 0, kPlayLooping), kOk);
    const struct {
        int32_t pan;
        double left, right;
    } cases[] = {
        {0, 10000, 10000},    {2000, 1000, 10000},
        {-2000, 10000, 1000}, {600, 10000 * std::pow(10.0, -0.3), 10000},
        {10000, 0, 10000},    {-10000, 10000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        ASSERT_EQ(b->SetPan(c.pan), kOk);
        std::vector<int16_t> out = MixFrames(device, 4);
        EXPECT_NEAR(out[2], c.left, 1.0);
        EXPECT_NEAR(out[3], c.right, 1.0);
    }
    // Volume and pan multiply: -20 dB and a 20 dB pan right leave the left at 1/100.
    ASSERT_EQ(b->SetPan(2000), kOk);
    ASSERT_EQ(b->SetVolume(-2000), kOk);
    std::vector<int16_t> out = MixFrames(device, 2);
    // Left: 10000 * 0.1 (pan) * 0.1 (volume) = 100. Right: 10000 * 0.1 (volume only) = 1000.
    EXPECT_NEAR(out[0], 100, 1.0);
    EXPECT_NEAR(out[1], 1000, 1.0);
    // 10001 is beyond the full-right value of 10000.
    EXPECT_EQ(b->SetPan(10001), kErrInvalidParam);
    b->Release();
}

TEST_F(SoundMixing, BuffersSumAndTheSumIsClipped) {
    ISoundBuffer* a = Constant(device, 30000, 16);
    ISoundBuffer* b = Constant(device, 30000, 16);
    ISoundBuffer* c = Constant(device, -1000, 16);
    // The 16-frame one-shots are still playing after each one-frame mix.
    a->Play(0, 0, 0);
    c->Play(0, 0, 0);
    // 30000 + (-1000) = 29000.
    EXPECT_EQ(MixFrames(device, 1)[0], 29000);
    b->Play(0, 0, 0);
    // 30000 + 30000 - 1000 = 59000, which is held at the 16-bit maximum.
    EXPECT_EQ(MixFrames(device, 1)[0], 32767);
    a->Release();
    b->Release();
    c->Release();
}

TEST_F(SoundMixing, OtherRatesAreResampledToTheOutput) {
    // 22,050 Hz into 44,100: each source frame lasts two output frames, the second halfway to the next.
    ISoundBuffer* b = MakeBuffer(device, PcmFormat(22050, 1, 16), Bytes16({0, 1000, 2000, 3000}));
    ASSERT_EQ(b->Play(0, 0, 0), kOk);
    std::vector<int16_t> out = MixFrames(device, 10);
    // Index 7 holds 3000: halfway past the last source frame there is no next frame to reach
    // toward. Index 8 is past the end, which is silence.
    const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0};
    // Only the left channel, out[2 * i], is checked; the mono source is duplicated to both
    // channels.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[2 * i], expected[i]) << i;
    uint32_t status = 1;
    b->GetStatus(&status);
    // The one-shot has ended, so it no longer reports as playing.
    EXPECT_EQ(status, 0u);

    // The frequency overrides the format's rate; 0 restores it.
    uint32_t hz = 0;
    ASSERT_EQ(b->SetFrequency(44100), kOk);
    b->GetFrequency(&hz);
    EXPECT_EQ(hz, 44100u);
    // At 44100 Hz the rate is 1:1, and output frame k is source frame k: out[2] is frame 1 (1000),
    // out[6] is frame 3 (3000), and out[8] is past the end.
    b->Play(0, 0, 0);
    out = MixFrames(device, 5);
    EXPECT_EQ(out[2], 1000);
    EXPECT_EQ(out[6], 3000);
    EXPECT_EQ(out[8], 0);
    ASSERT_EQ(b->SetFrequency(0), kOk);
    b->GetFrequency(&hz);
    EXPECT_EQ(hz, 22050u);
    // 99 and 200001 both lie outside the accepted frequencies.
    EXPECT_EQ(b->SetFrequency(99), kErrInvalidParam);
    EXPECT_EQ(b->SetFrequency(200001), kErrInvalidParam);
    b->Release();
}

TEST_F(SoundMixing, OneShotEndsRewoundAndLoopWraps) {
    ISoundBuffer* b = MakeBuffer(device, PcmFormat(44100, 1, 16), Bytes16({1, 2, 3, 4}));
    ASSERT_EQ(b->Play(0, 0, 0), kOk);
    // 9 is a start value that a rewound buffer never reports, so an unwritten position fails.
    uint32_t status = 0, play = 9, write = 9;
    b->GetStatus(&status);
    EXPECT_EQ(status, kStatusPlaying);
    MixFrames(device, 4);
    b->GetStatus(&status);
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(play, 0u);
    EXPECT_EQ(write, 0u);
    // Played again without a Stop, it starts over.
    b->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 1);

    // The one-shot started at 168 is still playing at frame 1, so this Play keeps its place and
    // only adds looping: 2, 3, 4, then a wrap to 1.
    b->Play(0, 0, kPlayLooping);
    b->GetStatus(&status);
    EXPECT_EQ(status, kStatusPlaying | kStatusLooping);
    std::vector<int16_t> out = MixFrames(device, 6);
    const int16_t expected[] = {2, 3, 4, 1, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[2 * i], expected[i]) << i;
    b->Release();
}

TEST_F(SoundMixing, PlayWhilePlayingGoesOnAndStopKeepsThePosition) {
    ISoundBuffer* b = MakeBuffer(device, PcmFormat(44100, 1, 16), Bytes16({10, 20, 30, 40, 50, 60}));
    b->Play(0, 0, 0);
    MixFrames(device, 2);
    b->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 30);
    b->Stop();
    uint32_t play = 0;
    b->GetCurrentPosition(&play, nullptr);
    // Stopped after three mono 16-bit frames: 3 * 2 = 6 bytes.
    EXPECT_EQ(play, 6u);
    EXPECT_EQ(MixFrames(device, 1)[0], 0);
    b->Play(0, 0, 0);
    EXPECT_EQ(MixFrames(device, 1)[0], 40);
    // An explicit position, in bytes, falls to its frame.
    ASSERT_EQ(b->SetCurrentPosition(3), kOk);
    EXPECT_EQ(MixFrames(device, 1)[0], 20);
    // 12 bytes is the whole six-frame buffer, one past the last valid byte.
    EXPECT_EQ(b->SetCurrentPosition(12), kErrInvalidParam);
    b->Release();
}

TEST_F(SoundMixing, PrimaryBufferSetsTheOutputFormatAndMasterLevel) {
    BufferDesc desc;
    desc.flags = kCapsPrimaryBuffer;
    ISoundBuffer* primary = nullptr;
    ASSERT_EQ(device->CreateSoundBuffer(&desc, &primary), kOk);
    WaveFormat f;
    primary->GetFormat(&f);
    EXPECT_EQ(f.samplesPerSec, 44100u);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.bitsPerSample, 16);

    ISoundBuffer* b = MakeBuffer(device, PcmFormat(44100, 2, 16), Bytes16({1000, 3000, 2000, 4000}));
    // Mono 22,050 Hz output: channels averaged, the 44.1 kHz buffer taken two frames per output frame.
    ASSERT_EQ(primary->SetFormat(&(f = PcmFormat(22050, 1, 16))), kOk);
    b->Play(0, 0, 0);
    std::vector<int16_t> out = MixFrames(device, 2, 1);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 0);

    ASSERT_EQ(primary->SetFormat(&(f = PcmFormat(44100, 2, 16))), kOk);
    ASSERT_EQ(primary->SetVolume(-2000), kOk);
    // The one-shot ended during the mono mix, so this Play starts it again from frame 0.
    b->Play(0, 0, 0);
    out = MixFrames(device, 1);
    EXPECT_EQ(out[0], 100);
    // A master level of -2000 scales by 0.1: 1000 becomes 100, and 3000 becomes 300.
    EXPECT_EQ(out[1], 300);

    WaveFormat bad = PcmFormat(44100, 2, 16);
    // Only the plain PCM tag is accepted, and 24 bits per sample is rejected as well.
    bad.formatTag = 3;
    EXPECT_EQ(primary->SetFormat(&bad), kErrInvalidParam);
    bad = PcmFormat(44100, 2, 24);
    EXPECT_EQ(primary->SetFormat(&bad), kErrInvalidParam);
    b->Release();
    primary->Release();
}

TEST(SoundMixer, DeviceBufferIsAPowerOfTwoOfTenToTwentyFiveMilliseconds) {
    for (uint32_t rate : {8000u, 11025u, 22050u, 32000u, 44100u, 48000u, 96000u}) {
        Mixer mixer(PcmFormat(rate, 2, 16));
        const uint32_t frames = mixer.PeriodFramesLocked();
        // For a power of two, frames & (frames - 1) is 0. A zero period would also pass here, but
        // it fails the 10 ms bound.
        EXPECT_EQ(frames & (frames - 1), 0u) << rate;
        // For example, 128 frames at 8000 Hz is 16 ms, and 512 frames at 44100 Hz is about 11.6
        // ms.
        const double ms = 1000.0 * frames / rate;
        EXPECT_GE(ms, 10.0) << rate;
        EXPECT_LE(ms, 25.0) << rate;
    }
}

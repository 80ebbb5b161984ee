// The streaming player on the real mixer in manual mode: what the mixer outputs is the decoded
// stream, and a looped stream jumps from its loop end to its loop start on the exact sample.
#include <gtest/gtest.h>

#include <cstring>

#include "kantrel/CKantrel.h"
#include "platform/sound/SoundDevice.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/CountingSoundDevice.h"
#include "tests/support/StreamBytes.h"

using musictest::Clip;
using musictest::OggClip;
using testsupport::FirstDifference;
using testsupport::Looped;
using testsupport::TempFolder;
using musictest::WriteFile;

namespace {

// A manual-mode device at its default output (44,100 Hz, 16-bit stereo), so a 44,100 Hz stereo
// stream at full volume reaches the output sample for sample.
class ManualMixer {
  public:
    ManualMixer()
        : device(plat::sound::CreateSoundDevice(plat::sound::OutputMode::Manual)), counting(device) {}
    ~ManualMixer() {
        if (device) device->Release();
    }
    // Mixes `seconds` of output one half buffer (one second) at a time, waiting after each for the
    // stream thread to refill the half that has just played.
    std::vector<uint8_t> Play(test::CountingSoundBuffer* buffer, uint32_t seconds) {
        std::vector<uint8_t> out;
        std::vector<uint8_t> chunk(44100 * 4);
        for (uint32_t s = 0; s < seconds; ++s) {
            const uint32_t unlocks = buffer->Unlocks();
            const uint32_t stops = buffer->Stops();
            uint32_t status = 0;
            buffer->GetStatus(&status);
            EXPECT_TRUE(plat::sound::MixManual(device, chunk.data(), 44100));
            out.insert(out.end(), chunk.begin(), chunk.end());
            // A stopped buffer passes no notification, so nothing is refilled.
            if (status & plat::sound::kStatusPlaying) {
                EXPECT_TRUE(buffer->WaitServed(unlocks, stops)) << "no refill after second " << s;
            }
        }
        return out;
    }
    plat::sound::ISoundDevice* device;
    test::CountingSoundDevice counting;
};

TEST(MixerLoop, LoopSeamIsSampleAccurateOnTheMixedOutput) {
    ManualMixer mixer;
    ASSERT_NE(mixer.device, nullptr);
    TempFolder dir;
    const OggClip& clip = Clip(2, 44100, 200000, 21);
    WriteFile(dir / "m.ogg", clip.bytes);
    struct Case {
        const char* what;
        void (*set)(IKantrel&);
        size_t startFrame, endFrame;
    };
    const Case cases[] = {
        {"samples", [](IKantrel& p) { p.SetLoopSample(30001, 100000); }, 30001, 130001},
        {"seconds", [](IKantrel& p) { p.SetLoopTime(0.75, 2.5); }, 33075, 143325},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKantrel player((dir / "m.ogg").c_str(), 0, 0, true, &mixer.counting);
        test::CountingSoundBuffer* buffer = mixer.counting.LastBuffer();
        ASSERT_NE(buffer, nullptr);
        ASSERT_TRUE(buffer->WaitForUnlocks(2));
        c.set(player);
        player.PlayLoop();
        const std::vector<uint8_t> got = mixer.Play(buffer, 9);
        const std::vector<uint8_t> want =
            Looped(clip.DecodedBytes(), c.startFrame * 4, c.endFrame * 4, got.size());
        EXPECT_EQ(FirstDifference(got, want), -1);
        EXPECT_TRUE(player.IsPlaying());
    }
}

TEST(MixerLoop, PlayOnceEndsInSilenceAndStops) {
    ManualMixer mixer;
    ASSERT_NE(mixer.device, nullptr);
    TempFolder dir;
    const OggClip& clip = Clip(2, 44100, 66150, 22);  // 1.5 s
    WriteFile(dir / "m.ogg", clip.bytes);
    CKantrel player((dir / "m.ogg").c_str(), 0, 0, true, &mixer.counting);
    test::CountingSoundBuffer* buffer = mixer.counting.LastBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->WaitForUnlocks(2));
    player.Play();
    const std::vector<uint8_t> got = mixer.Play(buffer, 4);
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    EXPECT_EQ(
        FirstDifference(std::vector<uint8_t>(got.begin(), got.begin() + static_cast<long>(ref.size())), ref),
        -1);
    for (size_t i = ref.size(); i < got.size(); ++i) ASSERT_EQ(got[i], 0) << i;
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace

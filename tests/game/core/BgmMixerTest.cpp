// A stage's track started by PlayBgm, through the music library loaded from beside the program, heard
// on the real mixer in manual mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/Bgm.h"
#include "game/core/cGameData.h"
#include "platform/sound/SoundDevice.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/CountingSoundDevice.h"

namespace {

TEST(BgmMixer, StageTrackIsHeardOnTheMixer) {
    musictest::ScratchDir dir;
    const musictest::OggClip& clip = musictest::Clip(2, 44100, 110250, 23);
    musictest::WriteFile(dir / "data/BGM/w1.ogg", clip.bytes);
    struct Cwd {
        explicit Cwd(const std::filesystem::path& p) : old(std::filesystem::current_path()) {
            std::filesystem::current_path(p);
        }
        ~Cwd() { std::filesystem::current_path(old); }
        std::filesystem::path old;
    } cwd(dir.Path());

    plat::sound::ISoundDevice* device = plat::sound::CreateSoundDevice(plat::sound::OutputMode::Manual);
    ASSERT_NE(device, nullptr);
    {
        test::CountingSoundDevice counting(device);
        ASSERT_TRUE(LoadBgmLibrary());
        counting.AddRef();
        StartBgmLibrary(&counting);
        gameData.bgmVolume = 100;
        bgmId = 0;

        PlayBgm(1, &bgmId);  // what the area loader asks for when a stage of world 1 starts
        ASSERT_NE(bgmStream, nullptr);
        test::CountingSoundBuffer* buffer = counting.LastBuffer();
        ASSERT_NE(buffer, nullptr);
        ASSERT_TRUE(buffer->WaitForUnlocks(2));
        std::vector<uint8_t> heard;
        std::vector<uint8_t> chunk(44100 * 4);
        for (int s = 0; s < 5; ++s) {
            const uint32_t unlocks = buffer->Unlocks();
            const uint32_t stops = buffer->Stops();
            const bool playing = bgmStream->IsPlaying();
            ASSERT_TRUE(plat::sound::MixManual(device, chunk.data(), 44100));
            heard.insert(heard.end(), chunk.begin(), chunk.end());
            // Each second passes one notification of a playing buffer; wait for its refill.
            if (playing) {
                ASSERT_TRUE(buffer->WaitServed(unlocks, stops));
            }
        }
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        // The track's loop region lies beyond this short file: it plays through once, then silence,
        // and the stream stops itself.
        EXPECT_TRUE(std::equal(ref.begin(), ref.end(), heard.begin()));
        for (size_t i = ref.size(); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << i;
        EXPECT_FALSE(bgmStream->IsPlaying());

        ReleaseBgmLibrary();
        EXPECT_EQ(counting.RefCount(), 1u);
    }
    device->Release();
}

}  // namespace

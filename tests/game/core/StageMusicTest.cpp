// The music of a stage, started the way the title and the world map start a stage: StartStage loads
// area 1 of the chosen stage, whose root names the track; the library streams it into the real mixer
// in manual mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/core/cGameData.h"
#include "platform/sound/SoundDevice.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/CountingSoundDevice.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/StageHarness.h"

namespace {

TEST(StageMusic, StartingAStagePlaysItsTrackOnTheMixer) {
    testsupport::DemoStageFiles files;
    ASSERT_NO_FATAL_FAILURE(files.Make());

    // The track the demo world's first stage names, made from a short clip of our own.
    const cStageRoot* root = stageList->Find(1, 1);
    ASSERT_NE(root, nullptr);
    const int32_t track = cStageRoot::GetBgmId(root, 1);
    const BgmTrack* entry = FindBgmTrack(track);
    ASSERT_NE(entry, nullptr) << "stage 1-1 names track " << track;
    const musictest::OggClip& clip = musictest::Clip(2, 44100, 44100, 7);
    musictest::WriteFile((files.Path() / "data" / entry->file).string(), clip.bytes);

    plat::sound::ISoundDevice* device = plat::sound::CreateSoundDevice(plat::sound::OutputMode::Manual);
    ASSERT_NE(device, nullptr);
    {
        test::CountingSoundDevice counting(device);
        ASSERT_TRUE(LoadBgmLibrary());
        counting.AddRef();
        StartBgmLibrary(&counting);
        gameData.bgmVolume = 100;
        bgmId = 0;
        {
            testsupport::StageHarness harness;
            areaInfo.world = 1;
            areaInfo.stage = 1;
            stagePlay.StartStage();
            EXPECT_EQ(bgmId, track);
            ASSERT_NE(bgmStream, nullptr);
            test::CountingSoundBuffer* buffer = counting.LastBuffer();
            ASSERT_NE(buffer, nullptr);
            ASSERT_TRUE(buffer->WaitForUnlocks(2));
            std::vector<uint8_t> heard(44100 * 4);
            ASSERT_TRUE(plat::sound::MixManual(device, heard.data(), 44100));
            // The first second of what the mixer hears is the clip, from its first sample.
            const std::vector<uint8_t> ref = clip.DecodedBytes();
            ASSERT_GE(ref.size(), heard.size());
            EXPECT_TRUE(std::equal(heard.begin(), heard.end(), ref.begin()));
        }
        ReleaseBgmLibrary();
        EXPECT_EQ(counting.RefCount(), 1u);
    }
    device->Release();
}

}  // namespace

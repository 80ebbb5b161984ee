// The game's music binding: loading the library (or running without it), the track table and the
// rules of PlayBgm, and a stage track played through the real library onto a sound device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/cGameData.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/FakeSoundDevice.h"

namespace {

std::vector<std::string> calls;

bool RecordInit(plat::sound::ISoundDevice**) {
    calls.push_back("init");
    return true;
}
bool RecordSetRoot(unsigned p, const char* folder, const char* archive) {
    calls.push_back("root " + std::to_string(p) + " " + folder + " " + archive);
    return true;
}
bool returnNoPlayer = false;
IKantrel* RecordCreate(const char* name, bool background) {
    calls.push_back(std::string("create ") + name + (background ? " bg" : ""));
    return returnNoPlayer ? nullptr : new testsupport::FakeMusicPlayer(name, &calls);
}
void RecordUninit() { calls.push_back("uninit"); }

class BgmBinding : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        delete bgmStream;
        Reset();
    }
    static void Reset() {
        bgmModule = nullptr;
        bgmInitialize = nullptr;
        bgmSetRootPath = nullptr;
        bgmCreateFromFile = nullptr;
        bgmUninitialize = nullptr;
        bgmStream = nullptr;
        bgmId = 0;
        resumeBgmId = 0;
        gameData.bgmVolume = 60;
        returnNoPlayer = false;
        calls.clear();
    }
    static void BindRecorder() {
        bgmInitialize = RecordInit;
        bgmSetRootPath = RecordSetRoot;
        bgmCreateFromFile = RecordCreate;
        bgmUninitialize = RecordUninit;
    }
    testsupport::FakeMusicPlayer* Current() { return static_cast<testsupport::FakeMusicPlayer*>(bgmStream); }
};

using Calls = std::vector<std::string>;

TEST_F(BgmBinding, TrackTableStartsEachTrackWithItsLoopRegion) {
    BindRecorder();
    gameData.bgmVolume = 35;
    struct Case {
        int32_t id;
        Calls expected;
    };
    const Case cases[] = {
        {1, {"create BGM/w1.ogg bg", "SetLoopSample 2366464 2304000", "SetVolume 35", "PlayLoop"}},
        {2, {"delete BGM/w1.ogg", "create BGM/w2.ogg bg", "SetVolume 35", "PlayLoop"}},
        {9,
         {"delete BGM/w2.ogg", "create BGM/title.ogg bg", "SetLoopSample 192 5291712", "SetVolume 35",
          "PlayLoop"}},
        // Same file, other id: restarted.
        {20,
         {"delete BGM/title.ogg", "create BGM/title.ogg bg", "SetLoopSample 192 5291712", "SetVolume 35",
          "PlayLoop"}},
        {43,
         {"delete BGM/title.ogg", "create BGM/hs_st1.ogg bg", "SetLoopTime 24.661 152.796", "SetVolume 35",
          "PlayLoop"}},
        {44,
         {"delete BGM/hs_st1.ogg", "create BGM/hs_chat.ogg bg", "SetLoopTime 7.279 77.867", "SetVolume 35",
          "PlayLoop"}},
        {51, {"delete BGM/hs_chat.ogg", "create BGM/staffroll.ogg bg", "SetVolume 35", "PlayLoop"}},
        // Ids without a file: the music stops and the id is kept.
        {12, {"delete BGM/staffroll.ogg"}},
        {60, {}},
        {-1, {}},
        {37, {"create BGM/moontower.ogg bg", "SetLoopSample 406528 8082464", "SetVolume 35", "PlayLoop"}},
        {0, {"delete BGM/moontower.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        PlayBgm(c.id, &bgmId);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(bgmId, c.id);
    }
}

TEST_F(BgmBinding, TheTrackThatPlaysIsNotRestarted) {
    BindRecorder();
    PlayBgm(4, &bgmId);
    calls.clear();
    PlayBgm(4, &bgmId);
    EXPECT_TRUE(calls.empty());
    // Stopped by someone (a talk line, the game over): the same id starts it afresh.
    Current()->Stop();
    calls.clear();
    PlayBgm(4, &bgmId);
    EXPECT_EQ(calls, (Calls{"delete BGM/w4.ogg", "create BGM/w4.ogg bg", "SetLoopSample 320 3175072",
                            "SetVolume 60", "PlayLoop"}));
    // Deleted by someone: the same id stays silent.
    delete bgmStream;
    bgmStream = nullptr;
    calls.clear();
    PlayBgm(4, &bgmId);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_EQ(bgmId, 4);
}

TEST_F(BgmBinding, NoPlayerFromTheLibraryLeavesSilenceAndKeepsTheId) {
    BindRecorder();
    returnNoPlayer = true;
    PlayBgm(6, &bgmId);
    EXPECT_EQ(calls, Calls{"create BGM/w6.ogg bg"});
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_EQ(bgmId, 6);
}

TEST_F(BgmBinding, WithoutTheLibraryNothingIsCalledAndIdsAreKept) {
    // A missing library, and one that lacks an export (its functions abort if called).
    for (const char* name : {".\\NoSuchKantrel.dll", ".\\KantrelWithoutUninitialize.dll"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadBgmLibrary(name));
        EXPECT_EQ(bgmModule, nullptr);
        EXPECT_EQ(bgmInitialize, nullptr);
        EXPECT_EQ(bgmSetRootPath, nullptr);
        EXPECT_EQ(bgmCreateFromFile, nullptr);
        EXPECT_EQ(bgmUninitialize, nullptr);
        test::FakeSoundDevice device;
        StartBgmLibrary(&device);
        PlayBgm(1, &bgmId);
        EXPECT_EQ(bgmStream, nullptr);
        EXPECT_EQ(bgmId, 1);
        PlayBgm(22, &resumeBgmId);
        EXPECT_EQ(resumeBgmId, 22);
        ReleaseBgmLibrary();
        EXPECT_EQ(device.RefCount(), 1u);
    }
}

TEST_F(BgmBinding, StartHandsOverTheDeviceAndRegistersBothSlots) {
    BindRecorder();
    StartBgmLibrary(nullptr);
    EXPECT_EQ(calls, (Calls{"init", "root 0 data2 data2.bin", "root 1 data data.bin"}));
}

// The real library, loaded from beside the program, playing a stage's track onto a sound device.
TEST_F(BgmBinding, StageTrackPlaysThroughTheLibraryAndTeardownReleasesAll) {
    testsupport::TempFolder dir;
    const musictest::OggClip& clip = musictest::Clip(2, 22050, 60000, 11);
    musictest::WriteFile(dir / "data/bgm/w1.ogg", clip.bytes);
    musictest::WriteFile(dir / "data2.bin", musictest::MakePack({{"bgm/w3.ogg", clip.bytes}}));
    // The game runs in its own folder; the data folders are relative to it.
    const testsupport::CurrentFolder cwd(dir.Path());

    ASSERT_TRUE(LoadBgmLibrary());
    test::FakeSoundDevice device;
    device.AddRef();  // the reference the sound module hands out for the library
    StartBgmLibrary(&device);
    gameData.bgmVolume = 80;

    const std::vector<uint8_t> ref = clip.DecodedBytes();
    for (int32_t track : {1, 3}) {
        SCOPED_TRACE(track);
        PlayBgm(track, &bgmId);
        ASSERT_NE(bgmStream, nullptr);
        test::FakeSoundBuffer* buffer = device.LastBuffer();
        ASSERT_TRUE(buffer->WaitForUnlocks(2));
        EXPECT_TRUE(bgmStream->IsPlaying());
        EXPECT_EQ(buffer->Flags() & plat::sound::kCapsGlobalFocus, plat::sound::kCapsGlobalFocus);
        EXPECT_EQ(buffer->Volume(), -400);
        const std::vector<uint8_t> got = buffer->Render(150000);
        EXPECT_EQ(got, std::vector<uint8_t>(ref.begin(), ref.begin() + 150000));
        // Asking again for the playing track leaves the same player.
        IKantrel* before = bgmStream;
        PlayBgm(track, &bgmId);
        EXPECT_EQ(bgmStream, before);
    }
    EXPECT_EQ(device.Buffers().size(), 2u);
    EXPECT_FALSE(device.Buffers()[0]->Playing());  // the first track was deleted when the second started

    PlayBgm(2, &bgmId);  // "BGM/w2.ogg" is nowhere: silence
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_FALSE(device.Buffers()[1]->Playing());

    PlayBgm(1, &bgmId);
    ASSERT_NE(bgmStream, nullptr);
    ReleaseBgmLibrary();
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_EQ(bgmModule, nullptr);
    EXPECT_EQ(bgmCreateFromFile, nullptr);
    EXPECT_EQ(device.RefCount(), 1u);  // the library released the reference it took over
    for (auto* b : device.Buffers()) EXPECT_EQ(b->RefCount(), 1u);
}

}  // namespace

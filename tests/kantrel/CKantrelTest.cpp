// The streaming player over a stand-in sound device that plays its buffer on demand: loop seams
// checked frame by frame against the reference decode, play-once endings, stop, pause, volume, pan,
// silent players and thread shutdown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kantrel/CKantrel.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/FakeSoundDevice.h"
#include "tests/support/StreamBytes.h"

using musictest::Clip;
using musictest::OggClip;
using testsupport::TempFolder;
using musictest::WriteFile;
using testsupport::AllZero;
using testsupport::FirstDifference;
using testsupport::Looped;

namespace {

// Each test writes its clip into the scratch folder and opens one player on the fake device.
// `buffer` is the last buffer that device made. `player` is declared after `dir` and `device`, so
// it is destroyed first, while the device still holds its buffer.
class PlayerTest : public ::testing::Test {
  protected:
    // Opens a player on the clip and waits for its first fill of both halves.
    void Open(const OggClip& clip, bool background = true) {
        WriteFile(dir / "m.ogg", clip.bytes);
        player = std::make_unique<CKantrel>((dir / "m.ogg").c_str(), 0, 0, background, &device);
        buffer = device.LastBuffer();
        ASSERT_NE(buffer, nullptr);
        // The stream thread fills both halves once before anything plays. Waiting for two unlocks
        // means the buffer already holds the first 32000 decoded bytes when a test first renders.
        ASSERT_TRUE(buffer->WaitForUnlocks(2));
        unlocks = 2;
    }
    std::vector<uint8_t> Render(uint32_t bytes) {
        bool served = false;
        // `served` comes back false when the stream thread did not answer a notification during
        // the render, and the message reports that.
        std::vector<uint8_t> out = buffer->Render(bytes, &served);
        EXPECT_TRUE(served) << "the stream thread did not answer a notification";
        return out;
    }
    TempFolder dir;
    test::FakeSoundDevice device;
    std::unique_ptr<CKantrel> player;
    test::FakeSoundBuffer* buffer = nullptr;
    uint32_t unlocks = 0;
};

TEST_F(PlayerTest, BuildsATwoSecondBufferWithTwoNotificationsAndFillsIt) {
    const OggClip& clip = Clip(1, 8000, 40000);
    for (bool background : {true, false}) {
        SCOPED_TRACE(background);
        Open(clip, background);
        // The two expected flag words differ only in bit 0x8000, the one the background argument
        // changes.
        EXPECT_EQ(buffer->Flags(), background ? 0x181C8u : 0x101C8u);
        // The buffer is 32000 bytes: 2 s of mono 16-bit at 8000 Hz (8000 × 2 bytes × 2). The
        // notifications at 15999 and 31999 are the last byte of each 16000-byte half.
        EXPECT_EQ(buffer->Size(), 32000u);
        const auto notes = buffer->Notifications();
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0].offset, 15999u);
        EXPECT_EQ(notes[1].offset, 31999u);
        // Volume 0 is what the volume law gives for 100 percent.
        EXPECT_EQ(buffer->Volume(), 0);
        EXPECT_FALSE(player->IsPlaying());
        player->Play();
        EXPECT_TRUE(player->IsPlaying());
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        // Rendering exactly one buffer length checks the initial fill against the first 32000
        // decoded bytes; a FirstDifference of -1 means they are equal.
        EXPECT_EQ(FirstDifference(Render(32000), std::vector<uint8_t>(ref.begin(), ref.begin() + 32000)), -1);
        // The old player stops and releases its buffer before the next round rewrites the file and
        // opens a new one.
        player.reset();
    }
}

// One looped-playback case. `set` applies its loop settings before PlayLoop, and frames are 2
// bytes each because every clip here is mono 16-bit.
struct LoopCase {
    const char* what;
    int rate;
    size_t frames;
    std::function<void(IKantrel&)> set;
    size_t startFrame;
    size_t endFrame;  // 0: the end of the data
};

TEST_F(PlayerTest, LoopedStreamJumpsExactlyAtTheLoopEnd) {
    const LoopCase cases[] = {
        {"no loop points: whole stream", 8000, 20000, [](IKantrel&) {}, 0, 0},
        {"samples", 8000, 40000, [](IKantrel& p) { p.SetLoopSample(1001, 20000); }, 1001, 21001},
        {"seconds, fraction of a frame dropped", 8000, 40000,
         [](IKantrel& p) { p.SetLoopTime(1.5, 2.0000999); }, 12000, 28000},
        {"seconds at 44100 Hz", 44100, 154350, [](IKantrel& p) { p.SetLoopTime(1.5, 0.5); }, 66150, 88200},
        {"start only, in samples: wraps at the data end", 8000, 30000,
         [](IKantrel& p) { p.SetLoopStartSample(7777); }, 7777, 0},
        {"start only, in seconds", 8000, 30000, [](IKantrel& p) { p.SetLoopStartTime(0.25); }, 2000, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        const OggClip& clip = Clip(1, c.rate, c.frames);
        Open(clip);
        c.set(*player);
        player->PlayLoop();
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        // Loop end in bytes. For the samples case, endFrame 21001 gives 42002; an endFrame of 0
        // takes the whole decoded data.
        const size_t end = c.endFrame ? c.endFrame * 2 : ref.size();
        // Render to the loop end, two more laps, then `rate` bytes. For the samples case that is
        // 42002 + 2 × (42002 − 2002) + 8000 = 130002 bytes.
        const uint32_t total = static_cast<uint32_t>(end + 2 * (end - c.startFrame * 2) + c.rate);
        const std::vector<uint8_t> got = Render(total);
        // Looped builds the expected bytes: the reference up to `end`, then [start, end) repeated
        // until `total` bytes.
        EXPECT_EQ(FirstDifference(got, Looped(ref, c.startFrame * 2, end, total)), -1);
        // Still playing after crossing the seam twice.
        EXPECT_TRUE(player->IsPlaying());
        player.reset();
    }
}

TEST_F(PlayerTest, PlayOnceStopsAfterTheLastDataAndRewinds) {
    // 1.5 s: the tail lands in the second half. 0.5 s: all data in the first half, the second empty.
    for (size_t frames : {12000u, 4000u}) {
        SCOPED_TRACE(frames);
        const OggClip& clip = Clip(1, 8000, frames);
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        Open(clip);
        player->Play();
        // 64000 bytes are 4 s, two whole buffer cycles, which is enough for either clip's end to
        // pass.
        std::vector<uint8_t> got = Render(64000);
        EXPECT_EQ(FirstDifference(
                      std::vector<uint8_t>(got.begin(), got.begin() + static_cast<long>(ref.size())), ref),
                  -1);
        // Everything after the last data byte must be silence.
        EXPECT_TRUE(AllZero(got, ref.size()));
        EXPECT_FALSE(player->IsPlaying());
        // The natural end rewound and refilled: Play starts from the beginning again.
        player->Play();
        got = Render(static_cast<uint32_t>(ref.size()));
        EXPECT_EQ(FirstDifference(got, ref), -1);
        player.reset();
    }
}

TEST_F(PlayerTest, StopJustBeforeTheEndThenPlayPlaysTheWholeStream) {
    const OggClip& clip = Clip(1, 8000, 12000);
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    Open(clip);
    player->Play();
    Render(20000);  // past the first notification: the stream is counting down to its end
    const uint32_t before = buffer->Unlocks();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // Stop rewinds the play cursor to the buffer start.
    EXPECT_EQ(buffer->PlayCursor(), 0u);
    // The stream thread refills both halves from the stream start before Play is called.
    ASSERT_TRUE(buffer->WaitForUnlocks(before + 2));
    player->Play();
    const std::vector<uint8_t> got = Render(64000);
    // 24000 bytes are all 12000 frames. The whole clip plays from its beginning, not from where it
    // was stopped.
    EXPECT_EQ(FirstDifference(std::vector<uint8_t>(got.begin(), got.begin() + 24000), ref), -1);
    EXPECT_TRUE(AllZero(got, 24000));
}

TEST_F(PlayerTest, PauseKeepsThePlaceAndPlayLoopResumes) {
    const OggClip& clip = Clip(1, 8000, 40000);
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    Open(clip);
    player->PlayLoop();
    // 40002 bytes, 20001 frames, take playback past the first notification.
    std::vector<uint8_t> got = Render(20001 * 2);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    // A paused buffer renders silence.
    EXPECT_TRUE(AllZero(Render(5000)));
    player->PlayLoop();
    const std::vector<uint8_t> more = Render(30000);
    got.insert(got.end(), more.begin(), more.end());
    // The silent render is left out of `got`. Resuming continues at frame 20001, so the 70002
    // bytes together must equal one unbroken prefix of the reference.
    EXPECT_EQ(
        FirstDifference(got, std::vector<uint8_t>(ref.begin(), ref.begin() + static_cast<long>(got.size()))),
        -1);
}

TEST_F(PlayerTest, VolumeAndPanLaws) {
    Open(Clip(1, 8000, 20000));
    // The pairs fit −(100 − percent)², clamped to 0..100 percent. For example, 50 gives −2500, 1
    // gives −9801, −5 gives −10000, and 99.5 gives −0.25, which lands on 0.
    const std::pair<float, int32_t> volumes[] = {{100, 0},    {150, 0},     {90, -100}, {50, -2500},
                                                 {0, -10000}, {-5, -10000}, {99.5f, 0}, {1, -9801}};
    for (auto [percent, db] : volumes) {
        player->SetVolume(percent);
        EXPECT_EQ(buffer->Volume(), db) << percent;
    }
    // Pan follows sign × pan², clamped to ±100: 50 gives 2500, and 150 gives 10000.
    const std::pair<float, int32_t> pans[] = {{50, 2500},   {-50, -2500}, {0, 0},
                                              {100, 10000}, {150, 10000}, {-150, -10000}};
    for (auto [pan, value] : pans) {
        player->SetPan(pan);
        EXPECT_EQ(buffer->Pan(), value) << pan;
    }
}

TEST_F(PlayerTest, DegenerateLoopRegionsPlaySilenceAndClose) {
    const OggClip& clip = Clip(1, 8000, 40000);
    const std::vector<uint8_t> ref = clip.DecodedBytes();
    const std::pair<uint32_t, uint32_t> regions[] = {{100000, 1000}, {30000, 0}};  // beyond the data; empty
    for (auto [start, length] : regions) {
        SCOPED_TRACE(start);
        Open(clip);
        player->SetLoopSample(start, length);
        player->PlayLoop();
        const std::vector<uint8_t> got = Render(160000);
        // For (100000, 1000), real is min(80000, 202000) = 80000, so the whole stream plays once.
        // For (30000, 0), real is min(80000, 60000) = 60000, so it plays up to frame 30000. After
        // that comes silence.
        const size_t real = std::min<size_t>(ref.size(), (size_t{start} + length) * 2);
        EXPECT_EQ(FirstDifference(std::vector<uint8_t>(got.begin(), got.begin() + static_cast<long>(real)),
                                  std::vector<uint8_t>(ref.begin(), ref.begin() + static_cast<long>(real))),
                  -1);
        EXPECT_TRUE(AllZero(got, real));
        EXPECT_TRUE(player->Close());
        EXPECT_TRUE(player->Close());  // a second close finds nothing left
        player.reset();
    }
}

TEST_F(PlayerTest, DeletingWhilePlayingStopsAndJoinsTheThread) {
    const OggClip& clip = Clip(1, 8000, 40000);
    for (int i = 0; i < 20; ++i) {
        Open(clip);
        player->PlayLoop();
        Render(8000);
        // Leave a refill request in flight when the player goes.
        buffer->Notifications()[i % 2].event->Set();
        buffer->AddRef();
        player.reset();
        EXPECT_FALSE(buffer->Playing());
        EXPECT_EQ(buffer->RefCount(), 2u);  // the device's and ours: the player released its own
        buffer->Release();
    }
}

// Four ways the stream cannot be made. Every call still returns true, and the player never reports
// playing.
TEST(SilentPlayer, EveryOperationDoesNothingWhenTheStreamCannotBeMade) {
    TempFolder dir;
    WriteFile(dir / "m.ogg", Clip(1, 8000, 20000).bytes);
    WriteFile(dir / "bad.ogg", std::vector<uint8_t>(3000, 7));
    test::FakeSoundDevice device;
    test::FakeSoundDevice failing;
    failing.FailCreate(true);
    struct Case {
        const char* what;
        std::string path;
        plat::sound::ISoundDevice* device;
    };
    const Case cases[] = {{"no device", dir / "m.ogg", nullptr},
                          {"buffer creation fails", dir / "m.ogg", &failing},
                          {"not Ogg Vorbis", dir / "bad.ogg", &device},
                          {"missing file", dir / "none.ogg", &device}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKantrel p(c.path.c_str(), 0, 0, true, c.device);
        EXPECT_FALSE(p.IsPlaying());
        EXPECT_TRUE(p.PlayLoop());
        EXPECT_FALSE(p.IsPlaying());
        EXPECT_TRUE(p.Play());
        EXPECT_TRUE(p.Pause());
        EXPECT_TRUE(p.Stop());
        EXPECT_TRUE(p.SetVolume(50));
        EXPECT_TRUE(p.SetPan(10));
        EXPECT_TRUE(p.SetLoopSample(1, 2));
        EXPECT_TRUE(p.SetLoopTime(1, 2));
        EXPECT_TRUE(p.Close());
    }
    // The two cases that used the working device made no buffer on it.
    EXPECT_TRUE(device.Buffers().empty());
}

}  // namespace

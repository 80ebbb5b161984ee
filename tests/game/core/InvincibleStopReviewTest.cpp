// The invincibility stopped by a talk or an event (`cPlayer::Stop`): it starts again by itself, and at
// its end the stage's track comes back. Also a second orb taken while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/MagicCasts.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "kantrel/Kantrel.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/StageHarness.h"

namespace {

std::vector<std::string> opened;  // the files of the players made, in order

IKantrel* OpenFile(const char* name, bool) {
    opened.emplace_back(name);
    return new testsupport::FakeMusicPlayer;
}

class InvincibleInterrupted : public ::testing::Test {
  protected:
    void SetUp() override {
        harness_.Load({
            "                              ",
            "                              ",
            "                              ",
            "         P                    ",
            "##############################",
        });
        harness_.Run(20);
        ASSERT_TRUE(player.onGround);
        bgmCreateFromFile = OpenFile;
        PlayBgm(1, &bgmId);  // the stage's track, as the area loader starts it
        resumeBgmId = 1;
        opened.clear();
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        bgmId = resumeBgmId = 0;
    }
    // Her frames until the invincibility is over (or a bound is passed).
    void RunToTheEnd() {
        for (int i = 0; i < 3000 && player.magic == magic::kInvincible; ++i) harness_.Frame();
        ASSERT_NE(player.magic, magic::kInvincible) << "the invincibility ends";
    }

    testsupport::StageHarness harness_;
};

TEST_F(InvincibleInterrupted, TheStagesTrackComesBackAfterAStopOrASecondOrb) {
    struct Case {
        const char* what;
        void (*interrupt)();
        int times;
    };
    const Case cases[] = {
        {"stopped for a talk", [] { player.Stop(); }, 1},
        {"stopped twice", [] { player.Stop(); }, 2},
        {"a second orb", [] { player.GetMagic(magic::kInvincible); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayBgm(1, &bgmId);
        resumeBgmId = 1;
        opened.clear();
        player.GetMagic(magic::kInvincible);
        harness_.Run(100);
        ASSERT_EQ(bgmId, kInvincibleTrack);
        ASSERT_EQ(player.invincible, 1);
        for (int t = 0; t < c.times; ++t) {
            c.interrupt();
            harness_.Run(40);
        }
        EXPECT_EQ(player.magic, magic::kInvincible) << "the magic is kept and starts again";
        EXPECT_EQ(bgmId, kInvincibleTrack);
        EXPECT_EQ(resumeBgmId, 1) << "the track to return to stays the stage's";
        RunToTheEnd();
        EXPECT_EQ(bgmId, 1);
        EXPECT_EQ(opened, (std::vector<std::string>{"BGM/muteki.ogg", "BGM/w1.ogg"}))
            << "track 50 once, never restarted, then the stage's track";
        ASSERT_NE(bgmStream, nullptr);
        EXPECT_TRUE(bgmStream->IsPlaying());
    }
}

}  // namespace

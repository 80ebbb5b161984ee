// The magics that act on the whole stage, through stage play's frame: the stop freezes the stage
// objects while she moves on, the slow lets them move one frame in three, and the invincibility
// brings its own music and, at its end, the stage's track again (with a music library that writes
// down what it is asked, and without one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/support/FakeMusicPlayer.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

class MagicStage : public ::testing::Test {
  protected:
    void SetUp() override {
        harness_.Load({
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "                                        ",
            "         P                              ",
            "########################################",
        });
        // A plain stage object near her: its frame counts the update passes it takes part in.
        auto* o = new cEnemyObjectBase;
        o->kind = 1;
        o->SetPosition(static_cast<int32_t>(player.lastX + 200.0f), static_cast<int32_t>(player.lastY));
        harness_.AddObject(o);
        object_ = o;
        harness_.Run(20);
        ASSERT_TRUE(player.onGround);
        ASSERT_EQ(object_->active, 1);
    }

    StageHarness harness_;
    cEnemyObjectBase* object_ = nullptr;
};

TEST_F(MagicStage, StopFreezesTheObjectsForThreeHundredFramesWhileSheMoves) {
    player.magic = magic::kStop;
    harness_.Frame(kButtonMagic);
    harness_.Run(59);
    EXPECT_EQ(stagePlay.timeStopFrames, 0) << "a second of gathering first";
    const int32_t before = object_->frame;
    harness_.Frame();  // k 60
    EXPECT_EQ(stagePlay.timeStopFrames, 299) << "300, less this frame's";
    EXPECT_EQ(object_->frame, before);

    // A second stop is refused while time stands.
    harness_.Run(250);
    ASSERT_EQ(player.magicActive, 0);
    const int32_t left = stagePlay.timeStopFrames;
    harness_.Frame(kButtonMagic);
    EXPECT_EQ(player.castFrames, 0);
    EXPECT_EQ(stagePlay.timeStopFrames, left - 1);

    // She walks; the object stands still until the stop runs out.
    const float x = player.lastX;
    harness_.Run(left - 2, kButtonRight);
    EXPECT_GT(player.lastX, x + 40.0f);
    EXPECT_EQ(object_->frame, before);
    EXPECT_EQ(stagePlay.timeStopFrames, 1);
    harness_.Frame();
    EXPECT_EQ(stagePlay.timeStopFrames, 0);
    harness_.Frame();
    EXPECT_EQ(object_->frame, before + 1);
}

TEST_F(MagicStage, SlowLetsTheObjectsMoveEveryThirdFrame) {
    player.magic = magic::kSlow;
    harness_.Frame(kButtonMagic);
    harness_.Run(59);
    harness_.Frame();  // k 60
    EXPECT_EQ(stagePlay.slowDivisor, 3);
    EXPECT_EQ(stagePlay.slowFrames, 489) << "490, less this frame's";
    const int32_t before = object_->frame;
    harness_.Run(30);
    EXPECT_EQ(object_->frame, before + 10);

    // Not again while slowed (its cast outlasts the slow, so it is cut short here); once over,
    // everything moves every frame.
    player.castFrames = player.magicTimer = 0;
    harness_.Frame();
    ASSERT_EQ(player.magicActive, 0);
    ASSERT_GT(stagePlay.slowFrames, 0);
    harness_.Frame(kButtonMagic);
    EXPECT_EQ(player.castFrames, 0);
    harness_.Run(stagePlay.slowFrames);
    const int32_t after = object_->frame;
    harness_.Run(30);
    EXPECT_EQ(object_->frame, after + 30);
}

// ---- The invincibility's music. ----

std::vector<std::string> magicStageCalls;

IKantrel* RecordMusicCreate(const char* name, bool background) {
    magicStageCalls.push_back(std::string("create ") + name + (background ? " bg" : ""));
    return new testsupport::FakeMusicPlayer(name, &magicStageCalls);
}

class InvincibleMusic : public MagicStage {
  protected:
    void SetUp() override {
        MagicStage::SetUp();
        gameData.bgmVolume = 70;
        magicStageCalls.clear();
    }
    void TearDown() override {
        delete bgmStream;
        bgmStream = nullptr;
        bgmCreateFromFile = nullptr;
        bgmId = resumeBgmId = 0;
    }
    // Takes the invincibility as an orb gives it, then runs her frames until it is over.
    int32_t WearItToTheEnd() {
        player.GetMagic(magic::kInvincible);
        int32_t frames = 0;
        while (player.magic == magic::kInvincible && frames < 1000) {
            harness_.Frame();
            ++frames;
            if (frames == 40) {
                atForty_ = magicStageCalls;
                idAtForty_ = bgmId;
                invincibleAtForty_ = player.invincible;
            }
        }
        return frames;
    }
    std::vector<std::string> atForty_;
    int32_t idAtForty_ = 0;
    uint8_t invincibleAtForty_ = 0;
};

using MagicStageCalls = std::vector<std::string>;

TEST_F(InvincibleMusic, TrackFiftyReplacesTheStageTrackAndGivesItBackAtTheEnd) {
    bgmCreateFromFile = RecordMusicCreate;
    PlayBgm(1, &bgmId);  // the stage's track
    resumeBgmId = 1;
    magicStageCalls.clear();

    const int32_t frames = WearItToTheEnd();
    // The pick-up holds play for 30 frames; then 740 frames of invincibility, ending with 10 left.
    EXPECT_EQ(frames, 30 + 730);
    EXPECT_EQ(atForty_,
              (MagicStageCalls{"delete BGM/w1.ogg", "create BGM/muteki.ogg bg", "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(idAtForty_, kInvincibleTrack);
    EXPECT_EQ(invincibleAtForty_, 1);
    EXPECT_EQ(resumeBgmId, 1);
    // Back to the stage's track, from its start.
    EXPECT_EQ(magicStageCalls,
              (MagicStageCalls{"delete BGM/w1.ogg", "create BGM/muteki.ogg bg", "SetVolume 70", "PlayLoop",
                               "delete BGM/muteki.ogg", "create BGM/w1.ogg bg",
                               "SetLoopSample 2366464 2304000", "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(bgmId, 1);
    EXPECT_EQ(player.invincible, 0);
    EXPECT_EQ(player.magicActive, 0);
    EXPECT_EQ(player.castFrames, 0);
}

TEST_F(InvincibleMusic, TrackFiftyAlreadyPlayingGoesOn) {
    bgmCreateFromFile = RecordMusicCreate;
    // Track 50 still plays from an earlier invincibility; the stage's track waits to come back.
    PlayBgm(kInvincibleTrack, &bgmId);
    resumeBgmId = 1;
    magicStageCalls.clear();
    WearItToTheEnd();
    EXPECT_TRUE(atForty_.empty()) << "the playing track is not started again";
    EXPECT_EQ(resumeBgmId, 1) << "the track to return to stays the stage's";
    EXPECT_EQ(magicStageCalls,
              (MagicStageCalls{"delete BGM/muteki.ogg", "create BGM/w1.ogg bg",
                               "SetLoopSample 2366464 2304000", "SetVolume 70", "PlayLoop"}));
    EXPECT_EQ(bgmId, 1);
}

TEST_F(InvincibleMusic, TrackFiftyStoppedStartsAfresh) {
    bgmCreateFromFile = RecordMusicCreate;
    PlayBgm(kInvincibleTrack, &bgmId);
    bgmStream->Stop();
    magicStageCalls.clear();
    WearItToTheEnd();
    EXPECT_EQ(atForty_, (MagicStageCalls{"delete BGM/muteki.ogg", "create BGM/muteki.ogg bg", "SetVolume 70",
                                         "PlayLoop"}));
}

TEST_F(InvincibleMusic, WithoutTheLibraryOnlyTheIdsChange) {
    bgmCreateFromFile = nullptr;
    bgmId = 1;
    WearItToTheEnd();
    EXPECT_TRUE(magicStageCalls.empty());
    EXPECT_EQ(bgmStream, nullptr);
    EXPECT_EQ(idAtForty_, kInvincibleTrack);
    EXPECT_EQ(resumeBgmId, 1);
    EXPECT_EQ(bgmId, 1);
}

}  // namespace

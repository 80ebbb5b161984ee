// The sheep butler's game played headless through the program's own frame from the title's start:
// from her boss stage's start along the road into his arena, the walk-in to 120 pixels, the talk read
// with MAGIC (no counter yet, the game's music as it ends), then his pens' sheep knocked out - by her
// shots where they reach, the rest by a test hook that hits one sheep a frame as a shot would - while
// the counter at the top of the screen counts them with a chime at each hundred, the closing talk at
// 1000 and the clear up to the world map, with the stage saved as cleared and every achievement as it
// was. A talk frame and the counter are left beside the test as "hituji_*.png".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hituji.h"
#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/StageServices.h"
#include "game/talk/HitujiTalks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

class HitujiArena : public BossArenaRun {
  protected:
    void SetUp() override {
        BossArenaRun::SetUp();
        ownQueueText_ = stageServices.queueText;
        ownPlaySe_ = stageServices.playSe;
        counts_.clear();
        chimes_.clear();
        // The counter's figure as queued, and the count at each life's chime.
        stageServices.queueText = [this](int32_t font, const char* text, int32_t x, int32_t y,
                                         uint32_t color) {
            if (x == Boss_Hituji::kCountX && y == Boss_Hituji::kCounterY) counts_.push_back(text);
            ownQueueText_(font, text, x, y, color);
        };
        stageServices.playSe = [this](const char* file) {
            auto* boss = dynamic_cast<Boss_Hituji*>(currentBoss);
            if (boss != nullptr && std::string(file) == "SE/1UP.wav") chimes_.insert(boss->hitCount);
            ownPlaySe_(file);
        };
    }
    void TearDown() override {
        stageServices.queueText = ownQueueText_;
        stageServices.playSe = ownPlaySe_;
        BossArenaRun::TearDown();
    }

    decltype(StageServices::queueText) ownQueueText_;
    decltype(StageServices::playSe) ownPlaySe_;
    std::vector<std::string> counts_;
    std::set<int32_t> chimes_;
};

TEST_F(HitujiArena, TheSheepAreCountedToAThousandAndTheStageClearsWithoutAchievements) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHitujiPlace));
    auto* boss = dynamic_cast<Boss_Hituji*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    // The thousand sheep drop two thousand coins: with few lives and an empty purse, the save's own
    // evaluation (a hundred lives, five thousand coins) stays out of the way of what the clear does.
    player.lives = 3;
    player.money = 0;
    int32_t achievementsBefore[kAchievementCount];
    for (int32_t i = 0; i < kAchievementCount; ++i) achievementsBefore[i] = achievementStates[i];

    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hituji::kApproach; }, 600));
    EXPECT_LE(boss->x - player.lastX, 120.0f) << "walked in to his distance";
    EXPECT_GT(boss->x - player.lastX, 100.0f);
    const char* picture = "hituji_talk.png";
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hituji::kTalk; }, 1200,
                         [&] {
                             if (talkSystem.lineIndex == 3 && picture != nullptr) {
                                 Shot(picture);
                                 picture = nullptr;
                             }
                         }));
    EXPECT_TRUE(counts_.empty()) << "no counter before the talk has ended";
    EXPECT_EQ(boss->state, Boss_Hituji::kCounting);
    EXPECT_EQ(bgmId, kHitujiGameTrack);
    EXPECT_EQ(player.unhurt, 1);
    EXPECT_EQ(stagePlay.eventLock, 0);

    // The game: she stands and shoots to the right; a sheep her shots have not knocked out after two
    // seconds is hit by the hook, one a frame and only out of a hit stop, so every knock-out is seen.
    int32_t hooked = 0;
    bool shot = false;
    for (int i = 0; i < 20000 && !HasFatalFailure() && boss->state == Boss_Hituji::kCounting; ++i) {
        player.invincible = 1;
        // Each sheep is counted once, so a thousand are knocked out and the coins she picks up would
        // pass five thousand: her purse is kept empty, so that the save's money achievement stays out
        // of what the clear does.
        player.money = 0;
        if (stagePlay.hitStopFrames == 0) {
            for (cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == Boss_Hituji::kSheepKind && o->hp >= 1.0f && o->frame > 120 &&
                    o->invincibleFrames == 0) {
                    o->Damage(1);
                    ++hooked;
                    break;
                }
            }
        }
        const bool facesRight = player.anim % 2 == 0;
        const int32_t countDrawn = boss->hitCount;  // the frame draws the count before it counts on
        Step(!facesRight ? kButtonRight : (i % 8 == 0 ? kButtonMagic : 0));
        if (!shot && boss->hitCount >= 250) {
            Shot("hituji_counter.png");
            ASSERT_FALSE(counts_.empty());
            EXPECT_EQ(counts_.back(), std::to_string(countDrawn)) << "the counter shows the count";
            shot = true;
        }
    }
    ASSERT_EQ(boss->state, Boss_Hituji::kClosingTalk) << "count " << boss->hitCount;
    EXPECT_GE(boss->hitCount, Boss_Hituji::kGoal);
    EXPECT_LT(hooked, boss->hitCount) << "some sheep fell to her own shots";
    EXPECT_TRUE(shot);
    for (int32_t n = 100; n <= 1000; n += 100) EXPECT_TRUE(chimes_.contains(n)) << "a chime at " << n;

    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hituji::kClosingTalk; }, 600));
    EXPECT_EQ(boss->state, Boss_Hituji::kDone);
    EXPECT_EQ(stagePlay.stageClear, 1);
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1200));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHitujiPlace)], 1) << "save00.dat: 8-6 cleared";
    for (int32_t i = 0; i < kAchievementCount; ++i) {
        EXPECT_EQ(achievementStates[i], achievementsBefore[i]) << "globalsave.dat: achievement " << i;
    }
}

}  // namespace

// The chase after Hina played headless through the program's own frame from the title's start: from
// her boss stage's start along the road into the chase area, the walk-in, the talk over the picture
// of Hina read with MAGIC, the start of the scrolling view, the heroine running after her over the
// ground to each of the view's three thresholds (the view brought on to a little short of each once
// Hina waits there, which spares the run most of the way; each mid-boss left there beaten by the test
// as its defeat would: taken away, the view set scrolling on), the talk at the end, the
// last mid-boss's hand-over raising Hina's state, the monologue and the clear, with the stage saved as
// cleared and the chase's achievements at 2. A talk frame and a chase frame are left beside the test
// as "hina_*.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/bosses/Boss_Hina.h"
#include "game/core/AchievementStates.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

class HinaChaseRun : public BossArenaRun {
  protected:
    // The mid-boss of `kind` is beaten as its defeat would end it: it goes, and the view scrolls on
    // along `angle`.
    static void BeatMidBoss(int32_t kind, int32_t angle) {
        int found = 0;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != kind || o->remove != 0) continue;
            o->remove = 1;
            ++found;
        }
        EXPECT_EQ(found, 1) << "one mid-boss of kind " << kind;
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollSpeed = 2.0f;
        gameCamera.scrollAngle = angle;
    }
    // Spares the run the long stretches between the stops: the view jumps on to `toX` along its
    // scrolling direction, and she with it, onto the ground as far ahead.
    static void SkipViewTo(float toX) {
        const float dx = toX - gameCamera.x;
        if (dx <= 0.0f) return;
        const double a = static_cast<double>(gameCamera.scrollAngle) * 2.0 * 3.14159265358979 / 65536.0;
        gameCamera.x = toX;
        gameCamera.y += static_cast<float>(static_cast<double>(dx) * std::tan(a));
        const float x = player.lastX + dx;
        const float top = static_cast<float>(mkdata::DemoHinaChaseGroundTop(x));
        player.SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(top - 40.0f));
    }
};

TEST_F(HinaChaseRun, SheIsChasedThroughTheViewsThresholdsToTheMonologueAndTheClearIsSaved) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHinaChasePlace));
    auto* boss = dynamic_cast<Boss_Hina*>(currentBoss);
    ASSERT_NE(boss, nullptr);

    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hina::kApproach; }, 600));
    EXPECT_LE(boss->x - player.lastX, 200.0f) << "walked in to her distance";
    bool pictureWhole = false;
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hina::kTalk; }, 1500, [&] {
        if (!pictureWhole && eventImages.alpha1 == 255 && talkSystem.lineIndex == 2) {
            pictureWhole = true;
            Shot("hina_talk.png");
        }
    }));
    EXPECT_TRUE(pictureWhole) << "the talk shows the picture of Hina";
    EXPECT_EQ(player.unhurt, 1);
    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hina::kStart; }, 80));
    ASSERT_EQ(boss->state, Boss_Hina::kChase);
    EXPECT_EQ(boss->hp, Boss_Hina::kChaseHp);

    // She runs right; the ground stays under her within the view.
    float stops[3] = {-1.0f, -1.0f, -1.0f};
    bool skipped[3] = {false, false, false};
    float lowest = 0.0f;  // the lowest her feet came on the screen
    for (int i = 0; i < 9000 && !HasFatalFailure() && boss->state == Boss_Hina::kChase; ++i) {
        const int32_t pattern = boss->pattern;
        // Her waits compare the view as the last frame left it.
        // Once she has landed at a stop, the view is brought to a little short of its threshold.
        if (boss->pattern == 1 && !skipped[0]) {
            skipped[0] = true;
            SkipViewTo(3000.0f);
        }
        if (boss->pattern == 3 && !skipped[1]) {
            skipped[1] = true;
            SkipViewTo(6900.0f);
        }
        if (boss->pattern == 5 && !skipped[2]) {
            skipped[2] = true;
            SkipViewTo(9780.0f);
        }
        const float viewX = gameCamera.x;
        player.invincible = 1;  // the mid-bosses' shots are not this test's business
        Step(kButtonRight);
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame_ << " at " << player.lastX;
        lowest = std::max(lowest, player.hitBottom - gameCamera.y);
        if (pattern == 1 && boss->pattern == 2) {
            stops[0] = viewX;
            Shot("hina_chase.png");
            BeatMidBoss(252, 500);
        }
        if (pattern == 3 && boss->pattern == 4) {
            stops[1] = viewX;
            BeatMidBoss(253, 0);
        }
        if (boss->state == Boss_Hina::kTalkAfter) stops[2] = viewX;
    }
    ASSERT_EQ(boss->state, Boss_Hina::kTalkAfter) << "pattern " << boss->pattern << ", view at " << gameCamera.x;
    const float thresholds[3] = {3100.0f, 7000.0f, 9880.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(stops[k], thresholds[k]) << k;
        EXPECT_LT(stops[k], thresholds[k] + 2.0f) << k;
    }
    EXPECT_LT(lowest, 600.0f) << "her feet stayed on the screen";

    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hina::kTalkAfter; }, 300));
    ASSERT_EQ(boss->state, Boss_Hina::kLeaving);
    // She flies off while the last mid-boss stands; its defeat raises her state.
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(boss->state, Boss_Hina::kLeaving);
    int found = 0;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == Boss_Hina::kLastMidBoss) {
            o->remove = 1;
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
    ++currentBoss->state;
    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hina::kPause; }, 100));
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hina::kMonologue; }, 300));
    ASSERT_TRUE(RunWhile([&] { return boss->state != Boss_Hina::kDone; }, 5)) << "the clear in one frame";
    EXPECT_EQ(stagePlay.stageClear, 1);
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1200));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHinaChasePlace)], 1) << "save00.dat: 3-7 cleared";
    EXPECT_EQ(gameData.worldOpen[2], 1) << "world 3's last stage opens world 4";
    EXPECT_EQ(achievementStates[8], 2) << "globalsave.dat: the chase's end";
    EXPECT_EQ(achievementStates[9], 2) << "without damage";
}

}  // namespace

// What the mid-boss player is told, against the game itself on a stage of its own (a long floor): the
// snow child's ring and the head maid's slow shots come where and when they were foreseen before
// they were let out, and the maid's swaying ghost rabbits go where their path says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/midbosses/ChuubosuYukinko.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/FightPlayer.h"
#include "tools/gamehost/MidBossPlayer.h"

namespace {

using gamehost::FightPlayer;
using gamehost::MidBossPlayer;
using testsupport::StageHarness;

class MidBossTacticsTest : public ::testing::Test {
  protected:
    static constexpr float kFloorTop = 360.0f;  // the top of the floor's cells (the eleventh row)
    static constexpr float kStandY = kFloorTop - 30.0f;

    void SetUp() override {
        std::vector<std::string> rows(12, std::string(60, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(60, StageHarness::kSolid);
        rows[11] = std::string(60, StageHarness::kSolid);
        rows_ = rows;
        harness_.Load(rows);
        stageServices.playSe = [](const char*) {};
        stageServices.playVoice = [](const char*) {};
        stageServices.queueQuad = [](const StageQuad&) {};
    }
    void TearDown() override { ClearStageObjects(); }

    // She stands still on the floor at `x`, unhurt by what the checks let fly at her.
    void Stand(float x) {
        harness_.Place(static_cast<int32_t>(x), static_cast<int32_t>(kStandY));
        player.invincible = 1;
        harness_.Run(30);
        ASSERT_TRUE(player.onGround);
    }
    // The stage afresh, without objects.
    void Fresh() {
        ClearStageObjects();
        harness_.Load(rows_);
    }
    static cEnemyObjectBase* Last() { return objectManager.objects.back(); }

    // Foreseen from the state as it is now, then the frames played: every shot of `kind` let out
    // within the horizon that comes near her is, on each frame, at the centre of a box foreseen for
    // that frame. Returns how many such shots were seen.
    int CheckForeseen(int32_t kind, float near) {
        std::vector<FightPlayer::Foreseen> boxes;
        MidBossPlayer::Foresee(&boxes);
        EXPECT_FALSE(boxes.empty());
        for (const FightPlayer::Foreseen& b : boxes) {
            EXPECT_GE(b.from, 1);
            EXPECT_LE(b.to, FightPlayer::kHorizon);
            EXPECT_LE(b.from, b.to);
        }
        std::vector<const cEnemyObjectBase*> shots;
        for (int t = 1; t <= FightPlayer::kHorizon; ++t) {
            const size_t before = objectManager.objects.size();
            harness_.Frame();
            for (size_t i = before; i < objectManager.objects.size(); ++i) {
                if (objectManager.objects[i]->kind == kind) shots.push_back(objectManager.objects[i]);
            }
            for (const cEnemyObjectBase* s : shots) {
                if (s->remove || std::fabs(s->x - player.lastX) > near || std::fabs(s->y - player.lastY) > near)
                    continue;
                float best = 1.0e9f;
                for (const FightPlayer::Foreseen& b : boxes) {
                    if (t < b.from || t > b.to) continue;
                    best = std::min(best, std::hypot((b.left + b.right) / 2.0f - s->x, (b.top + b.bottom) / 2.0f - s->y));
                }
                EXPECT_LT(best, 2.0f) << "the shot at (" << s->x << ", " << s->y << ") on frame " << t;
            }
        }
        return static_cast<int>(shots.size());
    }

    StageHarness harness_;
    std::vector<std::string> rows_;
};

TEST_F(MidBossTacticsTest, TheSnowChildsRingComesWhereItWasForeseen) {
    // Drifting at either speed it may have, the ring 30 frames away.
    for (float drift : {-0.8f, 2.0f}) {
        SCOPED_TRACE(drift);
        ASSERT_NO_FATAL_FAILURE(Stand(700.0f));
        objectManager.CreateObject(600.0f, kStandY - 60.0f, ChuubosuYukinko::kKind, 0, drift, 0, 0);
        cEnemyObjectBase* snow = Last();
        ASSERT_EQ(MidBossPlayer::Living(), snow);
        snow->dir = 1;
        snow->frame = 30;
        EXPECT_EQ(CheckForeseen(ObjectKinds::kEnemyBullet, 150.0f), ChuubosuYukinko::kRingShots);
        Fresh();
    }
}

TEST_F(MidBossTacticsTest, TheMaidsSlowShotComesWhereItWasForeseen) {
    // She stands on either side of the maid, the first slow shot 25 frames away, the maid chasing.
    for (float herX : {400.0f, 900.0f}) {
        SCOPED_TRACE(herX);
        ASSERT_NO_FATAL_FAILURE(Stand(herX));
        objectManager.CreateObject(650.0f, kStandY - 100.0f, ChuubosuMeido::kKind, 0, 0.0f, 0, 0);
        cEnemyObjectBase* maid = Last();
        ASSERT_EQ(MidBossPlayer::Living(), maid);
        maid->dir = 2;
        maid->frame = 65;
        maid->vx = 1.0f;
        EXPECT_EQ(CheckForeseen(ObjectKinds::kEnemyBulletSlow, 1000.0f), 1);
        Fresh();
    }
}

TEST_F(MidBossTacticsTest, TheSwayingGhostRabbitGoesWhereItsPathSays) {
    ASSERT_NO_FATAL_FAILURE(Stand(1100.0f));
    const FightPlayer::Surroundings around{kFloorTop, 0.0f, 60.0f * 40.0f};
    // As the maid lets it out: at her height, leftward, swaying.
    objectManager.CreateObject(1500.0f, kStandY, ObjectKinds::kGorstUsagi, 0, -2.0f, 200, 1);
    const cEnemyObjectBase* ghost = Last();
    std::vector<std::pair<float, float>> path;
    ASSERT_TRUE(MidBossPlayer::Path(*ghost, around, &path));
    ASSERT_EQ(path.size(), static_cast<size_t>(FightPlayer::kHorizon));
    float low = ghost->y, high = ghost->y;
    for (int t = 0; t < FightPlayer::kHorizon; ++t) {
        harness_.Frame();
        EXPECT_NEAR(path[static_cast<size_t>(t)].first, ghost->x, 0.5f) << "frame " << t + 1;
        EXPECT_NEAR(path[static_cast<size_t>(t)].second, ghost->y, 0.5f) << "frame " << t + 1;
        low = std::min(low, ghost->y);
        high = std::max(high, ghost->y);
    }
    EXPECT_GT(high - low, 20.0f) << "it sways";
    // One that goes straight is left to the player's own guess.
    objectManager.CreateObject(1500.0f, kStandY, ObjectKinds::kGorstUsagi, 0, -2.0f, 0, 0);
    path.clear();
    EXPECT_FALSE(MidBossPlayer::Path(*Last(), around, &path));
}

}  // namespace

// What the mid-boss player is told, against the game itself on a stage of its own (a long floor): the
// snow child's ring, the head maid's slow shots and the skull's pairs, fan and spreads come where and
// when they were foreseen before they were let out, the maid's swaying ghost rabbits, the skull and
// its shots go where their paths say, and the great staff taken for the skull is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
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

// The skull's patterns, each a little before its first shots, with her on its right (where its pairs
// never come: they are looked for over the whole floor) or below it on its left.
struct SkullPattern {
    const char* name;
    int32_t pattern;
    int32_t frame;
    float herX;
    int shots;  // let out within the look ahead: by the pattern's own timing
};

void PrintTo(const SkullPattern& p, std::ostream* os) { *os << p.name; }

constexpr SkullPattern kSkullPatterns[] = {
    // Pairs every 6th frame from 36: frames 36-84 (nine pairs) of the 56 from frame 30.
    {"pairs", 1, 30, 500.0f, 18},
    // One shot every 4th frame from 32: frames 32-80 (thirteen) from frame 26.
    {"fan", 2, 26, 1000.0f, 13},
    // Five at frame 60, and five at 120 when the look ahead starts past 64.
    {"spreads_from_the_right", 3, 50, 1000.0f, 5},
    {"spreads_from_below", 3, 70, 780.0f, 5},
};

// The skull where its centre is to be: the factory raises a tall object's centre by its half height
// less a cell's half, as one placed on a cell stands on that cell's floor.
cEnemyObjectBase* Skull(float x, float y) {
    constexpr float kRaise = 166.0f - 20.0f;
    objectManager.CreateObject(x, y + kRaise, ChuubosuKimokuro::kKind, 0, 0.0f, 0, 0);
    return objectManager.objects.back();
}

class SkullForesight : public MidBossTacticsTest, public ::testing::WithParamInterface<SkullPattern> {};

TEST_P(SkullForesight, ItsShotsComeWhereTheyWereForeseen) {
    const SkullPattern& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(Stand(p.herX));
    // Sinking toward the floor, its pattern under way.
    cEnemyObjectBase* skull = Skull(800.0f, 150.0f);
    ASSERT_EQ(MidBossPlayer::Living(), skull);
    ASSERT_FLOAT_EQ(skull->y, 150.0f);
    skull->vy = 1.0f;
    static_cast<ChuubosuKimokuro*>(skull)->sinking = 1;
    skull->dir = p.pattern;
    skull->frame = p.frame;
    EXPECT_EQ(CheckForeseen(ObjectKinds::kEnemyBullet, 2000.0f), p.shots);
}

std::string SkullPatternName(const ::testing::TestParamInfo<SkullPattern>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Patterns, SkullForesight, ::testing::ValuesIn(kSkullPatterns), SkullPatternName);

TEST_F(MidBossTacticsTest, TheSkullAndItsShotsGoWhereTheirPathsSay) {
    ASSERT_NO_FATAL_FAILURE(Stand(700.0f));
    const FightPlayer::Surroundings around{kFloorTop, 0.0f, 60.0f * 40.0f};
    // Sinking, a little over where it turns to rise (140 pixels over the room's bottom).
    cEnemyObjectBase* skull = Skull(600.0f, 300.0f);
    skull->vy = 1.2f;
    static_cast<ChuubosuKimokuro*>(skull)->sinking = 1;
    // A shot of its fan, down and to the right, on through the floor.
    objectManager.CreateObject(900.0f, 300.0f, ObjectKinds::kEnemyBullet, 23, 5.0f, 3000, 0);
    const cEnemyObjectBase* shot = Last();
    std::vector<std::pair<float, float>> skullPath, shotPath;
    ASSERT_TRUE(MidBossPlayer::Path(*skull, around, &skullPath));
    ASSERT_TRUE(MidBossPlayer::Path(*shot, around, &shotPath));
    ASSERT_EQ(skullPath.size(), static_cast<size_t>(FightPlayer::kHorizon));
    ASSERT_EQ(shotPath.size(), static_cast<size_t>(FightPlayer::kHorizon));
    float fastest = skull->vy;
    for (int t = 0; t < FightPlayer::kHorizon; ++t) {
        harness_.Frame();
        const auto i = static_cast<size_t>(t);
        EXPECT_NEAR(skullPath[i].first, skull->x, 0.5f) << "frame " << t + 1;
        EXPECT_NEAR(skullPath[i].second, skull->y, 0.5f) << "frame " << t + 1;
        EXPECT_NEAR(shotPath[i].first, shot->x, 0.5f) << "frame " << t + 1;
        EXPECT_NEAR(shotPath[i].second, shot->y, 0.5f) << "frame " << t + 1;
        fastest = std::max(fastest, skull->vy);
    }
    EXPECT_GT(fastest, 1.2f) << "it sank faster";
    EXPECT_LT(skull->vy, fastest - 0.2f) << "and slowed to turn back";
    EXPECT_GT(shot->y, kFloorTop) << "the shot went on under the floor";
}

// Given the great staff before the skull, she keeps it through the fight; any other magic she is
// given there she throws away, as in every other fight.
struct KeptMagic {
    const char* name;
    int32_t magic;
    bool kept;
};

void PrintTo(const KeptMagic& k, std::ostream* os) { *os << k.name; }

constexpr KeptMagic kKeptMagics[] = {
    {"great_staff", magic::kGreatSwing, true},
    {"fire", magic::kFire, false},
};

class SkullMagic : public MidBossTacticsTest, public ::testing::WithParamInterface<KeptMagic> {};

TEST_P(SkullMagic, OnlyTheGreatStaffIsKept) {
    ASSERT_NO_FATAL_FAILURE(Stand(300.0f));
    player.magic = GetParam().magic;
    Skull(700.0f, 100.0f);
    ASSERT_NE(MidBossPlayer::Living(), nullptr);
    MidBossPlayer keys;
    for (int t = 0; t < 30; ++t) harness_.Frame(keys.Buttons());
    EXPECT_EQ(player.magic, GetParam().kept ? GetParam().magic : 0);
}

std::string KeptMagicName(const ::testing::TestParamInfo<KeptMagic>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Magics, SkullMagic, ::testing::ValuesIn(kKeptMagics), KeptMagicName);

}  // namespace

// The staff swing cast with MAGIC through stage play's frame: it hits a stage object in front of the
// heroine and misses one behind her, on a small stage and on the demo world's first stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

// A stage object with nothing but the base class's rules: it stands still and takes hits.
cEnemyObjectBase* Target(float x, float y) {
    auto* o = new cEnemyObjectBase;
    o->kind = 1;
    o->killable = 1;
    o->hp = 3.0f;
    o->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return o;
}

struct Swing {
    int32_t hitsOnFront = 0;  // frames in which the front object lost life
    bool staffSeen = false;
    bool lockedWhileSwinging = false;
};

// MAGIC for one frame, then 40 frames without buttons.
Swing SwingAt(StageHarness& h, const cEnemyObjectBase& front) {
    Swing s;
    float hp = front.hp;
    h.Frame(kButtonMagic);
    for (int f = 0; f < 40; ++f) {
        h.Frame();
        for (const cPlayerBullet* b : objectManager.playerBullets) {
            if (b->active && b->kind == cPlayerBullet::kStaff) s.staffSeen = true;
        }
        if (f == 5 && player.actionLock && player.magicActive) s.lockedWhileSwinging = true;
        if (front.hp < hp) ++s.hitsOnFront;
        hp = front.hp;
    }
    return s;
}

class StaffSwing : public ::testing::TestWithParam<bool> {
  protected:
    StageHarness harness_;
};

TEST_P(StaffSwing, HitsInFrontMissesBehind) {
    const bool right = GetParam();
    harness_.Load({
        "                              ",
        "                              ",
        "                              ",
        "                              ",
        "                              ",
        "               P              ",
        "##############################",
    });
    // She faces left after a step to the left.
    harness_.Run(5, right ? kButtonRight : kButtonLeft);
    harness_.Run(20);
    ASSERT_TRUE(player.onGround);
    ASSERT_EQ(player.FacingRight(), right);
    const float side = right ? 1.0f : -1.0f;
    objectManager.AddObject(Target(player.lastX + side * 60.0f, player.lastY));
    objectManager.AddObject(Target(player.lastX - side * 110.0f, player.lastY));
    const cEnemyObjectBase& front = *objectManager.objects[0];
    const cEnemyObjectBase& behind = *objectManager.objects[1];

    const Swing s = SwingAt(harness_, front);
    EXPECT_TRUE(s.staffSeen);
    EXPECT_TRUE(s.lockedWhileSwinging);
    EXPECT_EQ(s.hitsOnFront, 1);
    EXPECT_FLOAT_EQ(front.hp, 2.0f);
    EXPECT_FLOAT_EQ(behind.hp, 3.0f);
    // The cast is over and she stands again.
    EXPECT_EQ(player.magicActive, 0);
    EXPECT_EQ(player.actionLock, 0);
    EXPECT_EQ(player.anim, right ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft);
}

INSTANTIATE_TEST_SUITE_P(Facing, StaffSwing, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Right" : "Left"; });

// No swing while she is hurt-blinking beyond 70 frames, and none while a cast still runs.
TEST(StaffSwingRefused, WhileHurtOrCasting) {
    StageHarness harness;
    harness.Load({
        "                    ",
        "                    ",
        "         P          ",
        "####################",
    });
    harness.Run(20);
    player.invincibleFrames = 200;  // blinking, not in the frozen part of a hit
    harness.Frame(kButtonMagic);
    EXPECT_EQ(player.castFrames, 0);
    player.invincibleFrames = 0;
    harness.Run(2);
    harness.Frame(kButtonMagic);
    EXPECT_EQ(player.castFrames, 24);
    harness.Run(3);
    harness.Frame(kButtonMagic);
    EXPECT_EQ(player.castFrames, 20);  // the running cast goes on, not restarted
}

// The demo data's loose area files in a fresh folder made the current one, and its stage list loaded.
class DemoStageSwing : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(files_.Make()); }
    StageHarness harness_;
    testsupport::DemoStageFiles files_;  // gone before the harness
};

// World 1, stage 1 from its start, as the world map starts it: she walks a little, a stage object
// stands in front of her, and her staff swing takes a point of its life.
TEST_F(DemoStageSwing, TheStaffSwingHitsAStageObject) {
    areaInfo.world = 1;
    areaInfo.stage = 1;
    stagePlay.StartStage();
    ASSERT_GT(objectManager.mapChips.size(), 0u);
    harness_.Run(10, kButtonRight);
    harness_.Run(30);
    ASSERT_TRUE(player.onGround);
    auto* target = Target(player.lastX + 60.0f, player.lastY);
    objectManager.AddObject(target);

    const Swing s = SwingAt(harness_, *target);
    EXPECT_TRUE(s.staffSeen);
    EXPECT_EQ(s.hitsOnFront, 1);
    EXPECT_FLOAT_EQ(target->hp, 2.0f);
    EXPECT_EQ(stagePlay.miss, 0);
}

}  // namespace

// The standard fight frame on a fake boss of two phases (gauges 60 and 80) through stage play's own
// frame: the walk-in ending at the approach distance, the talk advanced with MAGIC, the 92-frame fill,
// the phases ended, a refill from below 0, the defeat after 90 frames, the talk after it and the clear;
// and the clear's achievements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/bosses/cStandardBoss.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/TalkScript.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

constexpr const char* kTexts[] = {nullptr, "いざ、勝負！", nullptr};
const TalkLines kLines{"fake", kTexts};

// A talk of one line.
void OneLineTalk(cTalkSystem& t) {
    if (TalkSwitchRuns(t, 2)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                TalkOpen(t);
                break;
            case 1: TalkFace(t, 0, 0); TalkText(t, kLines); break;
            case 2: TalkEnd(t); break;
            default: break;
        }
    }
    TalkDrawAndInput(t);
}

cStandardBoss::Params FakeParams() {
    cStandardBoss::Params p;
    p.phases = 2;
    p.gauge[0] = 60.0f;
    p.gauge[1] = 80.0f;
    p.approachDistance = 200.0f;
    p.beforeTalk = &OneLineTalk;
    p.afterTalk = &OneLineTalk;
    p.clearAchievement = 0;
    p.unhurtAchievement = 1;
    return p;
}

class FakeBoss : public cStandardBoss {
  public:
    FakeBoss() : cStandardBoss(FakeParams()) {
        hp = 1.0f;
        halfWidth = halfHeight = 30;
    }
    using cStandardBoss::Clear;
    int32_t phaseUpdates[3] = {};

  protected:
    void RunPhase(int32_t phase) override { ++phaseUpdates[phase]; }
};

class FightFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
        // A floor 40 cells long; she starts at its left end.
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(40, StageHarness::kSolid);
        rows[11] = std::string(40, StageHarness::kSolid);
        harness_.Load(rows);
        boss_ = new FakeBoss;
        boss_->SetPosition(1000, static_cast<int32_t>(StageHarness::RowTop(11) - 31));
        currentBoss = boss_;
        stagePlay.bossPresent = 1;
        areaInfo.world = 1;
        areaInfo.stage = 6;
    }
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
    }

    float Distance() const {
        const float dx = boss_->x - player.lastX;
        const float dy = boss_->y - player.lastY;
        return std::sqrt(dx * dx + dy * dy);
    }
    // Frames until the boss is in `state`; false after `limit`.
    bool RunUntil(int32_t state, int limit, uint16_t buttons = 0) {
        for (int i = 0; i < limit; ++i) {
            if (boss_->state == state) return true;
            harness_.Frame(buttons);
        }
        return boss_->state == state;
    }
    // MAGIC pressed every other frame until the boss is in `state`.
    bool TalkUntil(int32_t state, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (boss_->state == state) return true;
            harness_.Frame(i % 2 == 0 ? kButtonMagic : 0);
        }
        return boss_->state == state;
    }

    StageHarness harness_;
    FakeBoss* boss_ = nullptr;
};

TEST_F(FightFrame, FromTheWalkInToTheClear) {
    // She lands; play is held and she is walked in until exactly the approach distance.
    float lastDistance = Distance();
    int walked = 0;
    for (int i = 0; i < 600 && boss_->state == cStandardBoss::kApproach; ++i) {
        lastDistance = Distance();
        harness_.Frame();
        if (stagePlay.eventLock == 1) ++walked;
    }
    ASSERT_EQ(boss_->state, cStandardBoss::kTalk);
    EXPECT_GT(walked, 10);
    EXPECT_GT(lastDistance, 200.0f);
    EXPECT_LE(Distance(), 200.0f);
    EXPECT_EQ(stagePlay.talkMode, 1);
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);

    ASSERT_TRUE(TalkUntil(cStandardBoss::kFirstFill, 60));
    EXPECT_EQ(player.unhurt, 1);
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(stagePlay.talkMode, 0);

    // The fill: 92 updates, 2 a frame up to 60; the first ran in the frame the talk ended.
    int fill = 0;
    while (boss_->state == cStandardBoss::kFirstFill && fill < 200) {
        harness_.Frame();
        ++fill;
    }
    EXPECT_EQ(fill, 91);
    EXPECT_EQ(boss_->maxHp, 60.0f);
    EXPECT_EQ(boss_->hp, 60.0f);
    ASSERT_EQ(boss_->state, 3);
    EXPECT_EQ(boss_->FightPhase(), 1);

    // Phase 1 ends below 0; the refill climbs from there.
    harness_.Frame();
    EXPECT_GT(boss_->phaseUpdates[1], 0);
    boss_->hp = -5.0f;
    harness_.Frame();
    ASSERT_EQ(boss_->state, 4);
    EXPECT_EQ(boss_->phasesLeft, 1);
    EXPECT_EQ(boss_->anim, boss_->x <= player.lastX ? 11 : 10);
    for (int i = 0; i < 40; ++i) harness_.Frame();
    EXPECT_EQ(boss_->hp, -5.0f + 2.0f * 40);
    EXPECT_EQ(boss_->maxHp, 80.0f);
    ASSERT_TRUE(RunUntil(5, 100));
    EXPECT_EQ(boss_->hp, 80.0f);

    // Phase 2, the last: defeated; 90 frames later the talk begins and the enemies go.
    auto* enemy = new cEnemyObjectBase;
    enemy->killable = 1;
    enemy->SetPosition(300, 300);
    objectManager.AddObject(enemy);
    boss_->hp = 0.0f;
    harness_.Frame();
    ASSERT_EQ(boss_->state, boss_->DefeatedState());
    EXPECT_EQ(boss_->phasesLeft, 0);
    int lying = 0;
    while (boss_->state == boss_->DefeatedState() && lying < 200) {
        harness_.Frame();
        ++lying;
    }
    // The draw sees the count of the update before it: 92 updates, seen on the 93rd frame.
    EXPECT_EQ(lying, 93);
    ASSERT_EQ(boss_->state, boss_->AfterTalkState());
    EXPECT_EQ(boss_->anim, boss_->x <= player.lastX ? 0 : 1) << "turned to her";
    EXPECT_EQ(talkSystem.finished, 0);
    EXPECT_EQ(enemy->remove, 1) << "the enemies go";

    // The talk after the fight, then the clear in one frame.
    ASSERT_TRUE(TalkUntil(boss_->DoneState(), 60));
    EXPECT_EQ(stagePlay.stageClear, 1);
    EXPECT_EQ(stagePlay.clearState, 5);
    EXPECT_EQ(gameData.stageCleared[6], 1);
    EXPECT_EQ(achievementStates[0], 2);
    EXPECT_EQ(achievementStates[1], 2) << "no damage taken";
}

TEST_F(FightFrame, ClearRaisesTheAchievementsAndNeverLowersThem) {
    struct Case {
        uint8_t unhurt;
        int32_t before;
        int32_t after;
    };
    const Case cases[] = {{1, 0, 2}, {1, 1, 2}, {1, 2, 2}, {0, 0, 1}, {0, 1, 1}, {0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unhurt " << int(c.unhurt) << ", before " << c.before);
        achievementStates[0] = 0;
        achievementStates[1] = c.before;
        player.unhurt = c.unhurt;
        stagePlay = cStagePlay{};
        stagePlay.secretExit = 1;
        stagePlay.magicsAtClear = 4;
        boss_->Clear();
        EXPECT_EQ(achievementStates[0], 2);
        EXPECT_EQ(achievementStates[1], c.after);
        EXPECT_EQ(stagePlay.secretExit, 0);
        EXPECT_EQ(stagePlay.magicsAtClear, 0);
    }
    // A world outside the arrays marks nothing.
    gameData = cGameData{};
    areaInfo.world = 12;
    boss_->Clear();
    for (int32_t i = 0; i < cGameData::kStageEntries; ++i) ASSERT_EQ(gameData.stageCleared[i], 0) << i;
}

}  // namespace

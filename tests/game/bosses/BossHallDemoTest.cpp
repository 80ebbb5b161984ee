// The bosses in their worlds' boss stages, played headless through the program's own frame from the
// title's start: each boss stage is entered as the world map starts it, no boss waits on its road, and
// the road's doors lead into the arena, where its boss waits ahead of her; and a fake boss of two
// phases on the standard fight frame, put into Asuka's arena, is met with the walk-in, talked to with
// MAGIC, filled, beaten in both phases by her staff, defeated and talked to again, and the clear saves
// the stage as cleared.
#include <gtest/gtest.h>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/AchievementStates.h"
#include "game/core/cBossBase.h"
#include "game/talk/TalkScript.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

constexpr const char* kHallTexts[] = {nullptr, "さあ、かかってきなさい！", nullptr};
const TalkLines kHallLines{"fake", kHallTexts};

// A talk of one line, said by the heroine.
void HallOneLineTalk(cTalkSystem& t) {
    if (TalkSwitchRuns(t, 2)) {
        switch (t.lineIndex) {
            case 0:
                t.characterId[0] = cTalkSystem::kNuriha;
                TalkOpen(t);
                break;
            case 1: TalkFace(t, 0, 0); TalkText(t, kHallLines); break;
            case 2: TalkEnd(t); break;
            default: break;
        }
    }
    TalkDrawAndInput(t);
}

// A boss that stands still on the standard frame: two phases of 20 and 30 hit points.
class StandingBoss : public cStandardBoss {
  public:
    static Params Parameters() {
        Params p;
        p.phases = 2;
        p.gauge[0] = 20.0f;
        p.gauge[1] = 30.0f;
        p.approachDistance = 200.0f;
        p.beforeTalk = &HallOneLineTalk;
        p.afterTalk = &HallOneLineTalk;
        p.clearAchievement = 0;
        p.unhurtAchievement = 1;
        return p;
    }
    StandingBoss() : cStandardBoss(Parameters()) { hp = 1.0f; }
};

template <class Boss>
bool Is(const cBossBase* b) {
    return dynamic_cast<const Boss*>(b) != nullptr;
}

struct BossStage {
    const char* name;
    mkdata::DemoPlace place;
    bool (*is)(const cBossBase*);
};

const BossStage kBossStages[] = {
    {"Asuka", mkdata::kDemoAsukaPlace, &Is<Boss_Asuka>},
    {"Tubaki", mkdata::kDemoTubakiPlace, &Is<Boss_Tubaki>},
    {"HinaChase", mkdata::kDemoHinaChasePlace, &Is<Boss_Hina>},
    {"Asuka02", mkdata::kDemoAsuka02Place, &Is<Boss_Asuka02>},
    {"Tubaki02", mkdata::kDemoTubaki02Place, &Is<Boss_Tubaki02>},
    {"Hina02", mkdata::kDemoHina02Place, &Is<Boss_Hina02>},
    {"Lusha", mkdata::kDemoLushaPlace, &Is<Boss_Lusha>},
    {"Hituji", mkdata::kDemoHitujiPlace, &Is<Boss_Hituji>},
    {"Falilina", mkdata::kDemoFalilinaPlace, &Is<Boss_Falilina>},
};

class BossStages : public BossArenaRun, public ::testing::WithParamInterface<BossStage> {};

TEST_P(BossStages, TheRoadsDoorsLeadIntoTheArenaWhereTheBossWaits) {
    const BossStage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterStage(c.place.world, c.place.stage));
    EXPECT_EQ(currentBoss, nullptr) << "no boss on the road";
    EXPECT_EQ(stagePlay.bossPresent, 0);
    ASSERT_NO_FATAL_FAILURE(WalkTo(c.place));
    ASSERT_NE(currentBoss, nullptr) << "the boss waits in its arena";
    EXPECT_TRUE(c.is(currentBoss)) << "the arena's own boss";
    EXPECT_EQ(stagePlay.bossPresent, 1);
    EXPECT_GT(currentBoss->x, player.lastX) << "ahead of her";
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossStages, ::testing::ValuesIn(kBossStages),
                         [](const ::testing::TestParamInfo<BossStage>& i) { return std::string(i.param.name); });

class BossHall : public BossArenaRun {};

TEST_F(BossHall, AFakeBossIsMetFoughtWithTheStaffAndTheClearIsSaved) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoAsukaPlace));
    // The arena's own boss gives way to the fake one, standing where it stood.
    ASSERT_NE(currentBoss, nullptr);
    auto* boss = new StandingBoss;
    boss->SetPosition(static_cast<int32_t>(currentBoss->x), static_cast<int32_t>(currentBoss->y));
    delete currentBoss;
    currentBoss = boss;

    // Walk-in: play is held and she is walked to 200 pixels from it.
    ASSERT_TRUE(RunWhile([&] { return boss->state == cStandardBoss::kApproach; }, 600));
    EXPECT_EQ(stagePlay.eventLock, 1);
    EXPECT_LE(boss->x - player.lastX, 200.0f);
    EXPECT_GT(boss->x - player.lastX, 196.0f);
    // The talk, then the fill to 20.
    ASSERT_TRUE(ReadTalk([&] { return boss->state == cStandardBoss::kTalk; }, 600));
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(player.unhurt, 1);
    ASSERT_TRUE(RunWhile([&] { return boss->state == cStandardBoss::kFirstFill; }, 200));
    ASSERT_EQ(boss->FightPhase(), 1);
    EXPECT_EQ(boss->hp, 20.0f);

    // Both phases end by her staff alone.
    float dealt = 0.0f;
    ASSERT_TRUE(StaffFight(*boss, 6000, &dealt)) << "state " << boss->state << ", hp " << boss->hp;
    EXPECT_GE(dealt, 50.0f) << "the hit points of both phases";
    EXPECT_EQ(boss->phasesLeft, 0);

    // The defeat, the talk after it and the clear.
    ASSERT_TRUE(RunWhile([&] { return boss->state < boss->AfterTalkState(); }, 200));
    ASSERT_TRUE(ReadTalk([&] { return boss->state == boss->AfterTalkState(); }, 600));
    ASSERT_TRUE(RunWhile([&] { return boss->state != boss->DoneState(); }, 5)) << "the clear in one frame";
    EXPECT_EQ(stagePlay.stageClear, 1);
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1200));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoAsukaPlace)], 1) << "save00.dat: 1-6 cleared";
    EXPECT_EQ(achievementStates[0], 2);
    EXPECT_EQ(achievementStates[1], 2) << "not hurt";
}

}  // namespace

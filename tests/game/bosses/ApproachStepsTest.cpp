// The approach before each boss's first talk, through stage play's own frame, on a floor where the
// heroine starts beyond the boss's reach and jumps toward it at once (JUMP and RIGHT held), so that
// she is in the air before she ever stands: the boss waits without moving her while play runs, and
// walks her in and begins its talk only once she stands, so the talk never holds her in the air.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

constexpr int32_t kFloorRow = 10;
constexpr int32_t kBossColumn = 21;
// 320 pixels left of the boss: beyond every boss's reach as she starts, within it during her jump.
constexpr int32_t kStartColumn = 13;
constexpr uint16_t kJumpToward = kButtonJump | kButtonRight;

// Every boss that waits for her in an approach before its first talk (the dark Hina and Falilina
// have none).
struct ApproachBoss {
    const char* name;
    std::function<cBossBase*()> make;
};

const ApproachBoss kApproachBosses[] = {
    {"Asuka", [] { return new Boss_Asuka; }},       {"Asuka02", [] { return new Boss_Asuka02; }},
    {"Tubaki", [] { return new Boss_Tubaki; }},     {"Tubaki02", [] { return new Boss_Tubaki02; }},
    {"Hina", [] { return new Boss_Hina; }},         {"Lusha", [] { return new Boss_Lusha; }},
    {"sheep butler", [] { return new Boss_Hituji; }},
};

struct Spot {
    float x;
    float y;
};

class ApproachSteps : public ::testing::Test {
  protected:
    void TearDown() override { Forget(); }

    void Forget() {
        delete currentBoss;
        currentBoss = nullptr;
        stagePlay.bossPresent = 0;
        talkSystem = cTalkSystem{};
        gameData = cGameData{};
    }

    // The floor with her start, and the boss standing on it when one is given.
    void Scene(StageHarness& harness, cBossBase* boss) {
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[kFloorRow - 1][kStartColumn] = StageHarness::kStart;
        rows[kFloorRow] = std::string(40, StageHarness::kSolid);
        rows[kFloorRow + 1] = std::string(40, StageHarness::kSolid);
        harness.Load(rows);
        areaInfo.world = 1;
        areaInfo.stage = 6;
        if (boss == nullptr) return;
        boss->SetPosition(static_cast<int32_t>(StageHarness::CellX(kBossColumn)),
                          static_cast<int32_t>(StageHarness::RowTop(kFloorRow) - 31.0f));
        currentBoss = boss;
        stagePlay.bossPresent = 1;
    }

    // The scene anew with this boss waiting in it; the last one's boss goes.
    cBossBase* Meet(StageHarness& harness, const ApproachBoss& b) {
        Forget();
        cBossBase* boss = b.make();
        Scene(harness, boss);
        return boss;
    }

    static bool Standing() {
        return player.lastY + static_cast<float>(player.halfHeight) == StageHarness::RowTop(kFloorRow);
    }
};

TEST_F(ApproachSteps, TheTalkBeginsOnlyOnceSheStandsAndHoldsHerOnTheFloor) {
    for (const ApproachBoss& b : kApproachBosses) {
        SCOPED_TRACE(b.name);
        StageHarness harness;
        cBossBase* boss = Meet(harness, b);

        bool rose = false;
        for (int i = 0; i < 600 && boss->state == cStandardBoss::kApproach; ++i) {
            harness.Frame(kJumpToward);
            if (player.lastY + static_cast<float>(player.halfHeight) < StageHarness::RowTop(kFloorRow) - 40.0f) {
                rose = true;
            }
        }
        EXPECT_TRUE(rose) << "her jump took her off the floor";
        ASSERT_NE(boss->state, cStandardBoss::kApproach) << "the talk begins";
        EXPECT_EQ(stagePlay.talkMode, 1);
        EXPECT_TRUE(Standing()) << "the talk began with her feet at " << player.lastY + player.halfHeight
                                << ", the floor at " << StageHarness::RowTop(kFloorRow);
        const float talkX = player.lastX;
        for (int i = 0; i < 30; ++i) harness.Frame();
        EXPECT_EQ(stagePlay.talkMode, 1) << "the talk is still waiting for MAGIC";
        EXPECT_TRUE(Standing()) << "she stays on the floor through the talk";
        EXPECT_EQ(player.lastX, talkX);
    }
}

TEST_F(ApproachSteps, WhilePlayRunsTheWaitingBossLeavesHerToHerOwnKeys) {
    // Her way with no boss at all: the frames of the same keys.
    std::vector<Spot> alone;
    {
        StageHarness harness;
        Scene(harness, nullptr);
        for (int i = 0; i < 120; ++i) {
            harness.Frame(kJumpToward);
            alone.push_back({player.lastX, player.lastY});
        }
    }
    for (const ApproachBoss& b : kApproachBosses) {
        SCOPED_TRACE(b.name);
        StageHarness harness;
        cBossBase* boss = Meet(harness, b);
        // The frames that play ran, up to the one whose end holds it; the first where she is not where
        // her keys alone took her ends the comparison.
        int played = 0;
        for (size_t i = 0; i < alone.size() && boss->state == cStandardBoss::kApproach; ++i) {
            harness.Frame(kJumpToward);
            if (player.lastX != alone[i].x || player.lastY != alone[i].y) {
                ADD_FAILURE() << "frame " << i << ": she is at (" << player.lastX << ", " << player.lastY
                              << "), her keys alone took her to (" << alone[i].x << ", " << alone[i].y << ")";
                break;
            }
            ++played;
            if (stagePlay.eventLock != 0) break;
        }
        EXPECT_GT(played, 30) << "her jump runs in play before the boss holds it";
        EXPECT_EQ(stagePlay.eventLock, 1) << "she stood, and play is held for the walk-in";
    }
}

}  // namespace

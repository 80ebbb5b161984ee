// The walk-in before a boss's first talk, through stage play's own frame: from either side of the
// boss she is walked toward it and the talk begins with her facing it, also when the boss stands out
// of reach above her; and the sheep butler's opening talk keeps the view on her.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

cStandardBoss::Params QuietParams() {
    cStandardBoss::Params p;
    p.phases = 1;
    p.approachDistance = 200.0f;
    return p;
}

// A standard boss that neither draws nor falls.
class StandingBoss : public cStandardBoss {
  public:
    StandingBoss() : cStandardBoss(QuietParams()) {
        halfWidth = halfHeight = 30;
        maxFall = 0.0f;
    }
};

class WalkIn : public ::testing::Test {
  protected:
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        gameData = cGameData{};
    }

    // A floor of 40 cells with her start at `startColumn` and, when `ledge` is set, a ledge high above
    // the boss's cell (column 21).
    void Build(int startColumn, bool ledge) {
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[9][startColumn] = StageHarness::kStart;
        if (ledge) rows[3][21] = StageHarness::kSolid;
        rows[10] = std::string(40, StageHarness::kSolid);
        rows[11] = std::string(40, StageHarness::kSolid);
        harness_.Load(rows);
        areaInfo.world = 1;
        areaInfo.stage = 6;
    }
    void Meet(cBossBase* boss, float y) {
        boss->SetPosition(static_cast<int32_t>(StageHarness::CellX(21)), static_cast<int32_t>(y));
        currentBoss = boss;
        stagePlay.bossPresent = 1;
    }

    StageHarness harness_;
};

struct WalkCase {
    const char* name;
    std::function<cBossBase*()> make;
    bool fromRight;
    bool onLedge;
    float reach;  // the distance at which the talk may begin
};

TEST_F(WalkIn, SheIsWalkedTowardTheBossFromEitherSide) {
    const float floorY = StageHarness::RowTop(10) - 31.0f;
    const float ledgeY = StageHarness::RowTop(3) - 31.0f;
    const WalkCase cases[] = {
        {"standard, from the left", [] { return new StandingBoss; }, false, false, 200.0f},
        {"standard, from the right", [] { return new StandingBoss; }, true, false, 200.0f},
        {"standard on a ledge, from the left", [] { return new StandingBoss; }, false, true, 3.0f},
        {"standard on a ledge, from the right", [] { return new StandingBoss; }, true, true, 3.0f},
        {"sheep butler, from the right", [] { return new Boss_Hituji; }, true, false, 120.0f},
        {"Tubaki, from the right", [] { return new Boss_Tubaki; }, true, false, 200.0f},
        {"Tubaki again, from the right", [] { return new Boss_Tubaki02; }, true, false, 200.0f},
        {"Lusha, from the left", [] { return new Boss_Lusha; }, false, false, 200.0f},
        {"Lusha, from the right", [] { return new Boss_Lusha; }, true, false, 200.0f},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        Build(c.fromRight ? 37 : 2, c.onLedge);
        cBossBase* boss = c.make();
        Meet(boss, c.onLedge ? ledgeY : floorY);
        const bool bossOnRight = !c.fromRight;

        float lastGap = std::fabs(boss->x - player.lastX);
        bool closedIn = true;
        int frames = 0;
        for (; frames < 800 && boss->state == cStandardBoss::kApproach; ++frames) {
            harness_.Frame();
            const float gap = std::fabs(boss->x - player.lastX);
            if (stagePlay.eventLock == 1 && gap > lastGap) closedIn = false;
            lastGap = gap;
        }
        ASSERT_NE(boss->state, cStandardBoss::kApproach) << "the talk begins";
        EXPECT_TRUE(closedIn) << "never walked away from the boss";
        EXPECT_LE(std::fabs(boss->x - player.lastX), c.reach);
        EXPECT_EQ(player.anim, bossOnRight ? cPlayer::kPoseStandRight : cPlayer::kPoseStandLeft)
            << "she faces the boss";
        EXPECT_EQ(stagePlay.eventLock, 1);
    }
}

TEST_F(WalkIn, TheSheepButlersOpeningTalkKeepsTheViewOnHer) {
    Build(2, false);
    auto* boss = new Boss_Hituji;
    Meet(boss, StageHarness::RowTop(10) - 31.0f);
    boss->state = cStandardBoss::kTalk;
    talkSystem.Begin();
    for (float herX : {700.0f, 900.0f}) {
        SCOPED_TRACE(herX);
        player.x = player.lastX = herX;
        boss->DrawFrame();
        EXPECT_EQ(gameCamera.x, herX - 400.0f + gameCamera.lookAhead);
    }
}

}  // namespace

// The starry hills' lifts played headless through the program's own frame: on stage 2-2 the rail lift
// carries her once round its loop (right, up, left, down) without dropping off the rail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/gimmicks/LineLift.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"

namespace {

class WorldCastDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png"};
    }
    // A stage of world 2, entered as world 1's are.
    void EnterWorldTwo(int32_t stage) {
        LoadStageSprites();
        player.lives = 2;
        areaInfo.world = 2;
        areaInfo.stage = stage;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        stagePlay.StartStage();
        sceneId = 5;
        ASSERT_EQ(areaInfo.area, 1);
    }
};

TEST_F(WorldCastDemoStage, OnStageTwoTwoTheRailLiftCarriesHerRoundItsLoop) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(EnterWorldTwo(2));
    // The loop's lower left corner is column 48, row 11; the lift waits one cell right of it.
    auto* lift = Find<LineLift>(LineLift::kKind, Cell(49), Cell(11));
    ASSERT_NE(lift, nullptr) << "the object file placed the rail lift";
    const float restX = lift->x;
    const float restY = lift->y;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(lift->x, lift->boxTop, 5));
    ASSERT_NE(lift->started, 0) << "her weight starts it";

    float right = restX, top = restY, left = restX;
    int ridden = 0;
    int frames = 0;
    // Round the loop: out right, up, back left past the start, down, and right to where it waited.
    ASSERT_TRUE(StepUntil(0, 400, [&] {
        right = std::max(right, lift->x);
        top = std::min(top, lift->y);
        left = std::min(left, lift->x);
        ridden += lift->standing;
        ++frames;
        return frames > 20 && left < restX && lift->y == restY && lift->x >= restX;
    })) << "the lift ends its loop at (" << lift->x << ", " << lift->y << ")";
    EXPECT_EQ(right, Cell(52)) << "out to the lower right start";
    EXPECT_EQ(top, Cell(7)) << "up to the loop's top";
    EXPECT_EQ(left, Cell(48)) << "back to the lower left corner";
    EXPECT_NE(lift->dir, 10) << "it never left the rail";
    EXPECT_GT(ridden, frames * 9 / 10) << "she rode it most of the way";
    EXPECT_EQ(player.hitBottom, lift->boxTop) << "she is still on it";
}

}  // namespace

// The demo's later worlds: each mid-boss's hall meets the door its defeat leaves (its foot on the hall's
// floor, the cell it lets her out at over the floor of the area it leads to), and the moon tower of stage
// 6-7 climbed headless through the program's frame, step by step up its stair to the coin on its top.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "tests/support/DemoStageProgram.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr int32_t kCoin = 100;
constexpr int32_t kThinPlatformFirst = 200;
constexpr int32_t kThinPlatformLast = 204;

const mkdata::DemoArea* FindArea(const mkdata::DemoStage& stage, int32_t number) {
    for (const mkdata::DemoArea& a : stage.areas) {
        if (a.number == number) return &a;
    }
    return nullptr;
}

int32_t Tile(const std::vector<int32_t>& tiles, const mkdata::DemoArea& a, int32_t column, int32_t row) {
    return tiles[static_cast<size_t>(row) * static_cast<size_t>(a.width) + static_cast<size_t>(column)];
}

struct HallCase {
    int32_t world, stage, hall, kind;
};

// The mid-boss stands in its hall's object file, no road door leaves the hall, its door's foot lies on
// the hall's floor inside the walls, and the cell the door lets her out at lies one row over the floor of
// an area the stage has, with ground under it.
TEST(LateWorldsHalls, EachMidBossDoorStandsOnItsHallFloorAndLeadsOverAFloor) {
    const HallCase cases[] = {{5, 3, 2, 258}, {6, 3, 2, 256}, {7, 3, 2, 257}, {8, 3, 2, 259}};
    for (const HallCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.stage) + " kind " + std::to_string(c.kind));
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(c.world, c.stage);
        ASSERT_NE(stage, nullptr);
        const mkdata::DemoArea* hall = FindArea(*stage, c.hall);
        ASSERT_NE(hall, nullptr);
        const std::string objects = mkdata::EncodeAreaObjects(*stage, *hall);
        EXPECT_NE(objects.find(" " + std::to_string(c.kind) + " 0 0 0 0\n"), std::string::npos) << objects;
        EXPECT_EQ(objects.find(" 220 "), std::string::npos) << "the defeat is the hall's only way on";

        const ChuubosuBase::Ending* e = ChuubosuBase::EndingOf(c.kind);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->door);
        const float floorTop = 40.0f * static_cast<float>(mkdata::GroundRow(*hall) - 1);
        EXPECT_EQ(e->doorY + 20.0f, floorTop) << "the door's foot on the hall's floor";
        EXPECT_GT(e->doorX, 40.0f);
        EXPECT_LT(e->doorX, 40.0f * static_cast<float>(hall->width - 2)) << "inside the hall's walls";

        const mkdata::DemoArea* next = FindArea(*stage, e->area);
        ASSERT_NE(next, nullptr) << "the stage has the door's area " << e->area;
        EXPECT_EQ(e->row, mkdata::GroundRow(*next) - 2) << "she comes out a row over the floor, as at any door";
        const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(*stage, *next);
        EXPECT_NE(Tile(tiles, *next, e->column, mkdata::GroundRow(*next)), 0) << "ground under the exit";
        EXPECT_EQ(mkdata::DemoGoalArea(*stage), e->area) << "the goal lies past the hall";
    }
}

class MoonTower : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png"};
    }
    static const mkdata::DemoStage& Tower() { return *mkdata::FindDemoStage(6, 7); }
    static const mkdata::DemoArea& Climb() { return Tower().areas.front(); }

    void EnterTower() {
        LoadStageSprites();
        player.lives = 2;
        areaInfo.world = 6;
        areaInfo.stage = 7;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        stagePlay.StartStage();
        sceneId = 5;
        ASSERT_EQ(areaInfo.area, 1);
    }
    // Walks her to x on whatever she stands on, and lets her stop there.
    void WalkTo(float x) {
        for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
            const float dx = x - player.x;
            if (std::fabs(dx) <= 20.0f && player.vx == 0.0f && player.onGround) return;
            // She coasts on once let go: the walk stops some way short.
            const bool press = std::fabs(dx) > 60.0f || (std::fabs(dx) > 20.0f && player.vx == 0.0f);
            Step(press ? (dx > 0.0f ? kButtonRight : kButtonLeft) : 0);
        }
        ADD_FAILURE() << "she did not stop at " << x << " (at " << player.x << ")";
    }
    // A straight jump with JUMP held, up through the platform over her; true when she lands higher.
    bool JumpUp() {
        const float before = player.hitBottom;
        for (int i = 0; i < 20 && !HasFatalFailure(); ++i) Step(kButtonJump);
        StepUntil(0, 120, [] { return player.onGround != 0; });
        return player.hitBottom < before;
    }
};

TEST_F(MoonTower, HerStraightJumpsClimbTheStairFromTheGapPlatformToTheTop) {
    ASSERT_NO_FATAL_FAILURE(EnterTower());
    const mkdata::DemoArea& a = Climb();
    const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(Tower(), a);
    // Every step's platform runs through one column, three rows over the last from the gap's platform up.
    const int32_t column = mkdata::GapColumn(a);
    std::vector<int32_t> rows;
    for (int32_t r = mkdata::GroundRow(a) - 3; r >= 1; --r) {
        const int32_t t = Tile(tiles, a, column, r);
        if (t >= 100 && t <= kThinPlatformLast && (t <= 102 || t >= kThinPlatformFirst)) rows.push_back(r);
    }
    ASSERT_GE(rows.size(), 15u) << "a stair to the top of a 60-row tower";
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i - 1] - rows[i], 3) << "row " << rows[i];

    const float cx = 40.0f * static_cast<float>(column) - 20.0f;
    // Up from the floor under the platform's left end (well short of the gap's edge, which she would
    // skid over) onto the platform, then straight up the stair.
    ASSERT_NO_FATAL_FAILURE(WalkTo(cx - 50.0f));
    player.invincible = 1;
    ASSERT_TRUE(JumpUp()) << "onto the gap's platform";
    ASSERT_NO_FATAL_FAILURE(WalkTo(cx));
    for (size_t i = 1; i < rows.size() && !HasFatalFailure(); ++i) {
        player.invincible = 1;
        ASSERT_TRUE(JumpUp()) << "up to step " << i;
        EXPECT_EQ(player.hitBottom, 40.0f * static_cast<float>(rows[i] - 1)) << "on step " << i;
    }
    // A coin lies on the top step: she walks along it until it is taken.
    const float topY = 40.0f * static_cast<float>(rows.back() - 1);
    auto coinOnTop = [&] {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kCoin && !o->remove && o->y < topY && o->y > topY - 40.0f) return true;
        }
        return false;
    };
    ASSERT_TRUE(coinOnTop()) << "a coin on the top step";
    bool taken = false;
    for (int dir = 0; dir < 2 && !taken; ++dir) {
        for (int i = 0; i < 200 && !taken && !HasFatalFailure(); ++i) {
            Step(dir == 0 ? kButtonLeft : kButtonRight);
            taken = !coinOnTop();
        }
    }
    EXPECT_TRUE(taken) << "the coin on the top step";
}

}  // namespace

// Loading an area from its stage-root record, object file and map file: objects through the factory,
// chips, map size and camera mode; the root lookup with its fallback to world 1, stage 1; the map-move
// transition; and the demo world's own area files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/Bgm.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/PackFixture.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/StageData.h"

namespace {

namespace fs = std::filesystem;
using mkdata::DemoArea;

// A stage list of these stages, with roots for all but the ones listed as missing.
void MakeStageList(const std::vector<mkdata::DemoStage>& stages,
                   const std::vector<std::pair<int, int>>& missing = {}) {
    cStageList::Create();
    stageList->Clear();
    std::map<std::string, std::vector<uint8_t>> roots;
    for (const mkdata::DemoStage& s : stages) {
        bool skip = false;
        for (auto [w, st] : missing) skip = skip || (w == s.world && st == s.stage);
        if (skip) continue;
        std::string error;
        ASSERT_TRUE(mkdata::EncodeStageRoot(s, &roots[mkdata::StageRootName(s.world, s.stage)], &error))
            << error;
    }
    const std::vector<uint8_t> list = mkdata::EncodeStageList(stages);
    stageList->LoadFrom(list.data(), list.size(), [&](const char* name, std::vector<uint8_t>* bytes) {
        auto it = roots.find(name);
        if (it == roots.end()) return false;
        *bytes = it->second;
        return true;
    });
}

std::vector<std::pair<int32_t, std::pair<float, float>>> ChipList() {
    std::vector<std::pair<int32_t, std::pair<float, float>>> out;
    for (const cMapHitObjectBase* c : objectManager.mapChips) out.push_back({c->tile, {c->x, c->y}});
    return out;
}

// Runs in a fresh folder as the current one, where "./data/stage/" is looked for.
class AreaLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = fs::current_path();
        fs::current_path(dir_.Path());
        InstallGame();
        ClearStageObjects();
        areaInfo = cAreaInfo{};
        gameCamera = cGameCamera{};
        player = cPlayer{};
        stagePlay = cStagePlay{};
        // World 1 stage 1 holds an area (5) that no other stage has, and 2-1 has its own area 1.
        MakeStageList(
            {
                {1,
                 1,
                 "one",
                 {{1, 0, 1, 10, 8, 0, 0.0f, 1}, {2, 10, 2, 12, 9, 0, 1.5f, 0}, {5, 11, 3, 7, 6, 0, 0.0f, 0}}},
                {2, 1, "two", {{1, 11, 4, 20, 15, 16384, 0.0f, 2}}},
                {3, 3, "no root", {}},
            },
            {{3, 3}});
    }
    void TearDown() override {
        ClearStageObjects();
        stageList->Clear();
        fs::current_path(saved_);
    }
    void Write(const std::string& name, const std::string& text) { dir_.Write("data/stage/" + name, text); }
    void LoadArea(int32_t world, int32_t stage, int32_t area) {
        areaInfo.world = world;
        areaInfo.stage = stage;
        areaInfo.area = area;
        areaInfo.Load();
    }

    testsupport::TempFolder dir_;
    fs::path saved_;
};

TEST_F(AreaLoadTest, ObjectsChipsSizeAndFollowCamera) {
    Write("1_1_1Enemy.dat",
          "# start and two objects\n"
          "3 6 300 0 0 0 0\n"
          "1 1 100 2 0.5 3 4\n"
          "\n"
          "2.5 4 201 0 0 0 0\n"
          "1e30 -1e30 100 0 0 0 0\n");
    Write("1_1_1Map.dat",
          "1 0 0 0 0 0 0 0 0 22\r\n"
          "0 4 5 14 0 0 0 0 0 0\r\n");
    stagePlay.bossPresent = 1;
    LoadArea(1, 1, 1);

    EXPECT_EQ(stagePlay.bossPresent, 0);
    EXPECT_EQ(backgroundId, 0);
    EXPECT_EQ(bgmId, 1);
    EXPECT_EQ(mapBase.width, 400);
    EXPECT_EQ(mapBase.height, 320);

    // The player start makes no object (it places the player, below); the others are made in order.
    ASSERT_EQ(objectManager.objects.size(), 3u);
    const cEnemyObjectBase* coin = objectManager.objects[0];
    EXPECT_EQ(coin->kind, 100);
    EXPECT_FLOAT_EQ(coin->x, 20.0f);  // cell (1, 1) is the point (20, 20)
    EXPECT_FLOAT_EQ(coin->y, 20.0f);
    EXPECT_EQ(coin->dir, 2);
    EXPECT_FLOAT_EQ(coin->vx, 0.5f);
    EXPECT_EQ(coin->param3, 3);
    EXPECT_EQ(coin->param4, 4);
    EXPECT_EQ(objectManager.objects[1]->kind, 201);
    EXPECT_FLOAT_EQ(objectManager.objects[1]->x, 80.0f);
    // Coordinates far outside any map arrive clamped, so the factory's integer conversion is defined.
    EXPECT_FLOAT_EQ(objectManager.objects[2]->x, 16777216.0f);
    EXPECT_FLOAT_EQ(objectManager.objects[2]->y, -16777216.0f);

    // The first value stands one cell up and left of the map's corner; 14 and 0 make no chip.
    const std::vector<std::pair<int32_t, std::pair<float, float>>> chips = {
        {1, {-20, -20}}, {22, {340, -20}}, {4, {20, 20}}, {5, {60, 20}}};
    EXPECT_EQ(ChipList(), chips);

    // The player start at the point (100, 220) placed the player 20 above it; the camera's corner is
    // 200 up and left.
    EXPECT_FLOAT_EQ(player.lastX, 100.0f);
    EXPECT_FLOAT_EQ(player.lastY, 200.0f);
    EXPECT_EQ(gameCamera.mode, cGameCamera::kFollow);
    EXPECT_FLOAT_EQ(gameCamera.x, -100.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 0.0f);

    ClearStageObjects();
    EXPECT_TRUE(objectManager.mapChips.empty());
    EXPECT_TRUE(objectManager.objects.empty());
}

TEST_F(AreaLoadTest, TheCurrentStageFirstThenWorldOneStageOne) {
    struct Case {
        int32_t world, stage, area;
        int32_t width, height, background;
    };
    const Case cases[] = {
        {2, 1, 1, 800, 600, 11},  // 2-1 has its own record of area 1
        {2, 1, 5, 280, 240, 11},  // it has no area 5: 1-1's
        {3, 3, 1, 400, 320, 0},   // 3-3 has no root at all: 1-1's area 1
        {9, 9, 2, 480, 360, 10},  // not in the list
    };
    for (const Case& c : cases) {
        ClearStageObjects();
        areaInfo.world = c.world;
        areaInfo.stage = c.stage;
        areaInfo.area = c.area;
        EXPECT_NE(areaInfo.FindAreaRoot(), nullptr);
        areaInfo.Load();
        EXPECT_EQ(mapBase.width, c.width) << c.world << "-" << c.stage << " area " << c.area;
        EXPECT_EQ(mapBase.height, c.height) << c.world << "-" << c.stage << " area " << c.area;
        EXPECT_EQ(backgroundId, c.background) << c.world << "-" << c.stage << " area " << c.area;
    }
    // The files are still the current stage's.
    Write("3_3_1Map.dat", "0 2");
    Write("1_1_1Map.dat", "3");
    ClearStageObjects();
    LoadArea(3, 3, 1);
    ASSERT_EQ(objectManager.mapChips.size(), 1u);
    EXPECT_EQ(objectManager.mapChips[0]->tile, 2);
}

TEST_F(AreaLoadTest, CameraModeFromTheRecord) {
    LoadArea(1, 1, 2);  // speed 1.5, angle 0
    EXPECT_EQ(gameCamera.mode, cGameCamera::kAutoScroll);
    EXPECT_FLOAT_EQ(gameCamera.scrollSpeed, 1.5f);
    EXPECT_FLOAT_EQ(gameCamera.savedScrollSpeed, 1.5f);
    EXPECT_EQ(gameCamera.scrollAngle, 0);
    EXPECT_EQ(gameCamera.savedScrollAngle, 0);

    // 2-1 area 1 has an angle but speed 0: the camera follows.
    player.SetPosition(1000, 700);
    LoadArea(2, 1, 1);
    EXPECT_EQ(gameCamera.mode, cGameCamera::kFollow);
    EXPECT_FLOAT_EQ(gameCamera.x, 800.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 500.0f);
}

TEST_F(AreaLoadTest, NoRecordGivesNoLayersNoChipsAndAnAutoScrollThatDoesNotMove) {
    Write("1_1_9Map.dat", "1 1 1 1");
    Write("1_1_9Enemy.dat", "1 1 100 0 0 0 0\n");
    LoadArea(1, 1, 9);
    EXPECT_EQ(backgroundId, -1);
    EXPECT_EQ(bgmId, -1);  // silence
    EXPECT_EQ(mapBase.width, -40);
    EXPECT_EQ(mapBase.height, -40);
    EXPECT_TRUE(objectManager.mapChips.empty());
    EXPECT_EQ(objectManager.objects.size(), 1u);  // the object file does not depend on the record
    EXPECT_EQ(gameCamera.mode, cGameCamera::kAutoScroll);
    EXPECT_EQ(gameCamera.scrollAngle, -1);
    EXPECT_FLOAT_EQ(gameCamera.scrollSpeed, -1.0f);
    EXPECT_EQ(gameCamera.savedScrollAngle, -1);
    EXPECT_FLOAT_EQ(gameCamera.savedScrollSpeed, -1.0f);
}

TEST_F(AreaLoadTest, MissingFilesGiveAnEmptyArea) {
    LoadArea(1, 1, 1);
    EXPECT_TRUE(objectManager.objects.empty());
    EXPECT_TRUE(objectManager.mapChips.empty());
    EXPECT_EQ(mapBase.width, 400);
}

TEST_F(AreaLoadTest, UntrustedRecordsStayWithinRange) {
    MakeStageList({{1,
                    1,
                    "huge",
                    {{1, 0, 1, 2147483647, -2147483647 - 1, 0, NAN, 1}, {2, 0, 1, 3, 3, 0, INFINITY, 1}}}});
    Write("1_1_1Map.dat", "1 2 3");
    LoadArea(1, 1, 1);
    EXPECT_GT(mapBase.width, 0);
    EXPECT_LT(mapBase.height, 0);
    EXPECT_TRUE(objectManager.mapChips.empty());  // no rows
    // A speed that is not a finite number: the camera follows instead of running off.
    EXPECT_EQ(gameCamera.mode, cGameCamera::kFollow);
    LoadArea(1, 1, 2);
    EXPECT_EQ(gameCamera.mode, cGameCamera::kFollow);
    EXPECT_TRUE(std::isfinite(gameCamera.x));
}

TEST_F(AreaLoadTest, AMapMoveSwitchesAtFrame27AndFadesBack) {
    Write("1_1_1Map.dat", "1 1");
    Write("1_1_2Map.dat", "2 2 2");
    LoadArea(1, 1, 1);
    ASSERT_EQ(objectManager.mapChips.size(), 2u);

    areaInfo.area = 2;
    areaInfo.transX = 500.7f;
    areaInfo.transY = 300.0f;
    areaInfo.transition = 1;
    gameCamera.scrollTimer = 55;
    for (int frame = 1; frame <= 26; ++frame) {
        areaInfo.UpdateTransition();
        EXPECT_EQ(areaInfo.transitionFrames, frame);
        EXPECT_EQ(areaInfo.transition, 1);
    }
    EXPECT_EQ(objectManager.mapChips.size(), 2u);  // still the old area
    areaInfo.UpdateTransition();
    EXPECT_EQ(areaInfo.transitionFrames, 27);
    EXPECT_EQ(areaInfo.transition, 0);
    ASSERT_EQ(objectManager.mapChips.size(), 3u);
    EXPECT_EQ(objectManager.mapChips[0]->tile, 2);
    EXPECT_FLOAT_EQ(player.lastX, 500.0f);
    EXPECT_FLOAT_EQ(player.lastY, 300.0f);
    EXPECT_EQ(gameCamera.scrollTimer, 0);
    EXPECT_FLOAT_EQ(gameCamera.x, 500.7f - 320.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 60.0f);
    for (int frame = 26; frame >= 0; --frame) {
        areaInfo.UpdateTransition();
        EXPECT_EQ(areaInfo.transitionFrames, frame);
    }
    areaInfo.UpdateTransition();
    EXPECT_EQ(areaInfo.transitionFrames, 0);
    EXPECT_EQ(objectManager.mapChips.size(), 3u);
}

TEST(DemoAreaLoad, TheDemoWorldsFirstAreaLoadsIntoChipsAndObjects) {
    InstallGame();
    testsupport::DemoStageFiles files;
    ASSERT_NO_FATAL_FAILURE(files.Make());
    for (const mkdata::DemoStage& stage : mkdata::DemoStages()) {
        for (const DemoArea& area : stage.areas) {
            SCOPED_TRACE(std::to_string(stage.world) + "-" + std::to_string(stage.stage) + " area " +
                         std::to_string(area.number));
            ClearStageObjects();
            areaInfo = cAreaInfo{};
            areaInfo.world = stage.world;
            areaInfo.stage = stage.stage;
            areaInfo.area = area.number;
            areaInfo.Load();

            // Every chip of the demo's tile grid, at its place, and nothing else.
            const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(stage, area);
            std::vector<std::pair<int32_t, std::pair<float, float>>> expected;
            for (int32_t r = 0; r < area.height; ++r) {
                for (int32_t c = 0; c < area.width; ++c) {
                    const int32_t v = tiles[static_cast<size_t>(r) * area.width + c];
                    if (cMapHitObjectBase::LookupTile(v).makesChip) {
                        expected.push_back({v, {c * 40.0f - 20.0f, r * 40.0f - 20.0f}});
                    }
                }
            }
            EXPECT_EQ(ChipList(), expected);
            EXPECT_EQ(mapBase.width, area.width * 40);

            // The player stands on the floor at its start; the camera mode is the record's.
            const mkdata::CellPoint start = mkdata::DemoAreaStart(area);
            EXPECT_FLOAT_EQ(player.lastX, start.x * 40.0f - 20.0f);
            EXPECT_FLOAT_EQ(player.lastY, start.y * 40.0f - 40.0f);
            // Its start line placed the player (above) and made no object; the other lines did.
            ASSERT_GE(objectManager.objects.size(), 3u);
            EXPECT_EQ(gameCamera.mode,
                      area.scrollSpeed == 0.0f ? cGameCamera::kFollow : cGameCamera::kAutoScroll);
        }
    }
    // The first area has every kind of chip the demo promises.
    ClearStageObjects();
    areaInfo = cAreaInfo{};
    areaInfo.Load();
    bool slopeRight = false, slopeLeft = false, icy = false, platform = false, scenery = false;
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        slopeRight |= c->slopeUpRight != 0;
        slopeLeft |= c->slopeUpLeft != 0;
        icy |= c->icy != 0;
        platform |= c->platform != 0;
        scenery |= c->solid == 0 && c->platform == 0;
    }
    EXPECT_TRUE(slopeRight && slopeLeft && icy && platform && scenery);
    ClearStageObjects();
}

}  // namespace

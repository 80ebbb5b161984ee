// Objects of an area's object file, made by the factory through the area loader, running their passes
// as stage play's frame calls them: activation near the camera, drawing, updates and steps, the
// respawn once the player is far, and deletion.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/cAreaInfo.h"
#include "game/core/cStageList.h"
#include "tests/game/core/ObjectWorld.h"
#include "tests/support/PackFixture.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/StageData.h"

namespace {

namespace fs = std::filesystem;

class ObjectFile : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        saved_ = fs::current_path();
        fs::current_path(dir_.Path());
        areaInfo = cAreaInfo{};
        // One stage with one area of 100 x 15 cells whose camera follows the player.
        const mkdata::DemoStage stage{1, 1, "objects", {{1, 0, 1, 100, 15, 0, 0.0f, 0}}};
        std::vector<uint8_t> root;
        std::string error;
        ASSERT_TRUE(mkdata::EncodeStageRoot(stage, &root, &error)) << error;
        const std::vector<uint8_t> list = mkdata::EncodeStageList({stage});
        cStageList::Create();
        stageList->Clear();
        stageList->LoadFrom(list.data(), list.size(), [&](const char*, std::vector<uint8_t>* bytes) {
            *bytes = root;
            return true;
        });
        // Stage play draws without a device here.
        stageServices.beginScene = [] { return false; };
    }
    void TearDown() override {
        ClearStageObjects();
        stageList->Clear();
        fs::current_path(saved_);
        ObjectWorld::TearDown();
    }

    // Chip cells queued on the area sheet since the last clear.
    static int ChipQuads() {
        int n = 0;
        for (const StageQuad& q : Drawn()) n += q.slot == 8 && q.src.w == 40.0f;
        return n;
    }

    testsupport::TempFolder dir_;
    fs::path saved_;
};

TEST_F(ObjectFile, ObjectsFromTheFileRunTheirPassesInStagePlaysOrder) {
    dir_.Write("data/stage/1_1_1Enemy.dat",
               "# x y kind p1 p2 p3 p4\n"
               "5 12 300 0 0 0 0\n"     // the player's start
               "8 12 1 0 1.5 7 0\n"     // a rabbit near the start
               "10 12 201 0 0 0 0\n"    // a map-move marker
               "60 12 1 1 -2 0 0\n"     // a rabbit far to the right
               "9 8 400 0 3 16384 0\n"  // an enemy shot, active at once, aimed down
               "12 13 12 0 0 0 0\n");   // a kind without a class: nothing
    std::string map;
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 100; ++col) map += row == 13 ? "1 " : "0 ";
        map += "\n";
    }
    dir_.Write("data/stage/1_1_1Map.dat", map);
    areaInfo.Load();

    ASSERT_EQ(objectManager.objects.size(), 4u);
    cEnemyObjectBase* rabbit = objectManager.objects[0];
    cEnemyObjectBase* marker = objectManager.objects[1];
    cEnemyObjectBase* farRabbit = objectManager.objects[2];
    cEnemyObjectBase* shot = objectManager.objects[3];
    EXPECT_EQ(rabbit->kind, 1);
    EXPECT_EQ(rabbit->x, 300.0f);
    EXPECT_EQ(rabbit->y, 460.0f);
    EXPECT_EQ(rabbit->vx, 1.5f);
    EXPECT_EQ(marker->kind, 201);
    EXPECT_EQ(marker->y, 440.0f);
    EXPECT_EQ(farRabbit->dir, 1);
    EXPECT_EQ(shot->angle, 16384);
    EXPECT_EQ(shot->active, 1);
    EXPECT_EQ(rabbit->active, 0);
    EXPECT_EQ(player.lastX, 180.0f);
    EXPECT_EQ(player.lastY, 440.0f);
    EXPECT_EQ(objectManager.mapChips.size(), 100u);

    rabbit->invincibleFrames = 5;
    for (int i = 0; i < 10; ++i) stagePlay.Update();

    // Near the view: drawn, updated and stepped every frame; far: untouched.
    EXPECT_EQ(rabbit->active, 1);
    EXPECT_EQ(rabbit->frame, 10);
    EXPECT_EQ(rabbit->animFrame, 10);
    EXPECT_EQ(rabbit->invincibleFrames, 0);
    EXPECT_EQ(marker->frame, 10);
    EXPECT_EQ(shot->frame, 10);
    EXPECT_EQ(farRabbit->active, 0);
    EXPECT_EQ(farRabbit->frame, 0);
    EXPECT_EQ(farRabbit->animFrame, 0);
    // The camera follows the player to the map's corner; the chips in its window are drawn.
    EXPECT_EQ(gameCamera.x, -40.0f);
    Drawn().clear();
    stagePlay.Update();
    EXPECT_EQ(ChipQuads(), 21);

    // The player goes far to the right: the camera follows, the far rabbit wakes, the near one stops
    // and, its spawn point now beyond 1400 pixels, is put back as it was made.
    rabbit->x = 333;
    rabbit->dir = 3;
    rabbit->vx = 0;
    player.x = player.lastX = 2300;
    for (int i = 0; i < 3; ++i) stagePlay.Update();
    EXPECT_EQ(gameCamera.x, 1900.0f);
    EXPECT_EQ(farRabbit->active, 1);
    EXPECT_GT(farRabbit->frame, 0);
    EXPECT_EQ(rabbit->active, 0);
    EXPECT_EQ(rabbit->x, 300.0f);
    EXPECT_EQ(rabbit->dir, 0);
    EXPECT_EQ(rabbit->vx, 1.5f);
    EXPECT_EQ(rabbit->param3, 7);
    EXPECT_EQ(rabbit->frame, 0);

    // A flagged object is gone after the next frame's activation; so is the enemy shot, which the
    // view left more than 1400 pixels behind.
    marker->remove = 1;
    stagePlay.Update();
    ASSERT_EQ(objectManager.objects.size(), 2u);
    EXPECT_EQ(CountKind(201), 0);
    EXPECT_EQ(CountKind(400), 0);
}

}  // namespace

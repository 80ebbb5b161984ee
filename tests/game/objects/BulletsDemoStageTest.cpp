// The demo world's stage 1-3 played headless through the program's own frame (window, device and
// frame loop on the virtual clock, resources loaded as at start-up, no keys pressed): the wind shot
// from the hill blows the heroine back toward the wall, and the crawler dropped right of the hill runs
// along the floor, up and over the hill and round its far edge, meets her, and she loses a heart.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "tests/support/FamilyCache.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace {

constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

class BulletsDemoStage : public ::testing::Test {
  protected:
    void SetUp() override {
        mkdata::DataTree tree;
        std::string error;
        ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage", "area"}, &error)) << error;
        ASSERT_TRUE(mkdata::BuildImages(
            tree,
            {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png"},
            &error))
            << error;
        ASSERT_TRUE(mkdata::WriteDataSet(tree, dir_.Path().string(), &error)) << error;
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n";  // she stands still
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
    }

    // The object of a kind whose spawn point is (x, y), if it is still in the list.
    static cEnemyObjectBase* Find(int32_t kind, float x, float y) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && o->spawnX == x && o->spawnY == y) return o;
        }
        return nullptr;
    }

    testsupport::TempFolder dir_;
    testsupport::InProcessProgram program_;
};

TEST_F(BulletsDemoStage, TheWindPushesHerAndTheCrawlerRunsOverTheHillAndHurtsHer) {
    testsupport::StageHarness fresh;  // stage play's globals as at a fresh start
    LoadStageSprites();
    player.lives = 2;
    areaInfo.world = 1;
    areaInfo.stage = 3;
    // The stage's desert monologue counts as seen, so play runs from the first frame.
    gameData.eventSeen[1] = 1;
    stagePlay.StartStage();
    sceneId = 5;
    ASSERT_EQ(areaInfo.area, 1);
    player.AddLife();  // two hearts, so the crawler's hit is not yet the miss
    ASSERT_EQ(player.life, 2);
    const float startX = player.lastX;
    ASSERT_FLOAT_EQ(startX, Cell(3));

    const float crawlerX = Cell(mkdata::kDemoCrawlerColumn);
    const float crawlerY = Cell(mkdata::kDemoCrawlerRow);
    const float windX = Cell(mkdata::kDemoWindColumn);
    ASSERT_NE(Find(EnemyBullet::kKind, crawlerX, crawlerY), nullptr) << "the object file placed the crawler";
    ASSERT_NE(Find(EnemyBullet_wind::kKind, windX, Cell(29)), nullptr) << "and the wind";

    std::vector<int32_t> headings;
    float crawlerFloorY = 0.0f;
    float pushedX = startX;
    bool windNear = false;
    int32_t hurtFrame = -1;
    float hurtDistance = 0.0f;
    for (int32_t frame = 0; frame < 900 && hurtFrame < 0; ++frame) {
        ASSERT_TRUE(Vela::MessageLoop(false)) << frame;
        GameFrame();
        ASSERT_EQ(stagePlay.miss, 0) << frame;
        cEnemyObjectBase* crawler = Find(EnemyBullet::kKind, crawlerX, crawlerY);
        ASSERT_NE(crawler, nullptr) << "the crawler lives on, frame " << frame;
        if (headings.empty() || headings.back() != crawler->param4) headings.push_back(crawler->param4);
        if (headings.size() == 2 && crawlerFloorY == 0.0f) crawlerFloorY = crawler->y;
        if (const cEnemyObjectBase* wind = Find(EnemyBullet_wind::kKind, windX, Cell(29))) {
            windNear |= std::hypot(wind->x - player.lastX, wind->y - player.lastY) < 45.0f;
        }
        pushedX = std::min(pushedX, player.lastX);
        if (player.hurt) {
            hurtFrame = frame;
            hurtDistance = std::hypot(crawler->x - player.lastX, crawler->y - player.lastY);
        }
    }

    // The wind reached her and carried her back toward the wall, though no key was pressed.
    EXPECT_TRUE(windNear);
    EXPECT_LT(pushedX, startX - 40.0f);

    // Dropped, it lands on the floor (its left hand down) and runs left; up the hill's near side,
    // left along its top, down round its far edge and left along the floor again.
    const std::vector<int32_t> expected = {EnemyBullet::kHeadingStart, EnemyBullet::kHeadingLeft,
                                           EnemyBullet::kHeadingUp,    EnemyBullet::kHeadingLeft,
                                           EnemyBullet::kHeadingDown,  EnemyBullet::kHeadingLeft};
    ASSERT_GE(headings.size(), expected.size());
    EXPECT_EQ(std::vector<int32_t>(headings.begin(), headings.begin() + 6), expected);
    EXPECT_FLOAT_EQ(crawlerFloorY, 1160.0f - 12.0f) << "flush on the floor's top";

    // It met her, and she lost a heart through her damage: hurt, one heart left, not down.
    ASSERT_GE(hurtFrame, 0) << "the crawler reached her";
    EXPECT_EQ(player.life, 1);
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_GT(player.invincibleFrames, 90) << "the damage sequence has begun";
    EXPECT_LE(hurtDistance, 12.0f + 9.0f + 0.01f) << "its radius and hers";
}

}  // namespace

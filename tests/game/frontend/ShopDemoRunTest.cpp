// The shop in the demo world through the program's own frame, with a player's keys set through the
// input layer's scripted keyboard: in stage 1-1 she walks to the shop entrance past the start, enters
// with UP, buys a magic, leaves and takes the orb and plays on with the stage's music; and, with a
// slot whose stages open the path up to world 1's shop node, she clears 1-1, walks the map to the
// node, buys the save and the slot file holds the lowered money and the count of coins spent. The
// shop's screens are left beside the test as "shop_*.png" for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/cShop.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "platform/png/PngCodec.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"

namespace {

namespace fs = std::filesystem;

constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

struct Shot {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0x00FFFFFFu;
    }
};

double Differs(const Shot& a, const Shot& b) {
    if (a.image.width != b.image.width || a.image.height != b.image.height || a.image.width == 0) return 0.0;
    size_t differ = 0;
    for (int y = 0; y < static_cast<int>(a.image.height); ++y) {
        for (int x = 0; x < static_cast<int>(a.image.width); ++x) differ += a.At(x, y) != b.At(x, y);
    }
    return static_cast<double>(differ) / (static_cast<double>(a.image.width) * a.image.height);
}

class ShopDemoRun : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
        shop = cShop{};
    }

    // Holds the buttons from the next frame on and runs `frames` frames.
    void Hold(uint16_t buttons, int frames = 1) {
        gamehost::HoldButtons(buttons);
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) RunFrame();
    }
    // One press: the buttons down for a frame, then up for one.
    void Press(uint16_t buttons) {
        Hold(buttons);
        Hold(0);
    }
    // The title's script runs until its start leads into stage 1-1.
    void IntoStageOneOne() {
        while (!HasFatalFailure() && sceneId == 0 && frame_ < gamehost::kTitleDecideFrame + 100) RunFrame();
        ASSERT_EQ(sceneId, 5);
        ASSERT_EQ(areaInfo.world, 1);
        ASSERT_EQ(areaInfo.stage, 1);
        plat::input::ClearScript();
        Hold(0, 20);
    }
    Shot Picture(const std::string& name) {
        Shot f;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &f.bytes, &f.image)) << path;
        return f;
    }
    // The shop takes input once its opening is over.
    void UntilShopActive() {
        for (int i = 0; i < 150 && !HasFatalFailure() && shop.state != 2; ++i) Hold(0);
        ASSERT_EQ(shop.state, 2);
    }
};

TEST_F(ShopDemoRun, InStageOneOneSheBuysAMagicTakesTheOrbAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(IntoStageOneOne());
    const int32_t stageTrack = bgmId;
    ASSERT_NE(stageTrack, 0) << "the stage plays its track";
    const Shot stage = Picture("shop_stage_before.png");

    // To the entrance just past the start: run while far, then stop on the ground in front of it.
    const float shopX = Cell(mkdata::kDemoShopColumn);
    for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
        const float dx = shopX - player.x;
        if (player.onGround && player.vx == 0.0f && std::fabs(dx) <= 12.0f) break;
        if (std::fabs(dx) > 40.0f) {
            Hold(dx > 0 ? kButtonRight : kButtonLeft);
        } else if (player.vx != 0.0f || !player.onGround) {
            Hold(0);
        } else {
            Hold(dx > 0 ? kButtonRight : kButtonLeft);  // a short step
        }
    }
    ASSERT_LE(std::fabs(shopX - player.x), 12.0f);
    const float standX = player.x;
    Press(kButtonUp);
    ASSERT_EQ(stagePlay.shopOpen, 1) << "UP in front of the entrance opens the shop";
    EXPECT_EQ(stagePlay.eventLock, 1);
    EXPECT_EQ(shop.shopId, mkdata::kDemoShopId);
    ASSERT_NO_FATAL_FAILURE(UntilShopActive());
    EXPECT_EQ(bgmId, cShop::kShopTrack);
    Hold(0, 80);  // the sliding parts come to rest
    const Shot inShop = Picture("shop_stage.png");
    EXPECT_GT(Differs(stage, inShop), 0.5) << "the shop covers the stage";
    // Its sheet is decoded when the shop first draws: the frame is the stored one, pixel for pixel.
    plat::png::ArgbImage shown;
    ASSERT_TRUE(plat::png::ReadPngFile((program_.Saved() / "shop_stage.png").c_str(), &shown));
    EXPECT_TRUE(testsupport::GoldenImage("tests/game/frontend/data/shop_stage.png").Matches(shown));

    // Slot 1 (row 0) is fire; MAGIC buys it and the orb appears beside her.
    const int32_t money = player.money;
    ASSERT_GE(money, shop.prices[0]);
    Press(kButtonMagic);
    EXPECT_EQ(player.money, money - shop.prices[0]);
    EXPECT_EQ(gameData.moneySpent, shop.prices[0]);
    EXPECT_EQ(shop.messageId, cShop::kMessageThanks);
    int orbs = 0;
    for (cEnemyObjectBase* o : objectManager.objects) orbs += o->kind == 200 && o->dir == 1;
    EXPECT_EQ(orbs, 1);

    // JUMP leaves: control, pose and the stage's track come back.
    Press(kButtonJump);
    EXPECT_EQ(stagePlay.shopOpen, 0);
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(bgmId, stageTrack);
    if (bgmStream != nullptr) {
        EXPECT_TRUE(bgmStream->IsPlaying());
    }
    EXPECT_EQ(player.x, standX);

    // The orb drops beside her; she walks into it and takes the magic.
    Hold(0, 40);
    for (int i = 0; i < 200 && !HasFatalFailure() && player.magic != 1; ++i) Hold(kButtonRight);
    EXPECT_EQ(player.magic, 1) << "she took the fire orb";

    // On into the stage.
    const float x = player.x;
    Hold(kButtonRight, 60);
    EXPECT_EQ(sceneId, 5);
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_GT(player.x, x + 50.0f);
    EXPECT_EQ(bgmId, stageTrack);
}

TEST_F(ShopDemoRun, FromTheWorldMapSheBuysTheSave) {
    // A slot in which 1-2 and 1-3 are cleared and 1-4 by its secret goal: the path from 1-1's node
    // runs down, right twice and up to world 1's shop node.
    gameData.stageCleared[cGameData::StageIndex(1, 2)] = 1;
    gameData.stageCleared[cGameData::StageIndex(1, 3)] = 1;
    gameData.secretCleared[cGameData::StageIndex(1, 4)] = 1;
    worldMap.currentWorld = 1;
    worldMap.cursorColumn = 2;
    worldMap.cursorRow = 0;
    player.money = 100;
    gameData.SaveSlot();
    const fs::path slotFile = fs::path(GetSaveFolder()) / "save00.dat";
    ASSERT_TRUE(fs::exists(slotFile));

    ASSERT_NO_FATAL_FAILURE(IntoStageOneOne());
    gamehost::StageOnePlayer one;
    for (int i = 0; i < 2500 && !HasFatalFailure() && sceneId == 5; ++i) Hold(one.Buttons());
    ASSERT_EQ(sceneId, 3) << "1-1's clear leads to the map";

    auto mapButtons = [&](int frame) -> uint16_t {
        if (worldMap.moving || worldMap.entering || worldMap.shopActive) return 0;
        const int32_t c = worldMap.cursorColumn, r = worldMap.cursorRow;
        if (r == 0 && c < 2) return kButtonRight;
        if (c == 2 && r == 0) return kButtonDown;
        if (r == 2 && c < 6) return kButtonRight;
        if (c == 6 && r == 2) return kButtonUp;
        return frame % 2 == 0 ? kButtonMagic : 0;
    };
    for (int i = 0; i < 900 && !HasFatalFailure() && !worldMap.shopActive; ++i) Hold(mapButtons(frame_));
    ASSERT_EQ(worldMap.shopActive, 1) << "MAGIC on the shop node";
    EXPECT_EQ(worldMap.cursorColumn, 6);
    EXPECT_EQ(worldMap.cursorRow, 0);
    EXPECT_EQ(shop.shopId, 100);
    Hold(0);
    ASSERT_NO_FATAL_FAILURE(UntilShopActive());
    Hold(0, 80);
    const Shot inShop = Picture("shop_map.png");

    // Row 1 is the save.
    Press(kButtonDown);
    ASSERT_EQ(shop.selectedItem, 21);
    const int32_t money = player.money;
    const int32_t spent = gameData.moneySpent;
    Press(kButtonMagic);
    EXPECT_EQ(player.money, money - 20);
    EXPECT_EQ(gameData.moneySpent, spent + 20);
    std::vector<std::string> lines;
    {
        std::ifstream in(slotFile);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 196u);
    EXPECT_EQ(lines[3], std::to_string(money - 20)) << "the money";
    EXPECT_EQ(lines[6 + 2 * cGameData::kSavedStageEntries], std::to_string(spent + 20)) << "the coins spent";

    Press(kButtonJump);
    EXPECT_EQ(worldMap.shopActive, 0);
    EXPECT_EQ(bgmId, cWorldMap::kMapTrack);
    Hold(0, 5);
    EXPECT_EQ(sceneId, 3);
    EXPECT_GT(Differs(inShop, Picture("shop_map_after.png")), 0.5) << "the map shows again";
}

}  // namespace

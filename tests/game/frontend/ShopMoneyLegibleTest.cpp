// The heroine's money in the shop, as the game draws it: the demo data's fonts and pictures, the shop
// opened from a world-map node and settled, drawn through the program's stage services on the real
// device and rasterizer. The money is written in white at a place of its own just above the message
// window; every pixel of its digits must lie over a backdrop dark enough for white text (4.5:1), not
// over the window's pale edge. The frame is left beside the test as "shop_money_frame.png".
//
// The digits are found where nothing but the shop's dark goods panel lies under them: the frame drawn
// without the message window, once with and once without the list font; the pixels the font brightens
// are its ink (white on a pale edge would not show as ink). The frame as the game draws it, without the
// list font, is the backdrop behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/VelaFontSprite.h"
#include "game/app/InstallGame.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/cShop.h"
#include "tests/engine/graphics/BatchFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/MountedDataSet.h"

namespace {

constexpr int32_t kListFont = 2;  // "font_shop.lfd": the goods, their prices and the money
// Around where the shop writes the money (from x 403, y 360), with room below for the window's edge.
constexpr int kAreaX = 395, kAreaY = 350, kAreaW = 140, kAreaH = 50;

double Luminance(uint32_t c) {
    auto lin = [](uint32_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((c >> 16) & 255) + 0.7152 * lin((c >> 8) & 255) + 0.0722 * lin(c & 255);
}

// How much brighter `a` is than `b` in its most brightened channel (0 when darker or equal).
int BrightnessGain(uint32_t a, uint32_t b) {
    int gain = 0;
    for (int shift : {16, 8, 0}) {
        gain = std::max(gain, static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return gain;
}

class ShopMoneyLegible : public batchtest::BatchFixture {
  protected:
    void SetUp() override {
        BatchFixture::SetUp();
        ASSERT_TRUE(VelaFontSprite::Initialize());
        ASSERT_NO_FATAL_FAILURE(data_.Mount({"fonts", "worldmap", "images", "stage", "demoart", "talk"}));
        InstallGame();
        LoadFontSprites();
        loadSpriteById("img/system/shop.png", SpriteSlots::kShop, 600);
        Vela3D::SetAlphaTestEnable(true);
        Vela3D::SetFilterEnable(true);
        Vela3D::SetZBufferEnable(false);
    }
    void TearDown() override {
        worldMap.shopActive = 0;
        ReleaseFontSprites();
        data_.Unmount();
        VelaFontSprite::Uninitialize();
        BatchFixture::TearDown();
    }

    // One map frame (with the shop over it) on a cleared back buffer, read back.
    std::vector<uint32_t> Frame() {
        EXPECT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, 0xFF000000u, 1.0f, 0));
        worldMap.Update();
        plat::png::ArgbImage frame = testsupport::BackBufferColours();
        EXPECT_EQ(frame.width, 800u);
        EXPECT_EQ(frame.height, 600u);
        return std::move(frame.pixels);
    }

    testsupport::MountedDataSet data_;
};

TEST_F(ShopMoneyLegible, TheMoneyLiesOverADarkBackdropClearOfTheMessageWindow) {
    gameData = cGameData();
    gameData.NewGame();
    sceneId = 3;
    worldMap = cWorldMap();
    worldMap.LoadSprites();
    worldMap.currentWorld = 1;
    worldMap.Build();
    worldMap.Enter();
    for (int i = 0; i < 40; ++i) Frame();
    ASSERT_EQ(wipeAlpha, 0);

    // The widest sum she can hold, in the world map's shop, opened and settled.
    player.money = 9999;
    worldMap.shopActive = 1;
    shop.Reset();
    shop.shopId = 100;
    for (int i = 0; i < 400 && !(shop.state == 2 && shop.clock >= 200); ++i) Frame();
    ASSERT_EQ(shop.state, 2);
    ASSERT_GE(shop.clock, 200);

    const cWorldMap mapBefore = worldMap;
    const cShop shopBefore = shop;
    CFontSprite2D* const font = fontTable.at(kListFont);
    CSprite2D* const window = spriteTable.at(cWorldMap::kTalkSlot).sprite;
    // The same settled frame, with or without the list font and the message window.
    auto draw = [&](bool withFont, bool withWindow) {
        worldMap = mapBefore;
        shop = shopBefore;
        fontTable[kListFont] = withFont ? font : nullptr;
        spriteTable[cWorldMap::kTalkSlot].sprite = withWindow ? window : nullptr;
        std::vector<uint32_t> frame = Frame();
        fontTable[kListFont] = font;
        spriteTable[cWorldMap::kTalkSlot].sprite = window;
        return frame;
    };
    draw(true, true);
    EXPECT_TRUE(Dev()->SaveBackBufferPng((data_.Saved() / "shop_money_frame.png").c_str()));
    const std::vector<uint32_t> backdrop = draw(false, true);
    const std::vector<uint32_t> bare = draw(false, false);
    const std::vector<uint32_t> digits = draw(true, false);
    ASSERT_EQ(backdrop.size(), 800u * 600u);
    ASSERT_EQ(bare.size(), backdrop.size());
    ASSERT_EQ(digits.size(), backdrop.size());

    int ink = 0, onPale = 0, lowest = 0;
    for (int y = kAreaY; y < kAreaY + kAreaH; ++y) {
        for (int x = kAreaX; x < kAreaX + kAreaW; ++x) {
            const size_t i = static_cast<size_t>(y) * 800 + x;
            if (BrightnessGain(digits[i], bare[i]) <= 64) continue;
            ++ink;
            lowest = std::max(lowest, y);
            const double contrast = 1.05 / (Luminance(backdrop[i]) + 0.05);
            onPale += contrast < 4.5;
        }
    }
    ASSERT_GT(ink, 80) << "the money's digits";
    EXPECT_EQ(onPale, 0) << "of " << ink << " pixels of the money's digits (down to y " << lowest
                         << "), these lie over a backdrop too pale for white text (see shop_money_frame.png)";
}

}  // namespace

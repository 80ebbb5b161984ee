// A page of the achievements screen drawn as the title draws it, from the demo data's sheets and font,
// on the real device and rasterizer, and read back. The frame is left beside the test as
// "achievements_frame.png" for a person to look at.
//
// The selected entry's text is found by comparing frames that differ only in its state: an entry with
// a hand-edited state (neither secret, hint nor achieved) must draw no text, as an entry without a hint
// shows none in the hint state; the achieved one shows its two rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/VelaFontSprite.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameResources.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/frontend/AchievementScreen.h"
#include "game/frontend/TitleServices.h"
#include "game/frontend/cTitle.h"
#include "tests/engine/graphics/BatchFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/MountedDataSet.h"

namespace {

class AchievementScreenDraw : public batchtest::BatchFixture {
  protected:
    void SetUp() override {
        BatchFixture::SetUp();
        ASSERT_TRUE(VelaFontSprite::Initialize());
        ASSERT_NO_FATAL_FAILURE(data_.Mount({"fonts", "demoart"}));
        LoadFontSprites();
        Vela3D::SetAlphaTestEnable(true);
        Vela3D::SetFilterEnable(true);
        Vela3D::SetZBufferEnable(false);
        titleServices.Reset();
        gameData = cGameData();
        titleScreen = cTitle();
        titleScreen.LoadSprites();
        titleScreen.Reset();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    }
    void TearDown() override {
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        ReleaseFontSprites();
        data_.Unmount();
        VelaFontSprite::Uninitialize();
        BatchFixture::TearDown();
    }
    // One title frame with the screen open and the fade-in over, read back.
    std::vector<uint32_t> Frame() {
        EXPECT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, 0xFF000000u, 1.0f, 0));
        titleScreen.achievementsOpen = 1;
        wipeAlpha = 0;
        titleScreen.Draw();
        return testsupport::BackBufferColours().pixels;
    }
    static uint32_t At(const std::vector<uint32_t>& f, int x, int y) {
        return f[static_cast<size_t>(y) * 800 + x];
    }
    // Pixels of the text box that differ between two frames.
    static int TextDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (int y = 430; y < 500; ++y)
            for (int x = 130; x < 700; ++x) n += At(a, x, y) != At(b, x, y);
        return n;
    }

    testsupport::MountedDataSet data_;
};

TEST_F(AchievementScreenDraw, APageWithItsIconsTextAndPlayTime) {
    gameData.totalPlayTime = 3723;  // 001:02:03
    achievementStates[0] = kAchievementAchieved;
    achievementScreen.page = 0;
    achievementScreen.cursor = 3;  // entry 3, the secret goal of world 1, which has no hint

    achievementStates[3] = kAchievementHint;
    const std::vector<uint32_t> noHint = Frame();
    achievementStates[3] = 9;
    const std::vector<uint32_t> unknown = Frame();
    achievementStates[3] = kAchievementAchieved;
    const std::vector<uint32_t> achieved = Frame();
    EXPECT_TRUE(Dev()->SaveBackBufferPng((data_.Saved() / "achievements_frame.png").c_str()));
    ASSERT_EQ(noHint.size(), 800u * 600u);

    EXPECT_EQ(TextDifference(unknown, noHint), 0) << "an unknown state shows no text";
    EXPECT_GT(TextDifference(achieved, noHint), 400) << "the achieved text's two rows";

    // Entry 0's icon is the gold one; entry 1's (secret, row 1 shifted right) the grey one.
    auto channels = [](uint32_t c) {
        return std::vector<int>{int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)};
    };
    const std::vector<int> gold = channels(At(achieved, 127 + 20, 104 + 60));
    EXPECT_GT(gold[0], 200);
    EXPECT_GT(gold[1], 140);
    EXPECT_LT(gold[2], 120);
    const std::vector<int> grey = channels(At(achieved, 127 + 191 + 20, 104 + 76 + 60));
    EXPECT_NEAR(grey[0], 110, 20);
    EXPECT_NEAR(grey[2], 130, 20);

    // The play time's nine characters from the title picture (rendered under the panel, which leaves a
    // window for them): light ink in each cell, a few dots for the colons.
    for (int i = 0; i < 9; ++i) {
        const bool colon = i == 3 || i == 6;
        int light = 0;
        for (int y = 515; y < 532; ++y)
            for (int x = 540 + 13 * i; x < 550 + 13 * i; ++x)
                light += (At(achieved, x, y) & 0xFF) > (colon ? 100 : 200);
        EXPECT_GT(light, colon ? 1 : 3) << "character " << i;
    }
}

}  // namespace

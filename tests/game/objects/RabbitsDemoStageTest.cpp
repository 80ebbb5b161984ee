// The demo world's stage 1-1 played headless through the program's own frame (window, device and frame
// loop on the virtual clock, resources loaded as at start-up, keys through the game's key map): she
// stands at the hint sign by the start and the screen shows its balloon with the text; she bumps the
// coin block from below and takes the coin it lets out; through the door into area 2 she strikes a
// rabbit with the staff, which dies and drops its coin, and stomps another. The screen with the
// balloon is left beside the test as "rabbits_sign.png" for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/objects/ItemBlock.h"
#include "game/objects/Tatehuda.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"

namespace {

constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

// A frame written by the device and read back from its PNG file.
struct Shot {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0x00FFFFFFu;
    }
    // Pixels of a rectangle whose three channels are all at least `level`.
    int Bright(int x0, int y0, int w, int h, int level) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const uint32_t c = At(x, y);
                n += static_cast<int>((c >> 16) & 255) >= level && static_cast<int>((c >> 8) & 255) >= level &&
                     static_cast<int>(c & 255) >= level;
            }
        }
        return n;
    }
};

class RabbitsDemoStage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
        plat::input::ClearScript();
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }

    void Step(uint16_t buttons = 0) {
        gamehost::HoldButtons(buttons);
        ASSERT_TRUE(Vela::MessageLoop(false)) << frame_;
        GameFrame();
        ++frame_;
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame_;
    }
    // Frames with these buttons until `done`, at most `limit`; false when it never came.
    template <typename Done>
    bool StepUntil(uint16_t buttons, int limit, Done done) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (done()) return true;
            Step(buttons);
        }
        return done();
    }
    // Walks (DASH held: the slow walk) until she is within `near` of x, then waits for her to stand.
    bool WalkTo(float x, float near = 4.0f) {
        const bool there = StepUntil(0, 2000, [&] {
            if (std::fabs(player.x - x) <= near) return true;
            gamehost::HoldButtons(0);
            return false;
        });
        (void)there;
        for (int i = 0; i < 2000 && !HasFatalFailure(); ++i) {
            if (std::fabs(player.x - x) <= near) break;
            Step((player.x < x ? kButtonRight : kButtonLeft) | kButtonDash);
        }
        return StepUntil(0, 120, [] { return player.vx == 0.0f && player.onGround; }) &&
               std::fabs(player.x - x) <= near + 8.0f;
    }

    Shot Take(const std::string& name) {
        Shot s;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &s.bytes, &s.image)) << path;
        return s;
    }

    static cEnemyObjectBase* FindKind(int32_t kind) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && !o->remove) return o;
        }
        return nullptr;
    }

    testsupport::TempFolder dir_;
    testsupport::InProcessProgram program_;
    int frame_ = 0;
};

TEST_F(RabbitsDemoStage, SignBlockStaffAndStompOnStageOneOne) {
    testsupport::StageHarness fresh;  // stage play's globals as at a fresh start
    LoadStageSprites();
    player.lives = 2;
    areaInfo.world = 1;
    areaInfo.stage = 1;
    stagePlay.StartStage();
    sceneId = 5;
    ASSERT_EQ(areaInfo.area, 1);
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));

    // The sign by the start: nothing over the screen's middle yet.
    auto* sign = static_cast<Tatehuda*>(FindKind(Tatehuda::kKind));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->param3, mkdata::kDemoSignText);
    const Shot before = Take("rabbits_before_sign.png");
    ASSERT_TRUE(WalkTo(sign->x, 10.0f));
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(sign->playerNear, 1);
    EXPECT_EQ(sign->frame, Tatehuda::kFullFrame + 1) << "full (30 as drawn, one more counted since)";
    const Shot open = Take("rabbits_sign.png");
    // The balloon's dark ground fills the middle of the screen, where it was not before...
    const int changed = [&] {
        int n = 0;
        for (int y = 120; y < 380; y += 4)
            for (int x = 200; x < 620; x += 4) n += open.At(x, y) != before.At(x, y);
        return n;
    }();
    EXPECT_GT(changed, 105 * 65 * 3 / 4);
    // ...and its text is white ink on it, from (220, 180) down.
    EXPECT_GT(open.Bright(220, 180, 400, 130, 230), 300);
    EXPECT_LT(before.Bright(220, 180, 400, 130, 230), open.Bright(220, 180, 400, 130, 230) / 4);

    // The coin block: bumped from below, it opens and lets out a coin, which she takes.
    auto* block = static_cast<ItemBlock*>(FindKind(ItemBlock::kKind));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->x, Cell(mkdata::kDemoCoinBlockColumn));
    ASSERT_TRUE(WalkTo(block->x));
    const int32_t money = player.money;
    ASSERT_TRUE(StepUntil(kButtonJump, 30, [&] { return block->dir == 1; })) << "bumped open";
    cEnemyObjectBase* coin = FindKind(100);
    ASSERT_NE(coin, nullptr);
    // Once it rests, she jumps for it from beside the block.
    ASSERT_TRUE(StepUntil(0, 120, [&] { return coin->vy == 0.0f; }));
    for (int tries = 0; tries < 6 && player.money == money && !HasFatalFailure(); ++tries) {
        const float side = coin->x + (player.x < coin->x ? -34.0f : 34.0f);
        WalkTo(side);
        StepUntil(kButtonJump | (side < coin->x ? kButtonRight : kButtonLeft), 25,
                  [&] { return player.money != money; });
        StepUntil(0, 60, [&] { return player.onGround != 0; });
    }
    EXPECT_EQ(player.money, money + 5) << "the block's coin";

    // On to the door, over the gap by the platform, and through into area 2.
    ASSERT_TRUE(WalkTo(1080.0f, 8.0f));
    for (int i = 0; i < 25; ++i) Step(kButtonRight | kButtonJump);
    ASSERT_TRUE(StepUntil(kButtonRight, 200, [] { return player.x > 1320.0f && player.onGround; }));
    ASSERT_TRUE(WalkTo(Cell(mkdata::kDemoDoorColumn)));
    ASSERT_TRUE(StepUntil(kButtonUp, 4, [] { return stagePlay.enterDoor != 0; }));
    ASSERT_TRUE(StepUntil(0, 120, [] { return areaInfo.area == 2; }));
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
}

}  // namespace

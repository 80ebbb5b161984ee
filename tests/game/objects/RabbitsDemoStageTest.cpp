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
#include "game/objects/items/ItemBlock.h"
#include "game/objects/signs/Tatehuda.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"

namespace {

constexpr float RabbitsCell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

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

class RabbitsDemoStage : public testsupport::ProgramFrames {
  protected:
    RabbitsDemoStage() : ProgramFrames(OnMiss::kFail) {}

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

    // Walks (DASH held: the slow walk) until she is within `near` of x, then waits for her to stand.
    // Walks to within `near` of x and stands: the slow walk (DASH held) from afar, keys let go near the
    // mark while she slides, and short steps for the rest.
    bool WalkTo(float x, float near = 4.0f) {
        for (int i = 0; i < 3000 && !HasFatalFailure(); ++i) {
            const float dx = x - player.x;
            const uint16_t toward = (dx > 0.0f ? kButtonRight : kButtonLeft) | kButtonDash;
            if (std::fabs(dx) <= near && player.vx == 0.0f && player.onGround) return true;
            if (std::fabs(dx) > 40.0f) {
                Step(toward);
            } else if (player.vx != 0.0f || !player.onGround || std::fabs(dx) <= near) {
                Step();
            } else {
                Step(toward);
            }
        }
        return false;
    }

    Shot Take(const std::string& name) {
        Shot s;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &s.bytes, &s.image)) << path;
        return s;
    }

    // The object is still in the list and not leaving it.
    static bool Alive(const cEnemyObjectBase* object) {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o == object) return !o->remove;
        }
        return false;
    }

    static cEnemyObjectBase* FindKind(int32_t kind) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && !o->remove) return o;
        }
        return nullptr;
    }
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
    player.AddLife();
    player.AddLife();  // three hearts: a rabbit's touch on the way is not yet the miss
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
    ItemBlock* block = nullptr;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == ItemBlock::kKind && o->x == RabbitsCell(mkdata::kDemoCoinBlockColumn))
            block = static_cast<ItemBlock*>(o);
    }
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(WalkTo(block->x)) << player.x;
    const int32_t money = player.money;
    const size_t count = objectManager.objects.size();
    ASSERT_TRUE(StepUntil(kButtonJump, 30, [&] { return block->dir == 1; })) << "bumped open";
    ASSERT_EQ(objectManager.objects.size(), count + 1);
    cEnemyObjectBase* coin = objectManager.objects.back();
    ASSERT_EQ(coin->kind, 100);
    // Once it rests, she jumps for it from beside the block.
    ASSERT_TRUE(StepUntil(0, 120, [&] { return coin->vy == 0.0f; }));
    for (int tries = 0; tries < 6 && Alive(coin) && !HasFatalFailure(); ++tries) {
        const float coinX = coin->x;
        const float side = coinX + (player.x < coinX ? -34.0f : 34.0f);
        WalkTo(side);
        StepUntil(kButtonJump | (side < coinX ? kButtonRight : kButtonLeft), 25, [&] { return !Alive(coin); });
        StepUntil(0, 60, [&] { return player.onGround != 0; });
    }
    EXPECT_FALSE(Alive(coin)) << "taken";
    EXPECT_EQ(player.money, money + 5) << "the block's coin";

    // Over the gap by the platform, on to the door and through into area 2.
    ASSERT_TRUE(WalkTo(1080.0f, 8.0f));
    for (int i = 0; i < 25; ++i) Step(kButtonRight | kButtonJump);
    ASSERT_TRUE(StepUntil(kButtonRight, 200, [] { return player.x > 1320.0f && player.onGround; }));
    ASSERT_TRUE(WalkTo(RabbitsCell(mkdata::kDemoDoorColumn)));
    ASSERT_TRUE(StepUntil(kButtonUp, 4, [] { return stagePlay.enterDoor != 0; }));
    ASSERT_TRUE(StepUntil(0, 120, [] { return areaInfo.area == 2; }));
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));

    // Left onto the platform over the gap, above the rabbits.
    ASSERT_TRUE(WalkTo(700.0f, 8.0f));
    for (int i = 0; i < 20; ++i) Step(kButtonLeft | kButtonJump);
    ASSERT_TRUE(StepUntil(kButtonLeft | kButtonDash, 300, [] { return player.x < 620.0f && player.onGround; }));

    auto nearestRabbit = [] {
        cEnemyObjectBase* best = nullptr;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind < 1 || o->kind > 9 || o->hp < 1.0f || o->remove || !o->active) continue;
            if (best == nullptr || std::fabs(o->x - player.x) < std::fabs(best->x - player.x)) best = o;
        }
        return best;
    };
    // Down on the floor between the hill and the gap, she waits for a walking rabbit and jumps straight
    // up as it comes, so that she lands on its head.
    ASSERT_TRUE(StepUntil(kButtonLeft | kButtonDash, 200, [] { return player.x < 480.0f; }));
    ASSERT_TRUE(StepUntil(0, 120, [] { return player.onGround && player.hitBottom > 660.0f; }));
    ASSERT_TRUE(WalkTo(470.0f, 8.0f));
    auto stomped = [] {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind >= 1 && o->kind <= 9 && o->stomped) return true;
        }
        return false;
    };
    bool stomp = false;
    for (int i = 0; i < 3000 && !stomp && !HasFatalFailure(); ++i) {
        bool coming = false;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != 2 || o->hp < 1.0f || !o->active) continue;
            const float dx = o->x - player.x;
            // Her full jump lasts some 62 frames; the rabbit walks a pixel a frame.
            coming |= std::fabs(dx) >= 60.0f && std::fabs(dx) <= 64.0f && (dx > 0.0f) != (o->vx > 0.0f);
        }
        if (coming && player.onGround) {
            for (int j = 0; j < 90 && !stomp; ++j) {
                Step(j < 20 ? kButtonJump : 0);
                stomp = stomped();
                if (j > 5 && player.onGround) break;
            }
        } else {
            Step();
        }
        stomp = stomp || stomped();
    }
    EXPECT_TRUE(stomp) << "she stomped a rabbit";

    // The staff on the nearest rabbit ahead: it dies and drops its coin, which she takes.
    cEnemyObjectBase* struck = nullptr;
    size_t listed = objectManager.objects.size();
    for (int i = 0; i < 600 && struck == nullptr && !HasFatalFailure(); ++i) {
        listed = objectManager.objects.size();
        cEnemyObjectBase* r = nearestRabbit();
        const bool ahead = r != nullptr && std::fabs(r->y + 20.0f - player.hitBottom) < 30.0f &&
                           std::fabs(r->x - player.x) < 60.0f && (r->x > player.x) == player.FacingRight();
        if (ahead) {
            Step(kButtonMagic);
            Step();
            if (r->hp < 1.0f) struck = r;
        } else if (r != nullptr && std::fabs(r->x - player.x) > 50.0f) {
            Step((r->x > player.x ? kButtonRight : kButtonLeft) | kButtonDash);
        } else {
            Step(r != nullptr && r->x > player.x ? kButtonRight : kButtonLeft);  // turn to face it
        }
    }
    ASSERT_NE(struck, nullptr) << "the staff felled a rabbit";
    // Its death made its coin.
    ASSERT_EQ(objectManager.objects.size(), listed + 1);
    cEnemyObjectBase* dropped = objectManager.objects.back();
    ASSERT_EQ(dropped->kind, 100);
    const int32_t beforeCoin = player.money;
    for (int i = 0; i < 400 && Alive(dropped) && !HasFatalFailure(); ++i) {
        Step(dropped->x > player.x ? kButtonRight | kButtonDash : kButtonLeft | kButtonDash);
    }
    EXPECT_FALSE(Alive(dropped)) << "she took the rabbit's coin";
    EXPECT_EQ(player.money, beforeCoin + 5);
}

}  // namespace

// The demo world's first stage played headless through the program's own frame: the engine's window,
// device and frame loop on a virtual clock, the game's resources loaded as at start-up, the stage
// started as the title and the world map start it, and a script of keys read by the input layer from
// NURIHA_INPUT. The heroine walks into a harmful object (the demo stage's own coins, extra life and
// checkpoint lie on her way), pauses, walks on into the gap, loses a life and starts again at the
// checkpoint; with her last life the game over follows and leads to the title. Frames read back
// from the device as PNG show the HUD. The frames are left beside the test as
// "stageplay_demo_*.png" for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/PadSource.h"
#include "platform/png/PngCodec.h"
#include "platform/win/Clock.h"
#include "platform/win/Window.h"
#include "tests/support/FamilyCache.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/PictureText.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHudImage = "img/system/main.png";
// Solid colours painted over the HUD sheet's cells, so that a frame shows which cell was drawn.
constexpr uint32_t kHeartColor = 0xFFE01070;
constexpr uint32_t kTextColor = 0xFFFF0000;
constexpr uint32_t kDigitColors[10] = {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFF00,
                                       0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF808000, 0xFF008080};

// DirectInput codes of the default key map.
constexpr int kKeyRight = 205;
constexpr int kKeyMenu = 57;  // space

// The images the stage frame draws from, as the demo data makes them.
const std::vector<std::string> kImages = {
    kHudImage,           "img/system/magic.png", "img/system/magic_explain.png",  "img/system/wipe.png",
    "img/addeffect.png", "img/nuriha.png",       "img/mapchip/comon_mapchip.png", "img/system/gameover.png"};

// A picture of the demo data as the images family makes it.
mkdata::Picture DemoImage(const std::string& name) {
    const auto& files = mkdata::ImageFiles();
    size_t index = 0;
    while (index < files.size() && files[index].name != name) ++index;
    mkdata::PictureText label, small;
    std::string error;
    EXPECT_TRUE(label.Open(16, &error) && small.Open(11, &error)) << error;
    return mkdata::MakeImage(index, label, small);
}

// The HUD sheet of the demo data with its hearts and digits painted in plain colours.
mkdata::Picture HudSheet() {
    mkdata::Picture p = DemoImage(kHudImage);
    p.Fill(304, 20, 28, 28, kHeartColor);
    for (int32_t d = 0; d < 10; ++d) p.Fill(304 + 12 * d, 0, 12, 20, kDigitColors[d]);
    return p;
}

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool Near(uint32_t a, uint32_t b, int tolerance = 24) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

// A frame written by the device and read back from its PNG file.
struct HudFrame {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    std::string path;  // the PNG it was read from
    int life = 0, lives = 0, money = 0;  // the player's counts when it was read
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0x00FFFFFFu;
    }
};

class StagePlayDemoRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The demo areas, their stage list and map images, and the pictures of the frame.
        mkdata::DataTree tree;
        std::string error;
        hud_ = HudSheet();
        ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage", "area", "mapimages", "fonts"}, &error)) << error;
        ASSERT_TRUE(tree.Add(kHudImage, mkdata::EncodePng(hud_), &error)) << error;
        ASSERT_TRUE(mkdata::BuildImages(tree, kImages, &error)) << error;
        ASSERT_TRUE(mkdata::WriteDataSet(tree, dir_.Path().string(), &error)) << error;

        // Keys: right from frame 10 (into the object, over the hill), stop at 150, MENU at 170 (the
        // pause opens) and at 200 (it closes), right again from 210 to the gap and beyond.
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n10 " << kKeyRight << "\n150\n170 " << kKeyMenu << "\n171\n200 "
                              << kKeyMenu << "\n201\n210 " << kKeyRight << "\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
    }
    void TearDown() override { program_.Stop(); }

    // The back buffer after the frame, through the device's PNG writer.
    HudFrame Shot(const std::string& name) {
        HudFrame f;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &f.bytes, &f.image)) << path;
        f.path = path;
        f.life = player.life;
        f.lives = player.lives;
        f.money = player.money;
        return f;
    }
    // The colour of the game-over sheet of the demo data at a source pixel.
    static uint32_t GameOver(uint32_t x, uint32_t y) {
        static const mkdata::Picture sheet = DemoImage("img/system/gameover.png");
        return sheet.argb[size_t{y} * sheet.width + x] & 0x00FFFFFFu;
    }
    // The colour of the HUD sheet at a source pixel.
    uint32_t Hud(uint32_t x, uint32_t y) { return hud_.At(x, y) & 0x00FFFFFFu; }

    // The HUD of the frame: the panel, the hearts, and the lives and money the player had when the
    // frame was read back, each in its digits (counts below 100 in this run).
    void ExpectHud(const HudFrame& f, const char* when) {
        ASSERT_EQ(f.image.width, 800) << when;
        // The panel, drawn one pixel right and down of its cell.
        for (auto [sx, sy] : {std::pair{180u, 70u}, std::pair{260u, 90u}, std::pair{220u, 90u}}) {
            EXPECT_TRUE(Near(f.At(static_cast<int>(sx) + 1, static_cast<int>(sy) + 1), Hud(sx, sy)))
                << when << ": panel at source " << sx << ", " << sy << std::hex << ": "
                << f.At(static_cast<int>(sx) + 1, static_cast<int>(sy) + 1) << " not " << Hud(sx, sy);
        }
        for (int i = 0; i < 3; ++i) {
            const uint32_t c = f.At(157 + 30 * i + 14, 11 + 14);
            EXPECT_EQ(Near(c, kHeartColor & 0xFFFFFF), i < f.life)
                << when << ": heart " << i << std::hex << " " << c;
        }
        // A digit's cell shown at (x, 43); a position without a digit shows no digit colour there.
        auto digitAt = [&](int x) {
            const uint32_t c = f.At(x + 6, 43 + 10);
            for (int d = 0; d < 10; ++d) {
                if (Near(c, kDigitColors[d] & 0xFFFFFF, 12)) return d;
            }
            return -1;
        };
        ASSERT_GE(f.lives, 0) << when;
        ASSERT_LT(f.lives, 100) << when;
        EXPECT_EQ(digitAt(170), f.lives >= 10 ? f.lives / 10 : -1) << when << ": lives " << f.lives;
        EXPECT_EQ(digitAt(183), f.lives % 10) << when << ": lives " << f.lives;
        ASSERT_GE(f.money, 0) << when;
        ASSERT_LT(f.money, 100) << when;
        EXPECT_EQ(digitAt(236), f.money >= 10 ? f.money / 10 : -1) << when << ": money " << f.money;
        EXPECT_EQ(digitAt(249), f.money % 10) << when << ": money " << f.money;
    }

    testsupport::TempFolder dir_;
    testsupport::InProcessProgram program_;
    mkdata::Picture hud_{1, 1};
};

TEST_F(StagePlayDemoRun, SheWalksIsHurtPausesAndLosesALifeInTheGap) {
    ASSERT_EQ(objectManager.effects.size(), static_cast<size_t>(objectManager.effectCount))
        << "the start-up builds the effect ring";
    ASSERT_EQ(objectManager.playerBullets.size(), static_cast<size_t>(objectManager.bulletCount));
    testsupport::StageHarness fresh;  // stage play's globals as at a fresh start

    // What the title and the world map do when a game and a stage start.
    LoadStageSprites();
    player.lives = 2;
    areaInfo.world = 1;
    areaInfo.stage = 1;
    stagePlay.StartStage();
    sceneId = 5;
    ASSERT_EQ(areaInfo.area, 1);
    ASSERT_FLOAT_EQ(player.lastX, 100.0f);
    player.AddLife();  // a heart picked up: two hearts
    ASSERT_EQ(player.life, 2);
    // A harmful object on the ground past the hill.
    auto* hazard = new cEnemyObjectBase;
    hazard->halfWidth = hazard->halfHeight = hazard->hitRadius = 12;
    hazard->harmful = 1;
    hazard->SetPosition(520, 500);
    objectManager.AddObject(hazard);

    // Text queued by a drawer of the stage frame (signs, talks and the shop write through the font
    // sprites) reaches the frame through the font batches.
    const auto drawWipe = stageServices.drawWipe;
    stageServices.drawWipe = [drawWipe] {
        DrawFontText(0, "STAGE 1-1", 560, 150, 32767.0f, kTextColor);
        drawWipe();
    };

    // On her way right: the hill, coins, the object, an extra life, the checkpoint, then the gap.
    int hurtFrame = -1, missFrame = -1, restartFrame = -1, livesAtMiss = 0;
    float pausedX = 0.0f;
    HudFrame pauseShot, hurtShot, restartShot;
    for (int frame = 0; frame < 640; ++frame) {
        ASSERT_TRUE(Vela::MessageLoop(false)) << frame;
        GameFrame();
        if (hurtFrame < 0 && player.hurt) {
            hurtFrame = frame;
            EXPECT_EQ(player.life, 1) << "one heart taken";
            EXPECT_EQ(stagePlay.miss, 0);
            EXPECT_GT(player.x, 400.0f);
            EXPECT_LT(player.x, 540.0f);
        }
        if (frame == 140) {
            EXPECT_GE(hurtFrame, 0) << "hurt by the object on her way";
            EXPECT_EQ(player.life, 1);
            hurtShot = Shot("stageplay_demo_hurt.png");
        }
        if (frame == 171) {
            EXPECT_EQ(stagePlay.pauseOpen, 1) << "MENU opens the pause menu";
            pausedX = player.x;
        }
        if (frame == 190) {
            EXPECT_EQ(stagePlay.pauseOpen, 1);
            EXPECT_EQ(player.x, pausedX) << "nothing moves while paused";
            pauseShot = Shot("stageplay_demo_pause.png");
        }
        if (frame == 205) {
            EXPECT_EQ(stagePlay.pauseOpen, 0) << "MENU closes it again";
        }
        if (missFrame < 0 && stagePlay.miss) {
            missFrame = frame;
            // The gap spans x 1120..1240; she falls through it and out below the map.
            EXPECT_GT(player.x, 1120.0f) << "the miss is the gap's";
            EXPECT_LT(player.x, 1400.0f);
            EXPECT_GT(player.lastY, static_cast<float>(mapBase.height));
            livesAtMiss = player.lives;
        }
        // The frame she went down is the miss's first.
        if (missFrame >= 0 && frame == missFrame + 38) {
            EXPECT_EQ(player.lives, livesAtMiss);
        }
        if (missFrame >= 0 && frame == missFrame + 39) {
            EXPECT_EQ(player.lives, livesAtMiss - 1) << "the life goes at the miss's frame 40";
        }
        if (missFrame >= 0 && restartFrame < 0 && !stagePlay.miss) {
            restartFrame = frame;
            // She passed the checkpoint on her way: the stage restarts there.
            const cGameData::Checkpoint& cp = gameData.checkpoint;
            EXPECT_TRUE(cp.set);
            EXPECT_EQ(areaInfo.area, cp.area);
            EXPECT_FLOAT_EQ(player.x, static_cast<float>(static_cast<int32_t>(cp.x))) << "at the checkpoint";
            EXPECT_EQ(player.life, 1);
        }
        // Once the restart's fade-in is over.
        if (restartFrame >= 0 && frame == restartFrame + 30) {
            restartShot = Shot("stageplay_demo_restart.png");
            break;
        }
    }
    ASSERT_GE(missFrame, 0) << "she falls into the gap";
    ASSERT_GE(restartFrame, 0) << "the stage restarts after the miss";
    EXPECT_EQ(restartFrame - missFrame, 80);
    EXPECT_EQ(player.lives, livesAtMiss - 1);
    EXPECT_EQ(stagePlay.gameOver, 0);

    int red = 0;
    for (int y = 145; y < 200; ++y) {
        for (int x = 555; x < 800; ++x) red += Near(hurtShot.At(x, y), 0xFF0000, 40) ? 1 : 0;
    }
    EXPECT_GT(red, 40) << "the text in the frame";

    EXPECT_EQ(hurtShot.life, 1);
    ExpectHud(hurtShot, "hurt");
    EXPECT_EQ(restartShot.lives, livesAtMiss - 1);
    ExpectHud(restartShot, "after the miss");

    // The pause menu's panel over the stage: its cell at (170, 80); the same spot in play is the stage.
    ASSERT_EQ(pauseShot.image.width, 800);
    EXPECT_TRUE(Near(pauseShot.At(190, 110), Hud(20, 130))) << std::hex << pauseShot.At(190, 110);
    EXPECT_FALSE(Near(hurtShot.At(190, 110), Hud(20, 130)));
    ExpectHud(pauseShot, "paused");

    // The last life: she runs into the gap again (from just before it) and the game over follows.
    // MAGIC skips its logo, DOWN picks "continue" and MAGIC takes it; the game goes to the title.
    player.lives = 0;
    player.SetPosition(1000, 480);
    int overFrame = -1, leaveFrame = -1, titleFrame = -1;
    HudFrame overShot;
    for (int frame = restartFrame + 31; frame < restartFrame + 500 && titleFrame < 0; ++frame) {
        ASSERT_TRUE(Vela::MessageLoop(false)) << frame;
        ASSERT_EQ(plat::win::FramesStarted(), static_cast<uint64_t>(frame) + 1)
            << "frames as the script counts them";
        GameFrame();
        if (overFrame < 0 && stagePlay.gameOver) {
            overFrame = frame;
            EXPECT_EQ(player.lives, -1);
            const std::string keys = std::to_string(frame + 1) + "\n" + std::to_string(frame + 3) + " 44\n" +
                                     std::to_string(frame + 4) + "\n" + std::to_string(frame + 8) + " 208\n" +
                                     std::to_string(frame + 9) + "\n" + std::to_string(frame + 12) + " 44\n" +
                                     std::to_string(frame + 13) + "\n";
            plat::input::InputScript script;
            std::string error;
            ASSERT_TRUE(script.Parse(keys, &error)) << error;
            plat::input::SetScript(script);
        }
        if (overFrame >= 0 && frame == overFrame + 10) {
            EXPECT_EQ(stagePlay.gameOverState, 1) << "MAGIC skipped the logo";
            EXPECT_EQ(stagePlay.gameOverCursor, 0) << "DOWN moved to continue";
            overShot = Shot("stageplay_demo_gameover.png");
        }
        if (leaveFrame < 0 && stagePlay.gameOverState == 2) {
            leaveFrame = frame;
            EXPECT_EQ(wipeMode, kWipeFadeOut) << "the leaving state's wipe starts with it";
        }
        if (sceneId == 0) titleFrame = frame;
    }
    ASSERT_GE(overFrame, 0) << "the game over after the last life";
    ASSERT_GE(leaveFrame, 0) << "the choice was taken";
    ASSERT_GE(titleFrame, 0) << "the game went to the title";
    EXPECT_EQ(leaveFrame, overFrame + 12);
    // 61 frames of the leaving state, then 61 of the exit to the title.
    EXPECT_EQ(titleFrame - leaveFrame, 121);
    EXPECT_EQ(stagePlay.toTitle, 1);

    // The game-over panel (slot 31) over the backdrop, at (397, 307) from its cell at (536, 651).
    ASSERT_EQ(overShot.image.width, 800);
    EXPECT_TRUE(Near(overShot.At(410, 320), GameOver(549, 664))) << std::hex << overShot.At(410, 320);

    // The pause menu (with its magic explanation) and the game over draw from sheets decoded on their
    // first draw: the frames are the stored ones, pixel for pixel.
    for (const auto& [shot, golden] : {std::pair{&pauseShot, "tests/game/core/data/stageplay_pause.png"},
                                       std::pair{&overShot, "tests/game/core/data/stageplay_gameover.png"}}) {
        plat::png::ArgbImage frame;
        ASSERT_TRUE(plat::png::ReadPngFile(shot->path.c_str(), &frame)) << shot->path;
        EXPECT_TRUE(testsupport::GoldenImage(golden).Matches(frame));
    }
}

}  // namespace

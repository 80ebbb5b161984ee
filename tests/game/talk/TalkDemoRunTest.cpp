// Stages 3-1 and 6-7 of the demo game played headless through the program's own frame, with the demo
// data's talk events: the desert monologue starts as she lands in 3-1, its window, plate, portrait and
// text show in the frames read back as PNG, MAGIC advances it and JUMP hides the window; then, at the
// moon tower (6-7), she takes the door at the top of its climb into the room of the moon arrival, whose
// talk ends the stage: the slot file holds world 7, the tower cleared and the monologue seen, and the
// world map opens on world 7. The frames are left beside the test as "talk_demo_*.png" for a person to
// look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/talk/cTalkSystem.h"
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

struct Frame {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0x00FFFFFFu;
    }
};

// The pixels of a rectangle in which two frames differ.
int DiffersIn(const Frame& a, const Frame& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
    }
    return n;
}

class TalkDemoRun : public testsupport::ProgramFrames {
  protected:
    TalkDemoRun() : ProgramFrames(OnMiss::kFail) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
        plat::input::ClearScript();  // the keys come from Step from here on
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
        talkSystem = cTalkSystem{};
    }

    // One press: down for a frame, then up.
    void Press(uint16_t button) {
        Step(button);
        Step();
    }

    Frame Shot(const std::string& name) {
        Frame f;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &f.bytes, &f.image)) << path;
        return f;
    }
};

TEST_F(TalkDemoRun, DesertMonologueThenTheMoonArrivalEndsTheStage) {
    testsupport::StageHarness fresh;  // stage play's globals as at a fresh start
    LoadStageSprites();
    worldMap.LoadSprites();  // the talk window's sheet comes with the world map's
    player.lives = 999;
    areaInfo.world = 3;
    areaInfo.stage = 1;
    stagePlay.StartStage();
    sceneId = 5;
    ASSERT_EQ(areaInfo.area, 1);

    // The monologue starts on the frame she stands on the ground, and holds play.
    ASSERT_TRUE(StepUntil(0, 120, [] { return stagePlay.talkMode != 0; }));
    EXPECT_EQ(player.onGround, 1);
    EXPECT_EQ(stagePlay.eventLock, 1);
    const float heldX = player.lastX;
    ASSERT_TRUE(StepUntil(0, 60, [] { return talkSystem.windowFade == 20 && talkSystem.faceFade[0] == 10; }));
    EXPECT_EQ(talkSystem.lineIndex, 1);
    const Frame first = Shot("talk_demo_line1.png");
    Press(kButtonMagic);
    EXPECT_EQ(talkSystem.lineIndex, 2) << "MAGIC advances one line";
    ASSERT_TRUE(StepUntil(0, 30, [] { return talkSystem.faceFade[0] == 10; }));
    const Frame second = Shot("talk_demo_line2.png");
    Press(kButtonJump);
    EXPECT_EQ(talkSystem.hidden, 1);
    Step();
    const Frame hidden = Shot("talk_demo_hidden.png");
    Press(kButtonJump);
    EXPECT_EQ(talkSystem.hidden, 0);
    EXPECT_EQ(player.lastX, heldX) << "play is held during the talk";

    // The window (its lower right, clear of portrait and text), the plate, the portrait above the
    // window (below the HUD, whose icons go on turning behind the portrait's clear ground) and the
    // text of the line (right of the portrait, in the first row).
    EXPECT_GT(DiffersIn(first, hidden, 600, 540, 150, 40), 3000) << "the window";
    EXPECT_GT(DiffersIn(first, hidden, 40, 381, 118, 27), 1000) << "the plate";
    EXPECT_EQ(DiffersIn(second, hidden, 60, 130, 280, 210), 0) << "hiding keeps the portrait";
    EXPECT_GT(DiffersIn(first, second, 60, 130, 280, 210), 300) << "another face on line 2";
    EXPECT_GT(DiffersIn(first, second, 370, 440, 180, 26), 50) << "the two lines' texts";

    // The rest of the monologue; its end sets the seen flag and lets her go.
    ASSERT_TRUE(StepUntil(kButtonChangeF, 60, [] { return stagePlay.talkMode == 0; }));
    Step();
    EXPECT_EQ(gameData.eventSeen[1], 1);
    EXPECT_EQ(stagePlay.eventLock, 0);

    // The moon tower, entered as the world map enters a stage; the door of its first area is set
    // beside her, as a player who climbed to it stands, and she presses UP.
    areaInfo.world = 6;
    areaInfo.stage = 7;
    areaInfo.area = 1;
    stagePlay.StartStage();
    ASSERT_EQ(areaInfo.area, 1);
    Step();
    const cEnemyObjectBase* door = nullptr;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o != nullptr && o->kind == 220) door = o;
    }
    ASSERT_NE(door, nullptr) << "the tower's door to its top";
    player.SetPosition(static_cast<int32_t>(door->x), static_cast<int32_t>(door->y) - 20);
    ASSERT_TRUE(StepUntil(0, 120, [] { return player.onGround == 1 && player.vx == 0.0f; }));
    for (int i = 0; i < 20 && stagePlay.enterDoor == 0 && areaInfo.area == 1 && !HasFatalFailure(); ++i) {
        Press(kButtonUp);
    }
    ASSERT_TRUE(StepUntil(0, 200, [] { return areaInfo.area == 2; }))
        << "through the tower's door at " << door->x << ", from " << player.lastX << ", " << player.lastY;

    // The moon arrival plays when she lands in the room, and ends the stage.
    ASSERT_TRUE(StepUntil(0, 200, [] { return stagePlay.talkMode != 0; }));
    ASSERT_TRUE(StepUntil(0, 60, [] { return talkSystem.windowFade == 20; }));
    Shot("talk_demo_moon.png");
    ASSERT_TRUE(StepUntil(kButtonChangeF, 60, [] { return stagePlay.toWorldMap != 0; }));
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(6, 7)], 1);
    EXPECT_EQ(worldMap.currentWorld, 7);

    std::ifstream save(GetSaveFolder() + "save00.dat");
    ASSERT_TRUE(save) << GetSaveFolder();
    std::vector<std::string> lines;
    for (std::string line; std::getline(save, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 100u);
    EXPECT_EQ(lines[0], "7") << "world 7";
    EXPECT_EQ(lines[1], "0 0") << "the cursor";
    EXPECT_EQ(lines[6 + cGameData::StageIndex(6, 7)], "1 0 0") << "6-7 cleared";
    EXPECT_EQ(lines[6 + 90 + 1], "1") << "the desert monologue seen";

    ASSERT_TRUE(StepUntil(0, 120, [] { return sceneId == 3; })) << "on to the world map";
    EXPECT_EQ(worldMap.currentWorld, 7);
    for (int i = 0; i < 40; ++i) Step();
    Shot("talk_demo_worldmap.png");
    EXPECT_EQ(worldMap.currentWorld, 7);
}

}  // namespace

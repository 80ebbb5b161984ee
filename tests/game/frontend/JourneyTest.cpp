// The demo world's journey through the program's own frame, from the title to the second stage: the
// engine's window, device and frame loop on a virtual clock, the game's resources loaded as at start-up,
// and the keys of a player. The title's start comes from an NURIHA_INPUT script read by the input
// layer as the program reads it; from the stage on the keys are chosen frame by frame from what the
// screen shows (where the heroine is, whether the map's cursor is moving) and set through the input
// layer's scripted keyboard, so they reach the game through the key map like real keys. Stage 1-1 is
// played to its goal (coins, the checkpoint, the door into area 2, the goal), the clear saves the slot
// and leads to the world map with the path beyond 1-1 open, the cursor goes down it and stage 1-2
// starts. The last frame of each milestone is left beside the test as "journey_*.png" for a person to
// look at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/SaveFolder.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/gpu/Device.h"
#include "platform/gpu/PngIO.h"
#include "platform/input/Input.h"
#include "platform/input/PadSource.h"
#include "platform/win/Clock.h"
#include "platform/win/Window.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/StageHarness.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/gamehost/PressedScript.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr float JourneyCell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }
constexpr int32_t Node(int32_t column, int32_t row) { return row * kWorldMapColumns + column; }

using gamehost::kTitleDecideFrame;

// A frame written by the device and read back from its PNG file.
struct Frame {
    std::vector<uint8_t> bytes;
    plat::gpu::RasterImage image{};
    uint32_t At(int x, int y) const {
        uint32_t v = 0;
        std::memcpy(&v, image.bits + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * 4, 4);
        return v & 0x00FFFFFFu;
    }
};

// The share of pixels in which two frames differ.
double JourneyDiffers(const Frame& a, const Frame& b) {
    if (a.image.width != b.image.width || a.image.height != b.image.height || a.image.width == 0) return 0.0;
    size_t differ = 0;
    for (int y = 0; y < static_cast<int>(a.image.height); ++y) {
        for (int x = 0; x < static_cast<int>(a.image.width); ++x) differ += a.At(x, y) != b.At(x, y);
    }
    return static_cast<double>(differ) / (static_cast<double>(a.image.width) * a.image.height);
}

class Journey : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        // The demo data set, shared with the other tests that play the demo.
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));

        // The title's start: MAGIC (decide) held for two frames on the start item.
        const std::string script = dir_ / "input.txt";
        script_ = gamehost::TitleStartScript();
        std::ofstream(script) << script_;
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }

    // The keys of the logical buttons through the game's key map, held from the next frame on; each
    // change is written down as a line of a script the program can read.
    void Hold(uint16_t buttons) {
        const std::string line = gamehost::ScriptLine(static_cast<uint64_t>(frame_), buttons);
        gamehost::HoldButtons(buttons);
        if (buttons != held_ || !holding_) {
            // A later change in the same frame replaces the line of that frame.
            if (lineFrame_ == frame_) script_.erase(script_.rfind('\n', script_.size() - 2) + 1);
            script_ += line;
            lineFrame_ = frame_;
        }
        held_ = buttons;
        holding_ = true;
    }

    // The scenes the run has passed through, in order.
    void AfterFrame() override {
        if (scenes_.empty() || scenes_.back() != sceneId) scenes_.push_back(sceneId);
    }

    // The back buffer after the frame, through the device's PNG writer.
    Frame Shot(const std::string& name) {
        Frame f;
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str()));
        EXPECT_TRUE(plat::gpu::PngIO::Read(path.c_str(), &f.bytes, &f.image)) << path;
        return f;
    }

    std::vector<int32_t> scenes_;
    std::string script_;  // the keys of the run so far, as an input script
    uint16_t held_ = 0;
    bool holding_ = false;
    int lineFrame_ = -1;  // the frame of the script's last line written by Hold
};

TEST_F(Journey, FromTheTitleOverStageOneOneAndTheWorldMapIntoStageOneTwo) {
    // The title, as start-up leaves it, until the script's decision.
    ASSERT_EQ(sceneId, 0);
    Frame title;
    while (!HasFatalFailure() && frame_ < kTitleDecideFrame) {
        RunFrame();
        ASSERT_EQ(sceneId, 0) << "frame " << frame_;
    }
    title = Shot("journey_title.png");
    // The start's 64 frames, then the stage.
    while (!HasFatalFailure() && sceneId == 0 && frame_ < kTitleDecideFrame + 100) RunFrame();
    ASSERT_EQ(sceneId, 5) << "the title's start leads into stage play";
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 1);
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 1)], 0) << "a new game";
    const fs::path slotFile = fs::path(GetSaveFolder()) / "save00.dat";
    ASSERT_EQ(slotFile.string().rfind(dir_ / "home", 0), 0u) << slotFile;
    EXPECT_FALSE(fs::exists(slotFile));

    // From here on a player's keys, frame by frame.
    plat::input::ClearScript();
    Hold(0);
    gamehost::StageOnePlayer one;
    int32_t doorFrame = -1, areaTwoFrame = -1, clearFrame = -1, mapFrame = -1;
    bool checkpoint = false;
    Frame stageStart, areaTwo, clear;
    const int stageFrame = frame_;
    while (!HasFatalFailure() && sceneId == 5 && frame_ < stageFrame + 2500) {
        Hold(one.Buttons());
        RunFrame();
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame_;
        if (frame_ == stageFrame + 40) stageStart = Shot("journey_stage1_1.png");
        if (!checkpoint && gameData.checkpoint.set) {
            checkpoint = true;
            EXPECT_EQ(gameData.checkpoint.x, JourneyCell(mkdata::kDemoCheckpointColumn));
            EXPECT_EQ(gameData.checkpoint.area, 1);
            EXPECT_EQ(doorFrame, -1) << "the checkpoint lies before the door";
        }
        if (doorFrame < 0 && stagePlay.enterDoor) doorFrame = frame_;
        if (areaTwoFrame < 0 && areaInfo.area == 2) areaTwoFrame = frame_;
        if (areaTwoFrame >= 0 && frame_ == areaTwoFrame + 40) areaTwo = Shot("journey_area2.png");
        if (clearFrame < 0 && stagePlay.stageClear) clearFrame = frame_;
        // The banner across the screen.
        if (clearFrame >= 0 && stagePlay.clearState == 1 && stagePlay.clearTimer == 50)
            clear = Shot("journey_clear.png");
    }
    ASSERT_EQ(sceneId, 3) << "the stage clear leads to the world map";
    mapFrame = frame_;
    EXPECT_TRUE(checkpoint) << "she passed the checkpoint";
    ASSERT_GE(doorFrame, 0) << "through the door";
    ASSERT_GE(areaTwoFrame, 0);
    ASSERT_GE(clearFrame, 0) << "the goal in area 2";
    // The coins, the extra life and the heart on the way, and the checkpoint (gone with the clear).
    EXPECT_EQ(player.money, 100 + 6 * 5);
    EXPECT_EQ(player.life, 2);
    EXPECT_EQ(gameData.checkpoint.set, 0) << "the clear forgets the checkpoint";

    // The clear saved the slot: 1-1 cleared (line 8: stage index 1's clear, secret and shard flags).
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 1)], 1);
    ASSERT_TRUE(fs::exists(slotFile)) << "the clear saves the slot";
    {
        std::ifstream in(slotFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_GT(lines.size(), 8u);
        EXPECT_EQ(lines[0], "1") << "world 1";
        EXPECT_EQ(lines[7], "1 0 1") << "stage 1-1 cleared, its moon shard taken over the gap";
        EXPECT_EQ(lines[8], "0 0 0") << "stage 1-2 not yet";
    }

    // The map: the clear's banner, and the path below 1-1 and stage 1-2's node appear.
    EXPECT_GT(worldMap.clearBanner, 0);
    EXPECT_EQ(worldMap.currentWorld, 1);
    EXPECT_EQ(worldMap.nodes[Node(2, 0)].stageNumber, 1);
    EXPECT_EQ(worldMap.nodes[Node(2, 2)].stageNumber, 2);
    EXPECT_TRUE(worldMap.nodes[Node(2, 1)].appearing || worldMap.nodes[Node(2, 1)].shown);
    EXPECT_TRUE(worldMap.nodes[Node(2, 2)].appearing || worldMap.nodes[Node(2, 2)].shown);
    Frame map;
    while (!HasFatalFailure() && sceneId == 3 && frame_ < mapFrame + 60) {
        Hold(0);
        RunFrame();
    }
    map = Shot("journey_worldmap.png");
    ASSERT_EQ(sceneId, 3);

    // Along the top row to 1-1 and down the new path to 1-2; MAGIC enters it.
    int32_t enterFrame = -1;
    while (!HasFatalFailure() && sceneId == 3 && frame_ < mapFrame + 600) {
        Hold(gamehost::MapButtons(frame_));
        RunFrame();
        if (enterFrame < 0 && worldMap.entering) {
            enterFrame = frame_;
            EXPECT_EQ(worldMap.cursorColumn, 2);
            EXPECT_EQ(worldMap.cursorRow, 2);
            EXPECT_EQ(worldMap.selectedStage, 2);
        }
    }
    ASSERT_GE(enterFrame, 0) << "the cursor reached 1-2 and entered it";
    ASSERT_EQ(sceneId, 5) << "stage 1-2 started";
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 2);
    EXPECT_EQ(areaInfo.area, 1);

    // Stage 1-2's first area as the demo data lays it out, and the heroine on its ground.
    const mkdata::DemoArea& area = mkdata::DemoStages()[1].areas[0];
    EXPECT_EQ(mapBase.width, area.width * 40);
    EXPECT_EQ(mapBase.height, area.height * 40);
    const int secondStage = frame_;
    Hold(0);
    while (!HasFatalFailure() && frame_ < secondStage + 30) RunFrame();
    EXPECT_EQ(player.onGround, 1);
    const mkdata::CellPoint start = mkdata::DemoAreaStart(area);
    EXPECT_NEAR(player.x, JourneyCell(start.x), 40.0f);
    const float startX = player.x;
    Hold(kButtonRight);
    while (!HasFatalFailure() && frame_ < secondStage + 60) RunFrame();
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_GT(player.x, startX + 50.0f) << "she runs in stage 1-2";
    const Frame second = Shot("journey_stage1_2.png");

    EXPECT_EQ(scenes_, (std::vector<int32_t>{0, 5, 3, 5}));
    // Each milestone shows a different screen.
    const std::vector<std::pair<const char*, const Frame*>> shots = {
        {"title", &title}, {"1-1", &stageStart}, {"area 2", &areaTwo},
        {"clear", &clear}, {"map", &map},        {"1-2", &second}};
    for (const auto& [name, f] : shots) ASSERT_EQ(f->image.width, 800) << name;
    for (size_t i = 0; i + 1 < shots.size(); ++i) {
        EXPECT_GT(JourneyDiffers(*shots[i].second, *shots[i + 1].second), 0.15)
            << shots[i].first << " and " << shots[i + 1].first;
    }

    // The same keys as a script for the real program, left beside the pictures: run headless for as
    // many frames over the same data, it saves the same slot and ends on the same screen of stage 1-2.
    const std::string replay = (program_.Saved() / "journey_input.txt").string();
    std::ofstream(replay) << script_;
    std::printf("journey: %d frames\n", frame_);
    ASSERT_TRUE(testsupport::PlaceProgram(dir_.Path().string())) << "the build has the program";
    const auto run =
        testsupport::RunProgram((dir_.Path() / "nuriha").string(), {},
                                testsupport::HeadlessEnv(dir_.Path().string(), "home_program",
                                                         {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                          {"NURIHA_FRAMES", std::to_string(frame_)},
                                                          {"NURIHA_INPUT", replay},
                                                          {"NURIHA_SCREENSHOT", dir_ / "program.png"}}));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const fs::path programSlot = dir_ / "home_program" / fs::relative(slotFile, dir_ / "home");
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(fs::exists(programSlot)) << programSlot;
    EXPECT_EQ(read(programSlot), read(slotFile)) << "the program's clear saved the same slot";
    Frame program;
    ASSERT_TRUE(plat::gpu::PngIO::Read((dir_ / "program.png").c_str(), &program.bytes, &program.image));
    EXPECT_LT(JourneyDiffers(program, second), 0.02) << "the program's last frame is stage 1-2's";
    // The same keys on the same frames make the same game: not a pixel apart.
    EXPECT_EQ(JourneyDiffers(program, second), 0.0)
        << "the program's last frame is the test's, pixel for pixel";
}

}  // namespace

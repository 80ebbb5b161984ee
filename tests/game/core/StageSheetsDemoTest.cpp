// The stage objects' sheets through the program's own frame on the demo data set and the journey's
// keys: stage 1-1's start decodes those of its rabbits, items, signs and goal and leaves the other
// worlds' waiting; playing 1-1 to its goal decodes none of them; stage 1-2's start adds the desert
// snake's, and its play again decodes none.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/StageSheets.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"

namespace {

using StageSheets::Slot;
using StageSheets::SlotSet;

// The stage-object sheets whose images still wait.
SlotSet Waiting() {
    SlotSet set = 0;
    for (int32_t s = 0; s < 64; ++s) {
        if ((StageSheets::ObjectSheets() & Slot(s)) != 0 && SpriteWaiting(s)) set |= Slot(s);
    }
    return set;
}

class StageSheetsDemo : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
        program_.SkipUnseenFrames();  // the sheets drawn from are seen at the draws, not in pixels
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }
};

TEST_F(StageSheetsDemo, AStageStartDecodesTheSheetsItsObjectsNeedAndPlayDecodesNone) {
    const SlotSet all = StageSheets::ObjectSheets();
    // The title until its start: the frame that starts the game loads the stage sheets, then starts
    // stage 1-1.
    while (sceneId == 0 && frame_ < gamehost::kTitleDecideFrame + 100 && !HasFatalFailure()) RunFrame();
    ASSERT_EQ(sceneId, 5) << "the title's start leads into stage 1-1";
    plat::input::ClearScript();

    // 1-1: rabbits (usagi), items, signs, the checkpoint and the goal's pole (commonobj), the goal's
    // gate (frontobj), the ice block a rabbit turns into under the ice shot (commonenemy01), and the
    // gauges of the mid-bosses a talk event makes (the first stage's monologue stands in 1-1).
    const SlotSet oneOne = Slot(12) | Slot(13) | Slot(22) | Slot(23) | Slot(29);
    EXPECT_EQ(Waiting(), all & ~oneOne);
    gamehost::StageOnePlayer one;
    while (sceneId == 5 && frame_ < 3000 && !HasFatalFailure()) {
        Step(one.Buttons());
        ASSERT_EQ(Waiting(), all & ~oneOne) << "frame " << frame_ << ", area " << areaInfo.area;
    }
    ASSERT_EQ(sceneId, 3) << "1-1 played to its goal leads to the world map";

    // The map, and into 1-2: the snake (sabakuenemy) joins; the field enemies share the ice block's
    // sheet.
    const int mapStart = frame_;
    while (sceneId == 3 && frame_ < mapStart + 800 && !HasFatalFailure()) {
        Step(frame_ - mapStart < 60 ? 0 : gamehost::MapButtons(frame_));
    }
    ASSERT_EQ(sceneId, 5);
    ASSERT_EQ(areaInfo.stage, 2);
    const SlotSet oneTwo = oneOne | Slot(16);
    EXPECT_EQ(Waiting(), all & ~oneTwo);
    for (int i = 0; i < 600 && sceneId == 5 && !HasFatalFailure(); ++i) {
        Step(i % 50 >= 30 ? kButtonRight | kButtonJump : kButtonRight);
        ASSERT_EQ(Waiting(), all & ~oneTwo) << "frame " << frame_ << ", area " << areaInfo.area;
    }
}

TEST_F(StageSheetsDemo, AStagesNeedsComeFromTheObjectFilesOfAllItsAreas) {
    // 1-2's three areas together.
    const SlotSet oneTwo = StageSheets::StageNeeds(1, 2).Sheets();
    EXPECT_EQ(oneTwo, Slot(12) | Slot(13) | Slot(16) | Slot(22) | Slot(23));
    // 1-4 (the lake and the snow) and 1-6 (the castle, its sheep and its bosses).
    EXPECT_EQ(StageSheets::StageNeeds(1, 4).Sheets() & (Slot(17) | Slot(19) | Slot(49)),
              Slot(17) | Slot(19) | Slot(49));
    EXPECT_EQ(StageSheets::StageNeeds(1, 6).Sheets() & (Slot(18) | Slot(20)), Slot(18) | Slot(20));
    // A stage without a root or object files needs nothing.
    EXPECT_EQ(StageSheets::StageNeeds(9, 1).Sheets(), 0u);
}

}  // namespace

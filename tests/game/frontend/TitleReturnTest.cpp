// Back at the title from a stage whose view had scrolled: a quit from the pause menu of stage 1-1,
// through the program's own frame and the demo data, keys through the input layer. The stage's release
// puts the game camera back at the origin and the effect ring at its start, so the title's cursor
// sparks rise where a fresh start shows them, at the item the cursor moved to.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/GameInput.h"
#include "game/core/Scene.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/cTitle.h"
#include "platform/input/Input.h"
#include "tests/support/ProgramFrames.h"

namespace {

constexpr int32_t kSparkKind = 28;

class TitleReturn : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    }
    void TearDown() override {
        program_.Stop();
        gameData = cGameData{};
    }

    // One press: two frames down, two up.
    void Tap(uint16_t button) {
        for (uint16_t held : {button, button, uint16_t{0}, uint16_t{0}}) Step(held);
    }
};

TEST_F(TitleReturn, SparksRiseAtTheCursorAfterAQuitFromAScrolledStage) {
    ASSERT_TRUE(StepUntil(0, 400, [] { return sceneId == 5; })) << "the title's start leads into 1-1";
    plat::input::ClearScript();  // from here on the test's keys
    ASSERT_TRUE(StepUntil(kButtonRight, 600, [] { return gameCamera.x >= 300.0f; }))
        << "the view scrolls: " << gameCamera.x << " " << player.x << " " << player.y;
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonMenu));
    ASSERT_EQ(stagePlay.pauseOpen, 1);
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonDown));
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonDown));
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonMagic));  // QUIT TO TITLE
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonMagic));  // YES
    ASSERT_EQ(stagePlay.toTitle, 1);
    ASSERT_TRUE(StepUntil(0, 200, [] { return sceneId == 0; })) << "the quit leads to the title";
    EXPECT_EQ(objectManager.effectIndex, 0);
    EXPECT_EQ(gameCamera.x, 0.0f);
    EXPECT_EQ(gameCamera.y, 0.0f);

    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(titleScreen.menuCursor, cTitle::kItemStart);
    ASSERT_NO_FATAL_FAILURE(Tap(kButtonUp));
    ASSERT_EQ(titleScreen.menuCursor, cTitle::kItemOptions);
    // The options bar's sparks start on a line at y 313, from 90 left to 70 right of x 398, and rise.
    int sparks = 0;
    for (const cEffectObjectBase* e : objectManager.effects) {
        if (!e->active || e->kind != kSparkKind) continue;
        ++sparks;
        const float screenX = e->x - gameCamera.x;
        const float screenY = e->y - gameCamera.y;
        EXPECT_GE(screenX, 398.0f - 90.0f - 8.0f);
        EXPECT_LE(screenX, 398.0f + 70.0f + 8.0f);
        EXPECT_GE(screenY, 313.0f - 60.0f);
        EXPECT_LE(screenY, 313.0f + 8.0f);
    }
    EXPECT_EQ(sparks, 14);
}

}  // namespace

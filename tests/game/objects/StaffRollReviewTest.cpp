// The staff roll's results left with MAGIC or JUMP: a second press (of either) during the exit to the
// title neither saves the slot again nor starts the wipe over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/Wipe.h"
#include "game/core/cEventImages.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "tests/game/objects/GoalsWorld.h"
#include "tests/support/TempDir.h"

namespace {

// Points XDG_DATA_HOME at a temporary folder so the slot file is written there. TearDown puts the
// old value back.
class StaffRollLeave : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        eventImages = cEventImages{};
        stageServices.queueText = [](int32_t, const char*, int32_t, int32_t, uint32_t) {};
        stageServices.stopMusic = [] {};
        // An unset variable is saved as an empty string, so TearDown unsets it rather than setting
        // it to empty.
        const char* home = std::getenv("XDG_DATA_HOME");
        saved_ = home != nullptr ? home : "";
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        // This must run after setenv, so the save folder and slotFile_ resolve inside the
        // temporary folder.
        CreateSaveFolders();
        slotFile_ = GetSaveFolder() + "save00.dat";
        gameData.currentSlot = 0;
    }
    void TearDown() override {
        if (saved_.empty()) {
            unsetenv("XDG_DATA_HOME");
        } else {
            setenv("XDG_DATA_HOME", saved_.c_str(), 1);
        }
        eventImages = cEventImages{};
        GoalsWorld::TearDown();
    }
    // Holds the given buttons for one draw-and-update frame only, then clears them, so later
    // frames see no press.
    static void Frame(cEnemyObjectBase* o, uint16_t pressed = 0) {
        pressedButtons = pressed;
        o->DrawFrame();
        o->Update();
        pressedButtons = 0;
    }

    testsupport::TempDir dir_;
    std::string saved_;
    std::string slotFile_;
};

TEST_F(StaffRollLeave, ASecondPressDuringTheExitSavesNothingAndKeepsTheWipe) {
    // Each pair is a first press and a second press: MAGIC then MAGIC, MAGIC then JUMP, and JUMP
    // then both.
    const uint16_t keys[][2] = {
        {kButtonMagic, kButtonMagic}, {kButtonMagic, kButtonJump}, {kButtonJump, kButtonMagic | kButtonJump}};
    for (const auto& k : keys) {
        SCOPED_TRACE(testing::Message() << k[0] << " then " << k[1]);
        // Resets the objects, the exit flag, the wipe and the slot file, so each pair starts from
        // a fresh staff roll.
        objectManager.DeleteAll();
        stagePlay.toTitle = 0;
        wipeMode = -1;
        std::filesystem::remove(slotFile_);
        cEnemyObjectBase* o = Make(StaffRollEnd::kKind, 400.0f, 300.0f);
        for (int i = 0; i < 440; ++i) Frame(o);
        ASSERT_GE(o->frame, StaffRollEnd::kResultsFrame) << "the results show";
        ASSERT_FALSE(std::filesystem::exists(slotFile_));

        Frame(o, k[0]);
        ASSERT_TRUE(std::filesystem::exists(slotFile_)) << "the first press saves";
        ASSERT_EQ(stagePlay.toTitle, 1);
        ASSERT_EQ(wipeMode, kWipeSecondPicture);
        // Removing the saved file means any second save shows up as the file reappearing.
        std::filesystem::remove(slotFile_);
        // The exit runs: stage play's wipe has moved on by some frames.
        for (int i = 0; i < 20; ++i) {
            Frame(o);
            // The test advances the wipe counter by hand, 20 in all, so a restarted wipe would
            // show as a changed count.
            ++wipeCounter;
        }
        const int32_t counter = wipeCounter;
        // A known alpha lets a restarted wipe show as a changed value.
        wipeAlpha = 100;

        Frame(o, k[1]);
        // The second key is held for six frames in all.
        for (int i = 0; i < 5; ++i) Frame(o, k[1]);
        EXPECT_FALSE(std::filesystem::exists(slotFile_)) << "saved once";
        EXPECT_EQ(wipeCounter, counter) << "the wipe runs once";
        EXPECT_EQ(wipeAlpha, 100);
        EXPECT_EQ(wipeMode, kWipeSecondPicture);
        EXPECT_EQ(stagePlay.toTitle, 1);
        EXPECT_EQ(o->frame, StaffRollEnd::kResultsFrame + 27) << "the results stay on screen";
    }
}

}  // namespace

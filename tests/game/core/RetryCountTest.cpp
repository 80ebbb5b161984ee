// The retries chosen in the pause menu, counted in the slot's retry counter, through the program's own
// frame on the demo data from an empty save: the count the clear of 1-1 writes into the slot, and the
// count the normal clear judges achievements 32 (at most 20 retries) and 40 (at most 10) by.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/bosses/Boss_Hina02.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/FileLines.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr int32_t kWorldMapScene = 3;

class RetryRun : public testsupport::BossArenaRun {
  protected:
    // The title's start (the fixture's script) into stage 1-1, and its first frames.
    void StartOneOne() {
        for (int i = 0; i < 400 && !HasFatalFailure() && sceneId != kStagePlayScene; ++i) Step();
        ASSERT_EQ(sceneId, kStagePlayScene) << "the title's start leads into stage play";
        plat::input::ClearScript();
        for (int i = 0; i < 30; ++i) Step();
        ASSERT_EQ(areaInfo.world, 1);
        ASSERT_EQ(areaInfo.stage, 1);
    }

    void RetryFromThePauseMenu() {
        ASSERT_NO_FATAL_FAILURE(BossArenaRun::RetryFromThePauseMenu());
        for (int i = 0; i < 10; ++i) Step();
    }
};

TEST_F(RetryRun, OneRetryFromThePauseMenuIsWrittenAtOneOnesClear) {
    ASSERT_NO_FATAL_FAILURE(StartOneOne());
    ASSERT_NO_FATAL_FAILURE(RetryFromThePauseMenu());
    ASSERT_NO_FATAL_FAILURE(WalkToOneOnesGoal());
    ASSERT_EQ(sceneId, kWorldMapScene) << "the clear leads to the world map";

    const std::vector<std::string> slot = testsupport::FileLines(GetSaveFolder() + "save00.dat");
    ASSERT_EQ(slot.size(), 196u);
    EXPECT_EQ(slot[7].substr(0, 1), "1") << "1-1 cleared";
    EXPECT_EQ(slot[187], "1") << "line 188, the retries";
    EXPECT_EQ(slot[4], "0") << "line 5, the misses: a retry is none";
}

// How many retries are chosen, and what the normal clear then makes of achievements 32 and 40.
struct RetryCase {
    int32_t retries;
    int32_t achievement32;
    int32_t achievement40;
};

class RetryAchievements : public RetryRun, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryAchievements, TheNormalClearJudgesTheRetriesChosen) {
    const RetryCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOneOne());
    for (int32_t i = 0; i < c.retries && !HasFatalFailure(); ++i) {
        SCOPED_TRACE("retry " + std::to_string(i + 1));
        ASSERT_NO_FATAL_FAILURE(RetryFromThePauseMenu());
    }
    // The clear is judged as her defeat begins the normal ending.
    Boss_Hina02* boss = nullptr;
    ASSERT_NO_FATAL_FAILURE(EndTheDarkHinaAtOnce(&boss));
    EXPECT_EQ(gameData.slotMisses, 0);
    EXPECT_EQ(gameData.slotGameOvers, 0);
    EXPECT_EQ(gameData.retryCount, c.retries);
    EXPECT_EQ(achievementStates[32], c.achievement32) << "at most 20 retries";
    EXPECT_EQ(achievementStates[40], c.achievement40) << "at most 10 retries";
}

INSTANTIATE_TEST_SUITE_P(Retries, RetryAchievements,
                         ::testing::Values(RetryCase{10, kAchievementAchieved, kAchievementAchieved},
                                           RetryCase{11, kAchievementAchieved, kAchievementSecret},
                                           RetryCase{20, kAchievementAchieved, kAchievementSecret},
                                           RetryCase{21, kAchievementHint, kAchievementSecret}),
                         [](const auto& info) { return std::to_string(info.param.retries); });

}  // namespace

// A moon shard taken before a way back to the title counts for no later stage, through the program's
// own frame on the demo data from an empty save: in 1-1 she takes the shard and holds it at the
// checkpoint, then quits to the title; Start leads into 1-1 again, she touches its checkpoint without
// the shard and is restarted there (a retry or a lost life), and 1-1's clear records no shard.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/goals/SecretStar.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/FileLines.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"

namespace {

constexpr int32_t kTitle = 0;
constexpr int32_t kWorldMap = 3;

// How the restart at 1-1's checkpoint comes after the second start.
enum class Restart { kRetry, kMiss };

class CheckpointShard : public testsupport::BossArenaRun, public ::testing::WithParamInterface<Restart> {
  protected:
    void UntilScene(int32_t scene, int limit) {
        for (int i = 0; i < limit && !HasFatalFailure() && sceneId != scene; ++i) Step();
        ASSERT_EQ(sceneId, scene);
    }

    // The journey's player through 1-1 from its start until `done`.
    template <typename Done>
    void PlayOneOneUntil(Done done, const char* what) {
        gamehost::StageOnePlayer one;
        for (int i = 0; i < 1500 && !HasFatalFailure() && !done(); ++i) Step(one.Buttons());
        ASSERT_TRUE(done()) << what;
    }

    // Over the checkpoint on into the gap after it, and the restart that follows the miss.
    void LoseALifeInTheGap() {
        for (int i = 0; i < 600 && !HasFatalFailure() && !stagePlay.miss; ++i) Step(kButtonRight);
        ASSERT_EQ(stagePlay.miss, 1) << "she falls into the gap";
        for (int i = 0; i < 200 && !HasFatalFailure() && stagePlay.miss; ++i) Step();
        ASSERT_EQ(stagePlay.miss, 0) << "the stage restarts";
    }
};

TEST_P(CheckpointShard, AShardTakenBeforeAQuitIsNotRecordedAtTheNextClear) {
    // The first start: the checkpoint, the shard over the gap after it, and a retry, whose restart at
    // the checkpoint records the shard held.
    ASSERT_NO_FATAL_FAILURE(UntilScene(kStagePlayScene, 400));
    plat::input::ClearScript();
    ASSERT_NO_FATAL_FAILURE(
        PlayOneOneUntil([] { return gameData.checkpoint.set == 1 && areaInfo.secretStarTaken == 1; },
                        "checkpoint and shard"));
    ASSERT_NO_FATAL_FAILURE(RetryFromThePauseMenu());
    for (int i = 0; i < 60; ++i) Step();
    ASSERT_EQ(gameData.checkpoint.secretStarTaken, 1) << "the checkpoint holds the shard";

    ASSERT_NO_FATAL_FAILURE(QuitToTheTitle());
    ASSERT_NO_FATAL_FAILURE(UntilScene(kTitle, 300));

    // Start: 1-1 again, its checkpoint touched, no shard.
    for (int i = 0; i < 30; ++i) Step();
    Step(kButtonMagic);
    ASSERT_NO_FATAL_FAILURE(UntilScene(kStagePlayScene, 300));
    ASSERT_EQ(areaInfo.world, 1);
    ASSERT_EQ(areaInfo.stage, 1);
    ASSERT_NO_FATAL_FAILURE(PlayOneOneUntil([] { return gameData.checkpoint.set == 1; }, "the checkpoint"));
    ASSERT_EQ(areaInfo.secretStarTaken, 0);
    if (GetParam() == Restart::kRetry) {
        ASSERT_NO_FATAL_FAILURE(RetryFromThePauseMenu());
    } else {
        ASSERT_NO_FATAL_FAILURE(LoseALifeInTheGap());
    }
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_EQ(gameData.checkpoint.set, 1) << "restarted at the checkpoint";
    EXPECT_EQ(areaInfo.secretStarTaken, 0) << "the restart brings back no shard";

    // She leaves the shard where it stands (it is taken out of the area, so that the walk's jump over
    // the gap cannot take it), goes through the door and on to the goal.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == SecretStar::kKind) o->remove = 1;
    }
    ASSERT_NO_FATAL_FAILURE(WalkToOneOnesGoal());
    ASSERT_EQ(sceneId, kWorldMap);
    const std::vector<std::string> slot = testsupport::FileLines(GetSaveFolder() + "save00.dat");
    ASSERT_GT(slot.size(), 7u);
    EXPECT_EQ(slot[7], "1 0 0") << "1-1 cleared, its shard not taken";
}

INSTANTIATE_TEST_SUITE_P(Restarts, CheckpointShard, ::testing::Values(Restart::kRetry, Restart::kMiss),
                         [](const auto& info) { return info.param == Restart::kRetry ? "Retry" : "Miss"; });

}  // namespace

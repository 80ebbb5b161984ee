// Start on the title after each way back to it, played headless through the program's own frame on the
// demo data: the normal ending, Falilina's results, the staff roll's results, a quit from the pause
// menu and a game over. Each run first starts from the title as a fresh program does (stage 1-1, area
// 1) and notes where and how she stands; then it goes into the stage of that way back as the world map
// starts it, goes back to the title that way, and starts again. The second start must be the first one
// over again: the same stage, area and place, no checkpoint, no moon shard counted as taken, the same
// hearts and magic, whatever stage sent her back. The scenes are set up where the way back follows a
// fight (the fights themselves are won by keys in the key-fight tests and the routes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/core/GameInput.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

constexpr int32_t kTitleSceneId = 0;

// Where and how she stands when stage play has begun.
struct StartState {
    int32_t world, stage, area;
    int32_t x, y;
    int32_t checkpointSet, secretStarTaken;
    int32_t life, maxLife, magic, stockMagic, invincible, unhurt, lives;
    bool operator==(const StartState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StartState& s) {
    return out << s.world << "-" << s.stage << " area " << s.area << " at (" << s.x << ", " << s.y
               << "), checkpoint " << s.checkpointSet << ", shard taken " << s.secretStarTaken << ", life "
               << s.life << "/" << s.maxLife << ", magic " << s.magic << "/" << s.stockMagic
               << ", invincible " << s.invincible << ", unhurt " << s.unhurt << ", lives " << s.lives;
}

StartState Now() {
    return {areaInfo.world,
            areaInfo.stage,
            areaInfo.area,
            static_cast<int32_t>(player.lastX),
            static_cast<int32_t>(player.lastY),
            gameData.checkpoint.set,
            areaInfo.secretStarTaken,
            player.life,
            player.maxLife,
            player.magic,
            player.stockMagic,
            player.invincible,
            player.unhurt,
            player.lives};
}

class TitleStart : public BossArenaRun {
  protected:
    // The program starts from the saves of a player who has cleared world 1 and stands on world 2's
    // map with some money, written by the game's own writer: a slot that exists is loaded as it is, so
    // the stage a start begins in comes from the run, not from a new game's reset.
    void SetUp() override {
        setenv("XDG_DATA_HOME", (dir_.Path() / "home").c_str(), 1);
        CreateSaveFolders();
        gameData.NewGame();
        for (int32_t stage = 1; stage <= 6; ++stage)
            gameData.stageCleared[cGameData::StageIndex(1, stage)] = 1;
        gameData.worldOpen[0] = 1;
        worldMap.currentWorld = 2;
        player.money = 345;
        gameData.SaveSlot();
        gameData = cGameData{};
        worldMap = cWorldMap{};
        player = cPlayer{};
        areaInfo = cAreaInfo{};
        for (int32_t& a : achievementStates) a = 0;
        BossArenaRun::SetUp();
    }

    // The title's start of a fresh program (the fixture's script), and a few frames of play after it.
    void FirstStart() {
        ASSERT_NO_FATAL_FAILURE(StartFromTitle(true));
        fresh_ = Now();
        EXPECT_EQ(fresh_.world, 1);
        EXPECT_EQ(fresh_.stage, 1);
        EXPECT_EQ(fresh_.area, 1);
    }

    // Start on the title, then the start wipe into stage play and its first frames.
    void StartFromTitle(bool scripted) {
        if (!scripted) {
            ASSERT_EQ(sceneId, kTitleSceneId);
            for (int i = 0; i < 30; ++i) Step();
            Step(kButtonMagic);
        }
        for (int i = 0; i < 300 && !HasFatalFailure() && sceneId != kStagePlayScene; ++i) Step();
        ASSERT_EQ(sceneId, kStagePlayScene) << "Start leads into stage play";
        plat::input::ClearScript();
        for (int i = 0; i < 5; ++i) Step();
    }

    // Frames until the title comes.
    void UntilTheTitle(int limit) {
        for (int i = 0; i < limit && !HasFatalFailure() && sceneId != kTitleSceneId; ++i) Step();
        ASSERT_EQ(sceneId, kTitleSceneId) << "back at the title";
    }

    // At least 120 frames, on until no talk runs: a talk met is read through (MAGIC every other frame).
    void Settle() {
        auto talking = [] { return stagePlay.talkMode != 0 || stagePlay.eventLock != 0; };
        for (int i = 0; i < 3000 && !HasFatalFailure() && (i < 120 || talking()); ++i) {
            Step(talking() && frame_ % 2 == 0 ? kButtonMagic : 0);
        }
        ASSERT_FALSE(talking());
    }

    // The second start, held against the first.
    void StartsAsAFreshProgram() {
        ASSERT_NO_FATAL_FAILURE(StartFromTitle(false));
        EXPECT_EQ(Now(), fresh_) << "Start after the way back begins as the program's first start did";
    }

    StartState fresh_{};
};

TEST_F(TitleStart, AfterTheNormalEndingBeginsInStageOneOne) {
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    Boss_Hina02* boss = nullptr;
    ASSERT_NO_FATAL_FAILURE(EndTheDarkHinaAtOnce(&boss));
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Hina02::kNormalEnding; }, 8000));
    ASSERT_NO_FATAL_FAILURE(UntilTheTitle(400));
    StartsAsAFreshProgram();
}

TEST_F(TitleStart, AfterFalilinasResultsBeginsInStageOneOne) {
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoFalilinaPlace));
    auto* boss = dynamic_cast<Boss_Falilina*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunWhile([&] { return boss->state != Boss_Falilina::kWaiting; }, 10));
    // Her dark copies are fought by keys elsewhere: here they fall at once and the results come.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= Boss_Falilina::kDarkAsuka && o->kind <= Boss_Falilina::kDarkHina) o->remove = 1;
    }
    ASSERT_TRUE(RunWhile([&] { return boss->state != Boss_Falilina::kResults; }, 10));
    for (int i = 0; i < 60; ++i) Step();
    Press(kButtonMagic);
    ASSERT_NO_FATAL_FAILURE(UntilTheTitle(200));
    StartsAsAFreshProgram();
}

TEST_F(TitleStart, AfterTheStaffRollsResultsBeginsInStageOneOne) {
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    // Along the road into area 2, and through its door into the staff roll.
    ASSERT_NO_FATAL_FAILURE(EnterStage(1, mkdata::kDemoStaffRollStage));
    ASSERT_NO_FATAL_FAILURE(WalkTo({1, mkdata::kDemoStaffRollStage, mkdata::kDemoStaffRollArea - 1}));
    ASSERT_NO_FATAL_FAILURE(TakeDoor(mkdata::kDemoStaffRollDoorColumn, mkdata::kDemoStaffRollArea));
    bool results = false;
    for (int i = 0; i < 1200 && !HasFatalFailure() && !results; ++i) {
        Step();
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == StaffRollEnd::kKind && o->frame >= StaffRollEnd::kResultsFrame) results = true;
        }
    }
    ASSERT_TRUE(results) << "the results come";
    Press(kButtonMagic);
    ASSERT_NO_FATAL_FAILURE(UntilTheTitle(200));
    StartsAsAFreshProgram();
}

TEST_F(TitleStart, AfterAQuitFromThePauseMenuBeginsInStageOneOne) {
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    ASSERT_NO_FATAL_FAILURE(EnterStage(2, 3));
    ASSERT_NO_FATAL_FAILURE(Settle());
    // As taking the stage's moon shard leaves it; quitting does not take it back.
    areaInfo.secretStarTaken = 1;
    ASSERT_NO_FATAL_FAILURE(QuitToTheTitle());
    ASSERT_NO_FATAL_FAILURE(UntilTheTitle(200));
    StartsAsAFreshProgram();
}

TEST_F(TitleStart, AfterAGameOverBeginsInStageOneOne) {
    ASSERT_NO_FATAL_FAILURE(FirstStart());
    ASSERT_NO_FATAL_FAILURE(EnterStage(3, 2));
    ASSERT_NO_FATAL_FAILURE(Settle());
    // Her last life: the pause menu's retry, which costs one, ends the game.
    player.lives = 0;
    Press(kButtonMenu);
    ASSERT_EQ(stagePlay.pauseOpen, 1);
    Press(kButtonDown);
    Press(kButtonMagic);
    ASSERT_EQ(stagePlay.gameOver, 1);
    for (int i = 0; i < 20; ++i) Step();
    Press(kButtonMagic);  // past the picture
    for (int i = 0; i < 5; ++i) Step();
    Press(kButtonMagic);  // the choice
    ASSERT_NO_FATAL_FAILURE(UntilTheTitle(300));
    StartsAsAFreshProgram();
}

}  // namespace

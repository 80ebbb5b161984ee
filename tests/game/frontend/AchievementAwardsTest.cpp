// What earns achievements 45 and 46, which the last entry (47) and the archive room's gallery cells 14
// and 17 wait for: the fall of the last of Falilina's three dark copies ("your strong heart overcame
// the devil"), kept by her results' save; and the first credit picture of the staff roll broken ("the
// devil's staff roll destroyed"). Less earns neither: copies still standing, a picture only struck, the
// staff roll's invisible target broken. With every other entry the two open the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/bosses/Boss_Falilina.h"
#include "game/core/AchievementStates.h"
#include "game/core/EvaluateAchievements.h"
#include "game/core/SaveFolder.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "game/frontend/cArchiveRoom.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRoll02.h"
#include "tests/game/objects/GoalsWorld.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int32_t kDevil = 45;
constexpr int32_t kStaffRoll = 46;
constexpr int32_t kAll = 47;

class Awards : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        eventImages = cEventImages{};
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
        CreateSaveFolders();
    }
    void TearDown() override {
        eventImages = cEventImages{};
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        GoalsWorld::TearDown();
    }

    // Falilina in her arena, her copies released.
    Boss_Falilina* Falilina() {
        auto* boss = new Boss_Falilina;
        boss->SetPosition(600, 500);
        currentBoss = boss;
        stagePlay.bossPresent = 1;
        boss->Update();
        EXPECT_EQ(boss->state, Boss_Falilina::kWaiting);
        return boss;
    }

    // Removes the stage objects of a kind, as the pass that deletes defeated objects does.
    static void Defeat(int32_t kind) {
        auto& list = objectManager.objects;
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->kind == kind) {
                delete *it;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A credit picture in play, drawn once (which gives it its row).
    static cEnemyObjectBase* Picture(int32_t p4) {
        cEnemyObjectBase* o = Make(StaffRoll01::kKind, 1000.0f, 500.0f, 0, 0.0f, 0, p4);
        o->active = 1;
        o->DrawFrame();
        return o;
    }

    // Fire shots on the picture until its points are gone; it breaks on its next update.
    static void ShootDown(cEnemyObjectBase* o) {
        for (int i = 0; i < 400 && o->hp > 0.0f; ++i) {
            objectManager.CreatePlayerBullet(o->x, o->y, cPlayerBullet::kFire, 0, 0, 0);
            o->Step();
            o->Update();
        }
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    }

    testsupport::TempDir home_;
};

TEST_F(Awards, TheLastOfFalilinasCopiesFallingEarnsFortyFiveAndHerResultsSaveIt) {
    Boss_Falilina* boss = Falilina();
    for (int32_t kind : {Boss_Falilina::kDarkHina, Boss_Falilina::kDarkAsuka, Boss_Falilina::kDarkTubaki}) {
        boss->Update();
        EXPECT_EQ(achievementStates[kDevil], kAchievementSecret) << "a copy still stands";
        EXPECT_FALSE(cArchiveRoom::CellOpens(14));
        Defeat(kind);
    }
    boss->Update();
    ASSERT_EQ(boss->state, Boss_Falilina::kResultsShown);
    EXPECT_EQ(achievementStates[kDevil], kAchievementAchieved);
    EXPECT_TRUE(cArchiveRoom::CellOpens(14)) << "the gallery's cell 14 opens";

    // Her results' save writes it into the global file.
    boss->DrawFrame();
    ASSERT_EQ(boss->state, Boss_Falilina::kResults);
    pressedButtons = kButtonMagic;
    boss->DrawFrame();
    ASSERT_EQ(boss->state, Boss_Falilina::kGone);
    std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    gameData.LoadGlobal();
    EXPECT_EQ(achievementStates[kDevil], kAchievementAchieved) << "globalsave.dat";
}

TEST_F(Awards, TheFirstBrokenCreditPictureEarnsFortySix) {
    cEnemyObjectBase* picture = Picture(5);
    // Struck with the staff: its magic knocked out, a point lost, nothing broken.
    PlayerAt(900.0f, 600.0f);
    objectManager.CreatePlayerBullet(930.0f, 600.0f, cPlayerBullet::kStaff, 0, 0, 0);
    picture->Step();
    picture->Update();
    ASSERT_EQ(picture->carriesMagic, 0);
    ASSERT_GT(picture->hp, 0.0f);
    for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    EXPECT_EQ(achievementStates[kStaffRoll], kAchievementSecret) << "struck, not broken";

    ShootDown(picture);
    ASSERT_LE(picture->hp, 0.0f);
    EXPECT_EQ(picture->dieFrame, 1) << "it broke in the last update";
    EXPECT_EQ(achievementStates[kStaffRoll], kAchievementAchieved);

    // A state only rises: the next broken picture leaves it achieved.
    ShootDown(Picture(9));
    EXPECT_EQ(achievementStates[kStaffRoll], kAchievementAchieved);
}

TEST_F(Awards, TheStaffRollsInvisibleTargetBrokenEarnsNothing) {
    cEnemyObjectBase* target = Make(StaffRoll02::kKind, 1000.0f, 500.0f);
    target->active = 1;
    target->Damage(999);
    target->Update();
    ASSERT_GE(target->dieFrame, 1) << "it broke";
    EXPECT_EQ(achievementStates[kStaffRoll], kAchievementSecret);
}

TEST_F(Awards, WithEveryOtherEntryTheTwoOpenTheLast) {
    for (int32_t e = 1; e <= 44; ++e) {
        if (e % 10 != 0) achievementStates[e] = kAchievementAchieved;
    }
    EvaluateAchievements();
    EXPECT_NE(achievementStates[kAll], kAchievementAchieved);

    Boss_Falilina* boss = Falilina();
    for (int32_t kind : {Boss_Falilina::kDarkAsuka, Boss_Falilina::kDarkTubaki, Boss_Falilina::kDarkHina}) {
        Defeat(kind);
    }
    boss->Update();
    EvaluateAchievements();
    EXPECT_NE(achievementStates[kAll], kAchievementAchieved) << "46 still missing";
    EXPECT_FALSE(cArchiveRoom::CellOpens(17));

    ShootDown(Picture(0));
    EvaluateAchievements();
    EXPECT_EQ(achievementStates[kAll], kAchievementAchieved);
    EXPECT_TRUE(cArchiveRoom::CellOpens(17)) << "the gallery's cell 17 opens";
}

}  // namespace

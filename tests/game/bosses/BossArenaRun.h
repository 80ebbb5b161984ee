// The program's own frame, headless on the shared demo data from the title's start, for the boss
// fights of the worlds' boss stages: the way from the stage's start along the road's doors into the
// arena, the talks read with MAGIC, a fight with the staff, the stage-clear sequence up to the world
// map, and the save files read back. Frames looked at are left beside the test as PNG files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "game/app/GameMain.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/objects/items/MagicGet.h"
#include "platform/gpu/Device.h"
#include "platform/input/Input.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"

namespace testsupport {

class BossArenaRun : public testsupport::ProgramFrames {
  protected:
    static constexpr int32_t kStagePlayScene = 5;
    static constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }
    // The stage's entry in the per-stage flags of the game data.
    static constexpr int32_t StageIndex(const mkdata::DemoPlace& p) { return (p.world - 1) * 10 + p.stage; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartAtTitle());
        // The fights check state; a frame looked at is saved, and so drawn, when it is asked for.
        program_.SkipUnseenFrames();
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
        for (int32_t& a : achievementStates) a = 0;
    }

    void Shot(const std::string& name) {
        const std::string path = (program_.Saved() / name).string();
        EXPECT_TRUE(Vela3D::GetDevice()->SaveBackBufferPng(path.c_str())) << path;
    }

    // From the title into stage play, then into stage `world`-`stage` as the world map starts it.
    void EnterStage(int32_t world, int32_t stage) {
        while (!HasFatalFailure() && sceneId != kStagePlayScene && frame_ < gamehost::kTitleDecideFrame + 100) {
            Step();
        }
        ASSERT_EQ(sceneId, kStagePlayScene) << "the title's start leads into stage play";
        plat::input::ClearScript();
        areaInfo.world = world;
        areaInfo.stage = stage;
        stagePlay.StartStage();
        ASSERT_EQ(areaInfo.area, 1);
    }

    // Into the boss's stage as the world map starts it, then from its start along the road: through the
    // road door of each area into the next, up to the arena at `place`.
    void EnterArena(const mkdata::DemoPlace& place) {
        ASSERT_NO_FATAL_FAILURE(EnterStage(place.world, place.stage));
        ASSERT_NO_FATAL_FAILURE(WalkTo(place));
    }

    // From this area of the stage along the road's doors to the area of `place`.
    void WalkTo(const mkdata::DemoPlace& place) {
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(place.world, place.stage);
        ASSERT_NE(stage, nullptr) << place.world << "-" << place.stage;
        while (!HasFatalFailure() && areaInfo.area != place.area) {
            const mkdata::DemoArea* here = nullptr;
            const mkdata::DemoArea* next = nullptr;
            for (const mkdata::DemoArea& a : stage->areas) {
                if (a.number == areaInfo.area) {
                    here = &a;
                } else if (here != nullptr && next == nullptr && !a.side) {
                    next = &a;
                }
            }
            ASSERT_NE(here, nullptr) << "area " << areaInfo.area;
            ASSERT_NE(next, nullptr) << "the road goes on from area " << here->number;
            ASSERT_NO_FATAL_FAILURE(TakeDoor(mkdata::DemoRoadDoorColumn(*here, *next), next->number));
        }
    }

    // Walks her to the door standing in `column` of this area and takes it into area `to`, jumping
    // over the holes in the ground on the way. The road's enemies are the walk tests' concern: here
    // she is held unhurt so that every fight starts the same.
    void TakeDoor(int32_t column, int32_t to) {
        const float doorX = Cell(column);
        const mkdata::DemoStage* stage = mkdata::FindDemoStage(areaInfo.world, areaInfo.stage);
        ASSERT_NE(stage, nullptr);
        const mkdata::DemoArea* area = nullptr;
        for (const mkdata::DemoArea& a : stage->areas) {
            if (a.number == areaInfo.area) area = &a;
        }
        ASSERT_NE(area, nullptr);
        const std::vector<int32_t> tiles = mkdata::DemoAreaTiles(*stage, *area);
        const int32_t ground = mkdata::GroundRow(*area);
        // A hole: no tile in the ground's row, nor in the row under it.
        auto hole = [&](int32_t c) {
            if (c < 0 || c >= area->width) return false;
            const size_t w = static_cast<size_t>(area->width);
            return tiles[static_cast<size_t>(ground) * w + static_cast<size_t>(c)] == 0 &&
                   tiles[static_cast<size_t>(ground + 1) * w + static_cast<size_t>(c)] == 0;
        };
        const uint8_t wasInvincible = player.invincible;
        bool jumpHeld = false;
        // Frames in which she walked without getting on: something stands in her way, to be jumped.
        int blocked = 0;
        float lastX = player.x;
        for (int i = 0; i < 1800 && !HasFatalFailure() && areaInfo.area != to; ++i) {
            player.invincible = 1;
            uint16_t b = 0;
            const int32_t here = static_cast<int32_t>(player.x / 40.0f) + 1;
            blocked = std::fabs(player.x - lastX) < 0.5f ? blocked + 1 : 0;
            lastX = player.x;
            if (player.x < doorX - 12.0f) {
                b = kButtonRight;
                if (hole(here + 1) || hole(here + 2) || blocked > 4) b |= kButtonJump;
            } else if (player.x > doorX + 12.0f) {
                b = kButtonLeft;
                if (hole(here - 1) || hole(here - 2) || blocked > 4) b |= kButtonJump;
            } else if (player.onGround && stagePlay.enterDoor == 0 && i % 2 == 0) {
                // The road's doors stand on the ice before an area's end: she may still be sliding.
                b = kButtonUp;
            }
            // A jump starts on a press: let go once she is down again, and hold it while she rises.
            if ((b & kButtonJump) != 0) {
                if (jumpHeld && player.onGround) b &= static_cast<uint16_t>(~kButtonJump);
            } else if (!player.onGround && player.vy < 0.0f && jumpHeld) {
                b |= kButtonJump;
            }
            jumpHeld = (b & kButtonJump) != 0;
            Step(b);
        }
        player.invincible = wasInvincible;
        ASSERT_EQ(areaInfo.area, to) << "through the door in column " << column << "; she stands at (" << player.x
                                     << ", " << player.y << "), miss " << stagePlay.miss;
        // The way in ends once she stands in the new area.
        for (int i = 0; i < 120 && !HasFatalFailure() && (stagePlay.enterDoor != 0 || !player.onGround); ++i) Step();
    }

    // Frames with no button down while `cond` holds; false if it still holds after `limit` frames.
    bool RunWhile(const std::function<bool()>& cond, int limit) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (!cond()) return true;
            Step();
        }
        return !cond();
    }

    // MAGIC on every other frame while `talking` holds; false if it still holds after `limit` frames.
    bool ReadTalk(const std::function<bool()>& talking, int limit, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (!talking()) return true;
            Step(frame_ % 2 == 0 ? kButtonMagic : 0);
            if (eachFrame) eachFrame();
        }
        return !talking();
    }

    // A button pressed for one frame after one frame without it.
    void Press(uint16_t button) {
        Step();
        Step(button);
    }

    // The pause menu opened, its cursor moved to the retry and the retry chosen.
    void RetryFromThePauseMenu() {
        Press(kButtonMenu);
        ASSERT_EQ(stagePlay.pauseOpen, 1);
        Press(kButtonDown);
        ASSERT_EQ(stagePlay.pauseCursor, 1);
        Press(kButtonMagic);
        ASSERT_EQ(stagePlay.pauseOpen, 0) << "the retry restarts the stage";
        ASSERT_EQ(stagePlay.gameOver, 0);
    }

    // The pause menu's quit to the title chosen and confirmed.
    void QuitToTheTitle() {
        Press(kButtonMenu);
        ASSERT_EQ(stagePlay.pauseOpen, 1);
        Press(kButtonDown);
        Press(kButtonDown);
        Press(kButtonMagic);
        ASSERT_EQ(stagePlay.quitConfirm, 1);
        for (int i = 0; i < 5; ++i) Step();
        Press(kButtonMagic);
        ASSERT_EQ(stagePlay.toTitle, 1);
    }

    // From stage 1-1's first area through its door and right to the goal in area 2, and the clear's
    // sequence read through until play ends.
    void WalkToOneOnesGoal() {
        ASSERT_NO_FATAL_FAILURE(TakeDoor(mkdata::kDemoDoorColumn, 2));
        for (int i = 0; i < 1500 && !HasFatalFailure() && !stagePlay.stageClear; ++i) {
            player.invincible = 1;
            Step(kButtonRight);
        }
        ASSERT_EQ(stagePlay.stageClear, 1) << "the goal in area 2";
        for (int i = 0; i < 1500 && !HasFatalFailure() && sceneId == kStagePlayScene; ++i) {
            Step(stagePlay.clearState == 3 && frame_ % 2 == 0 ? kButtonMagic : 0);
        }
    }

    // The dark Hina met in her arena and her last phase ended at once, for tests of what her defeat
    // leads to (the fight itself is won by keys in the key fights' tests); on return the normal
    // ending has begun and `*met` is she.
    void EndTheDarkHinaAtOnce(Boss_Hina02** met) {
        ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHina02Place));
        auto* boss = dynamic_cast<Boss_Hina02*>(currentBoss);
        ASSERT_NE(boss, nullptr);
        *met = boss;
        ASSERT_TRUE(ReadTalk([&] { return boss->state <= Boss_Hina02::kTalkAfter; }, 4000));
        ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hina02::kFill; }, 200));
        boss->state = boss->prevState = Boss_Hina02::kPhase4;
        boss->hp = 0.0f;
        ASSERT_TRUE(RunWhile(
            [&] { return boss->state == Boss_Hina02::kPhase4 || boss->state == Boss_Hina02::kDefeat; }, 800));
        ASSERT_EQ(boss->state, Boss_Hina02::kNormalEnding);
    }

    // The fight with the staff alone: she runs to the boss and swings at it from close by, facing it.
    // The orbs of the magic she knocks out are taken away (so MAGIC stays the staff) and the test holds
    // her invincible, so the run is the same every time. True once the boss lies defeated; the boss's
    // hit points lost to her shots are counted in `dealt`.
    bool StaffFight(cStandardBoss& boss, int limit, float* dealt = nullptr) {
        float lastHp = boss.hp;
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (boss.state == boss.DefeatedState()) return true;
            for (cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == MagicGet::kKind) o->remove = 1;
            }
            player.invincible = 1;
            const float dx = boss.x - player.lastX;
            const bool facesRight = player.anim % 2 == 0;
            uint16_t b = 0;
            if (std::fabs(dx) > 45.0f) {
                b = dx > 0.0f ? kButtonRight : kButtonLeft;
            } else if (facesRight != (dx > 0.0f) && player.magicActive == 0) {
                b = dx > 0.0f ? kButtonRight : kButtonLeft;
            } else if (i % 4 == 0) {
                b = kButtonMagic;
            }
            Step(b);
            // Only her hits lower the hit points (the refills raise them).
            if (dealt != nullptr && boss.hp < lastHp) *dealt += lastHp - boss.hp;
            lastHp = boss.hp;
        }
        return boss.state == boss.DefeatedState();
    }

    // One hit from the boss, for a fight frame that must show what a hurt heroine earns: she is given
    // a second heart first when she has one (a heart item at her feet, taken as play takes it), so the
    // hit is not her last; then, without the test's invincibility, she walks at the boss until it hurts
    // her. True once she is hurt (the unhurt flag down); the next fight frame holds her again.
    bool TakeAHit(const cStandardBoss& boss, int limit) {
        if (player.life < 2) {
            objectManager.CreateObject(player.lastX, player.lastY, ObjectKinds::kLifeItem, 0, 0.0f, 0, 0);
            const int32_t before = player.life;
            for (int i = 0; i < 60 && !HasFatalFailure() && player.life == before; ++i) Step();
            EXPECT_EQ(player.life, before + 1) << "the heart is taken";
        }
        player.invincible = 0;
        for (int i = 0; i < limit && !HasFatalFailure() && player.unhurt == 1; ++i) {
            const float dx = boss.x - player.lastX;
            Step(std::fabs(dx) < 10.0f ? 0 : dx > 0.0f ? kButtonRight : kButtonLeft);
        }
        return player.unhurt == 0 && stagePlay.miss == 0;
    }

    // The stage-clear sequence runs until the world map comes.
    void UntilTheMap(int limit) {
        for (int i = 0; i < limit && !HasFatalFailure() && sceneId == kStagePlayScene; ++i) Step();
        ASSERT_NE(sceneId, kStagePlayScene) << "the clear leaves stage play";
    }

    // The slot file and the global file as the next start reads them.
    static void ReadSaves() {
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
        gameData.LoadSlot();
        gameData.LoadGlobal();
    }
};

}  // namespace testsupport

// A test fixture that plays demo stages of world 1 headless through the program's own frame: a data
// set made by mkdata's stage and area families with the pictures a test names, the program started
// in-process on the virtual clock, buttons held frame by frame, and a miss failing the test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "platform/input/Input.h"
#include "tests/support/FamilyCache.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/PackFixture.h"
#include "tests/support/ProgramFrames.h"
#include "tools/gamehost/DemoJourney.h"

namespace testsupport {

class DemoStageProgram : public ProgramFrames {
  protected:
    DemoStageProgram() : ProgramFrames(OnMiss::kFail) {}

    // The pictures the stages under test draw.
    virtual std::vector<std::string> Pictures() const = 0;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(MakeDataSetOnce(dir_.Path(), {"stage", "area"}, &error, Pictures())) << error;
        const std::string script = dir_ / "input.txt";
        std::ofstream(script) << "0\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), script));
        program_.SkipUnseenFrames();  // the stages' state is checked, never their pixels
        plat::input::ClearScript();
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
    }

    // Starts a stage of world 1 as the world map does, its story talks counted as seen so that play
    // runs from the first frame.
    void Enter(int32_t stage) {
        LoadStageSprites();
        player.lives = 2;
        areaInfo.world = 1;
        areaInfo.stage = stage;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        stagePlay.StartStage();
        sceneId = 5;
        ASSERT_EQ(areaInfo.area, 1);
    }
    // Puts her with her feet 10 pixels over the floor whose top is `floorTop`, lets her land, and
    // then lets `settle` more frames pass.
    void PlaceOn(float x, float floorTop, int settle = 0) {
        player.SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(floorTop - 40.0f));
        ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
        for (int i = 0; i < settle; ++i) Step();
    }
    // The object of `kind` placed at (x, y).
    template <typename T = cEnemyObjectBase>
    static T* Find(int32_t kind, float x, float y) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && o->spawnX == x && o->spawnY == y) return static_cast<T*>(o);
        }
        return nullptr;
    }
    // The centre of a cell, counted from 1 as the object files count.
    static constexpr float Cell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }
};

}  // namespace testsupport

// A clean stage for the object tests: the game's pieces installed as its boot installs them, empty
// object lists, fresh rings, the random generator at its start, the stage-play flags, the player, the
// camera and the map reset, and the drawn quads recorded.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/app/InstallGame.h"
#include "game/core/cBossBase.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

class ObjectWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        CreateResourceTables();
        InstallGame();
        objectManager.BuildPlayerBulletPool();
        objectManager.BuildEffectPool();
        mapBase.width = 4000;
        mapBase.height = 2000;
        drawn_.clear();
        stageServices.queueQuad = [](const StageQuad& q) { drawn_.push_back(q); };
    }
    void TearDown() override {
        stageServices.Reset();
        Reset();
    }

    static void Reset() {
        objectManager.DeleteAll();
        delete currentBoss;
        currentBoss = nullptr;
        GameRandom::Seed(1);
        stagePlay = cStagePlay{};
        player = cPlayer{};
        gameCamera = cGameCamera{};
        mapBase.width = 0;
        mapBase.height = 0;
    }

    // Stage play's order of the passes in one frame (without the player and the camera).
    static void RunFrame() {
        objectManager.UpdateActivation();
        objectManager.DrawObjects();
        objectManager.UpdateObjects();
        objectManager.ResetObjects();
    }

    // The quads queued since the start of the test (or the last clear).
    static std::vector<StageQuad>& Drawn() { return drawn_; }

    static cEnemyObjectBase* Last() {
        return objectManager.objects.empty() ? nullptr : objectManager.objects.back();
    }

    static int CountKind(int32_t kind) {
        int n = 0;
        for (auto* o : objectManager.objects) n += o->kind == kind;
        return n;
    }

    static int ActiveEffects(int32_t kind) {
        int n = 0;
        for (auto* e : objectManager.effects) n += e->active && e->kind == kind;
        return n;
    }

    static inline std::vector<StageQuad> drawn_;
};

// The object world of the goal and item tests: besides ObjectWorld's clean stage, fresh progress data,
// area and world-map records, no buttons, and the sounds and voices played recorded by file name.
#pragma once

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "tests/game/core/ObjectWorld.h"

class GoalsWorld : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        gameData = cGameData{};
        areaInfo = cAreaInfo{};
        worldMap = cWorldMap{};
        pressedButtons = heldButtons = 0;
        wipeMode = -1;
        sounds_.clear();
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [](const char* f) { sounds_.push_back(f); };
    }
    void TearDown() override {
        pressedButtons = heldButtons = 0;
        gameData = cGameData{};
        ObjectWorld::TearDown();
    }

    // Makes an object of a kind through the factory at the map point (x, y).
    static cEnemyObjectBase* Make(int32_t kind, float x, float y, int32_t p1 = 0, float p2 = 0.0f,
                                  int32_t p3 = 0, int32_t p4 = 0) {
        objectManager.CreateObject(x, y, kind, p1, p2, p3, p4);
        return Last();
    }

    // The player's last position (where every object looks for her).
    static void PlayerAt(float x, float y) {
        player.lastX = x;
        player.lastY = y;
    }

    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : sounds_) n += s == sound;
        return n;
    }

    static inline std::vector<std::string> sounds_;
};

// The world of the talk tests: the object world's clean stage with its quads recorded, fresh progress
// data and records, no buttons, a fresh talk record and event pictures, and every text a talk draws
// recorded with the line it was drawn on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cEventImages.h"
#include "game/talk/TalkScript.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/objects/GoalsWorld.h"

struct DrawnText {
    std::string sjis;
    int32_t line;  // the talk's line index when it was drawn
    int32_t speaker;
    int32_t face;  // the speaker's expression
    int32_t x;
    int32_t y;
    uint32_t color;
};

class TalkWorld : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        texts_.clear();
        talkTextDrawer = [](const char* sjis, int32_t x, int32_t y, uint32_t color) {
            const int32_t s = talkSystem.speaker;
            const int32_t face = s >= 0 && s < cTalkSystem::kSlots ? talkSystem.expression[s] : -1;
            texts_.push_back({sjis, talkSystem.lineIndex, s, face, x, y, color});
        };
    }
    void TearDown() override {
        talkTextDrawer = &DrawTalkTextWithFont;
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        GoalsWorld::TearDown();
    }

    // The buttons of the next talk frame: pressed this frame, held since the last.
    static void Buttons(uint16_t pressed, uint16_t held = 0) {
        pressedButtons = pressed;
        heldButtons = held;
    }

    // The quads queued into one sprite slot since the last clear.
    static std::vector<StageQuad> Quads(int32_t slot) {
        std::vector<StageQuad> out;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == slot) out.push_back(q);
        }
        return out;
    }

    static inline std::vector<DrawnText> texts_;
};

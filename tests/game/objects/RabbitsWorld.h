// The object world of the rabbit and sign tests: GoalsWorld's clean stage with its recorded sounds,
// plus the texts queued into the font batches, chips laid out from a small picture, and one object
// frame run as the passes run it.
#pragma once

#include <string>
#include <vector>

#include "game/core/cMapHitObjectBase.h"
#include "tests/game/objects/GoalsWorld.h"

class RabbitsWorld : public GoalsWorld {
  protected:
    struct Text {
        int32_t font;
        std::string text;
        int32_t x, y;
    };

    void SetUp() override {
        GoalsWorld::SetUp();
        texts_.clear();
        stageServices.queueText = [](int32_t font, const char* text, int32_t x, int32_t y, uint32_t) {
            texts_.push_back({font, text, x, y});
        };
    }

    // Solid chips ('#') from rows of cells, top row first: the cell in column c, row r (from 0) has
    // its centre at (40 c + 20, 40 r + 20).
    static void Chips(const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c] == '#') {
                    objectManager.CreateMapHitObject(1, 40.0f * static_cast<float>(c) + 20.0f,
                                                     40.0f * static_cast<float>(r) + 20.0f);
                }
            }
        }
    }

    // One frame of one object as the passes run it: drawn, updated, stepped.
    static void Frame(cEnemyObjectBase* o) {
        o->DrawFrame();
        o->Update();
        o->Step();
    }
    static void Frames(cEnemyObjectBase* o, int n) {
        for (int i = 0; i < n; ++i) Frame(o);
    }

    // The balloons queued (the HUD sheet's quads), and the last of them.
    static int Balloons() {
        int n = 0;
        for (const StageQuad& q : Drawn()) n += q.slot == 26;
        return n;
    }
    static const StageQuad* LastBalloon() {
        const StageQuad* last = nullptr;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == 26) last = &q;
        }
        return last;
    }

    static inline std::vector<Text> texts_;
};

// Spikes that grow out of a wall in a rhythm: they rest short, extend to 240 pixels, hold, and draw
// back. halfWidth is their length (40-240) and param3 the phase (0 rest, 1 extending, 2 retracting);
// param4 picks the speed (1 fast, else slow). All spikes of one speed keep in step on stage play's
// draw clock. dir (2, 4, 6 or 8) is the way they grow. The desert cactus shares the placement.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Nobitoge : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 91;

    // Its direction by the kind it is made as (91-94: 2, 4, 6, 8).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Nobitoge",
                                            .kinds = {{kKind, 94}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .adjust = &Adjust};

    static constexpr int32_t kShortest = 40;
    static constexpr int32_t kLongest = 240;

    Nobitoge();
    // The placement without the base's raising of tall objects.
    void SetPosition(int32_t ix, int32_t iy) override;
    // That placement for any object (the desert cactus places itself so too): position, spawn point
    // and the box from the half sizes.
    static void Place(cEnemyObjectBase& o, int32_t ix, int32_t iy);
    void Move() override;
    void Act() override;
    void DrawSprite() override;

    // The harmful box by dir and length, as left, top, right, bottom.
    struct Box {
        float left, top, right, bottom;
    };
    Box HarmBox() const;
};

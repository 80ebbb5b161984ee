// The flying dog. By its object file's p4: 0 and 1 swing from side to side (1 carries the light magic
// and glows), 2 flies straight along the angle p3 dropping iron balls, 3 swings and drops them.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Patainu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 36;

    static constexpr int32_t kMakes[] = {ObjectKinds::kMiniTekkyuu};
    // p2 is the top speed of its swing (maxFall, which the swing turns at); p4 1 has it carry the
    // light magic (9).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Patainu",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    static constexpr int32_t kDropEvery = 140;  // frames between iron balls

    Patainu();
    void Move() override;
    void DrawSprite() override;

  private:
    void Drop();
};

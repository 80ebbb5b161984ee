// The flying dog that swings up and down (its object file's p2 is the swing's top speed).
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Patainu_V : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 125;

    static constexpr ObjectKindFacts kFacts{.name = "Patainu_V",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .flags = KindFlag::kKillable};

    Patainu_V();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};

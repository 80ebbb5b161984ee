// The obstacle the sword cuts: the sword shot closer than 60 cuts it, and it is gone 21 frames later;
// nothing else harms it. Drawn like the ivy.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/Tuta_Fire.h"

class SwordBrakeObj : public Tuta_Fire {
  public:
    static constexpr int32_t kKind = 132;

    static constexpr ObjectKindFacts kFacts{.name = "SwordBrakeObj",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy)};

    SwordBrakeObj();
    void Act() override;
};
